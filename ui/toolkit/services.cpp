// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/services.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <vector>

#include "toolkit/appearance.h"
#include "toolkit/placement.h"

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
        placeOnScreen(*this, centredOn(owner->geometry(), size()));
    }
};

// One palette of the program's own, every role of every group set: a platform theme's palette, merged in
// only where a role is left unset, then has nothing to replace. Should anything set the application's
// palette all the same, it is set back.
class PaletteKeeper final : public QObject {
  public:
    explicit PaletteKeeper(QObject* parent) : QObject(parent), own_(programPalette()) {
        QApplication::setPalette(own_);
        qApp->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange &&
            !samePalette(QApplication::palette(), own_))
            QApplication::setPalette(own_);
        return false;
    }

  private:
    static constexpr QPalette::ColorGroup groups[] = {QPalette::Active, QPalette::Inactive,
                                                      QPalette::Disabled};

    static bool samePalette(const QPalette& a, const QPalette& b) {
        for (const QPalette::ColorGroup group : groups)
            for (int role = 0; role < QPalette::NColorRoles; ++role)
                if (a.brush(group, static_cast<QPalette::ColorRole>(role)) !=
                    b.brush(group, static_cast<QPalette::ColorRole>(role)))
                    return false;
        return true;
    }

    const QPalette own_;
};

class SystemBeep final : public Beep {
  public:
    void sound() override { QApplication::beep(); }
};

}  // namespace

void messageBox(QWidget* parent, const std::string& prompt, const std::string& title) {
    // A form's message box breaks lines at CR LF; a Qt label breaks them at LF alone.
    QString text = QString::fromStdString(prompt);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    CentredMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setIcon(QIcon());  // "no icon" holds for the button too
    box.exec();
}

Beep& systemBeep() {
    static SystemBeep beep;
    return beep;
}

void prepareApplication(const std::vector<std::string>& iconFiles) {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    new PaletteKeeper(qApp);
    QApplication::setQuitOnLastWindowClosed(false);
    registerFontSubstitutes();
    QApplication::setWindowIcon(iconFrom(iconFiles));
}

}  // namespace toolkit
