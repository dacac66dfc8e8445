// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

// The texts Qt itself shows, as the program sets Qt up: the text boxes' right-click menu in French where
// Qt's French translation is installed, and the message boxes' button still the game's "OK" whatever
// that translation calls it.
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <string>
#include <vector>

#include "support/shown_tavrine.h"
#include "support/ui.h"
#include "toolkit/services.h"

namespace {

using test_support::control;

bool qtFrenchInstalled() {
    return QFileInfo::exists(
        QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).filePath("qtbase_fr.qm"));
}

// An action's text as the menu shows it, without its mnemonic's mark and its shortcut.
std::string shownText(const QAction* action) {
    return action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')).toStdString();
}

// The texts of the menu that a right click on the box opens, in order; the menu is closed.
std::vector<std::string> rightClickMenu(QWidget* box) {
    std::vector<std::string> texts;
    const auto read = [&texts] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator()) texts.push_back(shownText(action));
        menu->close();
    };
    QObject guard;                        // no read once this returns
    QTimer::singleShot(0, &guard, read);  // for a menu that holds the click until it closes
    // Through the window, where Qt turns a right press into the context menu's event.
    auto* area = qobject_cast<QAbstractScrollArea*>(box);
    QWidget* target = area ? area->viewport() : box;
    QTest::mouseClick(box->window()->windowHandle(), Qt::RightButton, {},
                      target->mapTo(box->window(), target->rect().center()));
    test_support::processEvents();
    read();  // for a menu that pops up and lets the click return
    return texts;
}

// The whole menu of a box that takes typing: undo, redo, cut, copy, paste, delete, select all.
const std::vector<std::string> frenchMenu{"Annuler", "Rétablir",  "Couper",           "Copier",
                                          "Coller",  "Supprimer", "Tout sélectionner"};

// The single-line name box and the multi-line rules' box, once both are on screen.
TEST(FrenchTexts, TextBoxMenusAreInFrench) {
    if (!qtFrenchInstalled())
        GTEST_SKIP() << "Qt's French translation (qt6-translations-l10n) is not installed";
    test_support::ShownTavrine shown;
    QWidget* window = &shown.tavrine;
    ASSERT_TRUE(shown.active);
    test_support::typeText(control(window, "Joueur"), QStringLiteral("Zoé"));
    test_support::pressButton(window, "Envoi");
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    for (const char* box : {"Joueur", "Accueil"})
        EXPECT_EQ(rightClickMenu(control(window, box)), frenchMenu) << box;
}

// Qt's French calls the button "OK" too, so the test brings a translation that calls it otherwise, as
// another translation or a platform theme may.
class RenamedOk final : public QTranslator {
  public:
    RenamedOk() { QCoreApplication::installTranslator(this); }
    ~RenamedOk() override { QCoreApplication::removeTranslator(this); }
    RenamedOk(const RenamedOk&) = delete;
    RenamedOk& operator=(const RenamedOk&) = delete;

    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override {
        return qstrcmp(source, "OK") == 0 ? QStringLiteral("D'accord") : QString();
    }
};

// Whatever a translation calls it, the one button of the game's message boxes says "OK".
TEST(FrenchTexts, MessageBoxButtonStaysOk) {
    const RenamedOk renamed;
    test_support::MessageBoxCloser closer;
    std::string buttonText;
    closer.whileShown([&buttonText](const test_support::SeenMessageBox&) {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
                buttonText = box->button(QMessageBox::Ok)->text().toStdString();
    });
    toolkit::messageBox(nullptr, "Erreur, tu n'as donné aucun chiffre !", "Mauvaise entrée");
    ASSERT_EQ(closer.shown(), 1);
    EXPECT_EQ(buttonText, "OK");
}

}  // namespace
