// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/partie.h"

#include <utility>

namespace game {

void startGame(partie& p, std::string nom) {
    p.nom = std::move(nom);
    p.nbreste = startingMatches;
}

void accorder(partie& p) {
    // The plural of the taken count starts at 2, that of the remaining count above 2.
    p.motpris = p.nbpris < 2 ? "allumette" : "allumettes";
    p.motreste = p.nbreste > 2 ? "allumettes" : "allumette";
}

std::string textenombre(std::int16_t n) {
    if (n < 0) return std::to_string(n);  // to_string already writes the minus sign
    return " " + std::to_string(n);
}

}  // namespace game
