// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The run time's services that are not controls: the modal message box, the beep, program start.

#include <string>
#include <vector>

class QWidget;

namespace toolkit {

// A modal box with an OK button only and no icon; returns once the user has closed it.
void messageBox(QWidget* parent, const std::string& prompt, const std::string& title);

// The system's beep. beepCount() tells tests how often it sounded.
void beep();
int beepCount();

// Before the application object exists: prefer X11 over Wayland so windows open at their place,
// and leave with one line instead of a crash when there is no display at all.
void prepareDisplay(const char* programName);

// Once the application object exists: style, fonts, the program's icon, and the end of the program
// kept in our hands.
void prepareApplication(const std::vector<std::string>& iconFiles);

}  // namespace toolkit
