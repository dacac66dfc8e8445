// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line.h"

#include <string_view>

namespace app {

std::optional<std::string> answerInsteadOfGame(int argc, const char* const argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--version") return "allumettes " ALLUMETTES_VERSION "\n";
        if (argument == "--help")
            return "Utilisation : allumettes [--help | --version]\n"
                   "Le jeu des allumettes : toi contre l'ordinateur, chacun retire à son tour une ou deux\n"
                   "des quatorze allumettes, et celui qui prend la dernière a gagné. Le jeu s'ouvre dans\n"
                   "sa fenêtre et ne prend aucune autre option.\n"
                   "  --help     affiche cette aide\n"
                   "  --version  affiche la version du jeu\n";
    }
    return std::nullopt;
}

}  // namespace app
