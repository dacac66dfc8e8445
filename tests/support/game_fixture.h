// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The game record the rules' tests start from, and how they compare it; no test framework, so that the
// fuzz target shares it.

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

#include "game/partie.h"

namespace test_support {

// All six fields, so one comparison sees, and a failure prints, the whole record.
inline auto fields(const game::partie& p) {
    return std::make_tuple(p.nom, p.qui, static_cast<int>(p.nbpris), static_cast<int>(p.nbreste), p.motpris,
                           p.motreste);
}

// The words of a game in progress that no rule would write, so any stray accorder shows.
inline constexpr const char* wordTakenBefore = "mot-pris-avant";
inline constexpr const char* wordLeftBefore = "mot-reste-avant";

// A game in progress: Zoé has the move (qui "J" unless told) and 7 taken by the move before.
inline game::partie inProgress(std::int16_t left, std::string qui = "J") {
    game::partie p;
    p.nom = "Zoé";
    p.qui = std::move(qui);
    p.nbpris = 7;
    p.nbreste = left;
    p.motpris = wordTakenBefore;
    p.motreste = wordLeftBefore;
    return p;
}

}  // namespace test_support
