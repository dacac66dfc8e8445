// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the game is measured against: a plain Qt window of the main window's place and size, in the
// same style, with a text box, a label and a button that changes the label.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

// Before any widget is made, as the game does.
inline void useReferenceStyle() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
}

struct ReferenceWindow {
    explicit ReferenceWindow(const QString& title) {
        window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        window.setWindowTitle(title);
        // The game's main window: 743 by 465 pixels at (454, 178).
        window.setGeometry(454, 178, 743, 465);
        window.setFixedSize(743, 465);
        name.setGeometry(8, 8, 209, 27);
        button.setGeometry(424, 8, 89, 25);
        label.setGeometry(8, 48, 505, 25);
        QObject::connect(&button, &QPushButton::clicked, &label, [this] { label.setText(name.text()); });
    }

    QWidget window;
    QLineEdit name{&window};
    QPushButton button{QStringLiteral("Validation"), &window};
    QLabel label{&window};
};
