// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

namespace app {

// The game takes no command line. -h/--help and -v/--version are answered with a text instead of the
// game (the first of them wins); every other argument is ignored, and none is ever handed to Qt, so no
// option of Qt's changes the window. Returns the text to print, or nothing when the game starts.
std::optional<std::string> answerInsteadOfGame(int argc, const char* const argv[]);

// Prints the answer on standard output; when it cannot be written whole, says so in one line on standard
// error. Returns the program's exit status.
int printAnswer(const std::string& answer);

}  // namespace app
