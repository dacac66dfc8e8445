// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

namespace game {

// The state of one game; each main window owns exactly one.
struct partie {
    std::string nom;           // the player's name, exactly as typed
    std::string qui;           // "J": the player moves next, "O": the computer does
    std::int16_t nbpris = 0;   // matches taken by the move being resolved
    std::int16_t nbreste = 0;  // matches on the table
    std::string motpris;       // "allumette" or "allumettes", agreeing with nbpris
    std::string motreste;      // "allumette" or "allumettes", agreeing with nbreste
};

inline constexpr std::int16_t startingMatches = 14;

// "Validation": the game starts for this name with 14 matches.
void startGame(partie& p, std::string nom);

// Sets motpris and motreste from nbpris and nbreste.
void accorder(partie& p);

// The one way a count becomes text: a blank before zero and positive numbers, a minus sign otherwise.
std::string textenombre(std::int16_t n);

}  // namespace game
