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
    // Copied from strings, not literals: g++ 12 warns falsely (-Wrestrict) on a literal assigned here.
    static const std::string singulier = "allumette", pluriel = "allumettes";
    // The plural of the taken count starts at 2, that of the remaining count above 2.
    p.motpris = p.nbpris < 2 ? singulier : pluriel;
    p.motreste = p.nbreste > 2 ? pluriel : singulier;
}

std::string textenombre(std::int16_t n) {
    if (n < 0) return std::to_string(n);  // to_string already writes the minus sign
    std::string texte(1, ' ');            // appended, not prepended: g++ 12 warns falsely on " " + string
    texte += std::to_string(n);
    return texte;
}

}  // namespace game
