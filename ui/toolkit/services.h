// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The run time's services that are not controls: the modal message box, the beep, the application's look.

#include <QRect>
#include <string>
#include <vector>

class QWidget;

namespace toolkit {

// A modal box with an OK button only and no icon; returns once the user has closed it.
void messageBox(QWidget* parent, const std::string& prompt, const std::string& title);

// Where a message box of `size` wants to open: centred on its window's client area `around`. It is then
// kept on the screen like the windows.
QRect centredOn(const QRect& around, const QSize& size);

// A beep, handed to the windows that sound it as the random source is to the game: tests hand in their
// own and count it.
class Beep {
  public:
    virtual ~Beep() = default;
    virtual void sound() = 0;
};

// The system's beep.
Beep& systemBeep();

// Once the application object exists: Qt's own texts in French when first needed, the desktop's adaptations
// (desktop/application.h), fonts, the program's icon, and the end of the program kept in our hands.
void prepareApplication(const std::vector<std::string>& iconFiles);

}  // namespace toolkit
