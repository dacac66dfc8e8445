// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

// The least a Qt window costs: what the game's start-up is compared with.
#include <QApplication>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window.setWindowTitle(QStringLiteral("Bare window"));
    // The game's main window: 743 by 465 pixels at (454, 178).
    window.setGeometry(454, 178, 743, 465);
    window.setFixedSize(743, 465);
    QPushButton button(QStringLiteral("Validation"), &window);
    button.setGeometry(424, 8, 89, 25);
    window.show();
    return QApplication::exec();
}
