// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/services.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

#include "desktop/application.h"
#include "desktop/placement.h"
#include "toolkit/appearance.h"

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
    box.button(QMessageBox::Ok)->setIcon(QIcon());  // "no icon" holds for the button too
    box.exec();
}

Beep& systemBeep() {
    static SystemBeep beep;
    return beep;
}

void prepareApplication(const std::vector<std::string>& iconFiles) {
    desktop::prepareApplication();
    QApplication::setQuitOnLastWindowClosed(false);
    registerFontSubstitutes();
    QApplication::setWindowIcon(iconFrom(iconFiles));
}

}  // namespace toolkit
