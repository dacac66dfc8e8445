// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace app {

// The whole program, from its command line to the end of the last game; returns its exit status.
int runProgram(int argc, char* argv[]);

}  // namespace app
