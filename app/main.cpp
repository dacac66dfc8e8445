// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program.h"

int main(int argc, char* argv[]) {
    return app::runProgram(argc, argv);
}
