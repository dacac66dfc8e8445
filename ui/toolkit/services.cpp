// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/services.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <utility>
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

// Loads them when they are first needed: before the first menu that a text box opens (a right click,
// the menu key), or once a screen reader is there, which also reads Qt's names of the controls' actions.
// Loaded at start, their file took 0.13 MiB for texts that the first screen does not show.
class QtFrenchWhenNeeded final : public QObject, public QAccessible::ActivationObserver {
  public:
    explicit QtFrenchWhenNeeded(QObject* parent) : QObject(parent) {
        qApp->installEventFilter(this);
        // Qt's accessibility turns active some time after start, once the screen reader's bus answers.
        QAccessible::installActivationObserver(this);
    }
    ~QtFrenchWhenNeeded() override { QAccessible::removeActivationObserver(this); }
    QtFrenchWhenNeeded(const QtFrenchWhenNeeded&) = delete;
    QtFrenchWhenNeeded& operator=(const QtFrenchWhenNeeded&) = delete;

    void accessibilityActiveChanged(bool active) override {
        if (active) load();
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ContextMenu) load();
        return false;
    }

  private:
    void load() {
        if (std::exchange(loaded_, true)) return;
        qApp->removeEventFilter(this);
        loadQtFrench();
    }

    bool loaded_ = false;
};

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
    new QtFrenchWhenNeeded(qApp);
    desktop::prepareApplication([] { Form::unloadAll(); });
    QApplication::setQuitOnLastWindowClosed(false);
    registerFontSubstitutes();
    QApplication::setWindowIcon(iconFrom(iconFiles));
}

}  // namespace toolkit
