// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace app {

// Before the application object exists: prefer X11 over Wayland so windows open at their place, and
// leave with one line instead of a crash when there is no display at all. Qt's messages wait meanwhile;
// standardErrorOpen is what keepStandardStreams answered.
void prepareDisplay(const char* programName, bool standardErrorOpen);

// Once the application object stands: the messages that waited are told, through Qt's own handler, when
// standard error was open at start.
void displayReached();

}  // namespace app
