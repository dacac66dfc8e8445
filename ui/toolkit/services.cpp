// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/services.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <vector>

#include "desktop/application.h"
#include "desktop/placement.h"
#include "toolkit/appearance.h"
#include "toolkit/form.h"

namespace toolkit {

namespace {

// Centred on its window, then kept on the screen like the windows.
class CentredMessageBox final : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);  // gives the box its final size
        const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
        if (!owner) return;
        desktop::placeOnScreen(*this, centredOn(owner->geometry(), size()));
    }
};

// Qt's own texts in French, like the rest of the game: the text boxes' menu (Annuler, Couper, Copier...).
// Debian ships them in qt6-translations-l10n; without it those few texts stay in English.
void loadQtFrench() {
    auto* translator = new QTranslator(qApp);
    if (translator->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

class SystemBeep final : public Beep {
  public:
    void sound() override { QApplication::beep(); }
};

}  // namespace

QRect centredOn(const QRect& around, const QSize& size) {
    return {QPoint(around.x() + (around.width() - size.width()) / 2,
                   around.y() + (around.height() - size.height()) / 2),
            size};
}

void messageBox(QWidget* parent, const std::string& prompt, const std::string& title) {
    // A form's message box breaks lines at CR LF; a Qt label breaks them at LF alone.
    QString text = QString::fromStdString(prompt);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    CentredMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    ok->setIcon(QIcon());  // "no icon" holds for the button too
    // The game's own word, whatever Qt's translation or a platform theme would put there.
    ok->setText(QStringLiteral("OK"));
    Form::runModal(box);
}

Beep& systemBeep() {
    static SystemBeep beep;
    return beep;
}

void prepareApplication(const std::vector<std::string>& iconFiles) {
    loadQtFrench();
    desktop::prepareApplication([] { Form::unloadAll(); });
    QApplication::setQuitOnLastWindowClosed(false);
    registerFontSubstitutes();
    QApplication::setWindowIcon(iconFrom(iconFiles));
}

}  // namespace toolkit
