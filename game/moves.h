// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include "game/partie.h"
#include "game/random_source.h"

namespace game {

// What became of the player's entry.
enum class Outcome { vide, triche, accepte };

// A refused entry's message box: prompt, button style and title.
struct RefusalMessage {
    std::string prompt;
    int style;  // always 0 (OK only, no icon); kept because the refusal is defined with it
    std::string title;
};

// The message for vide or triche.
const RefusalMessage& refusalMessage(Outcome outcome);

// Checks the text typed in the entry box; on accepte the move is made, otherwise nothing changes.
Outcome coupjoueur(partie& p, std::string_view entree);

// The computer's move: leaves 11, 8, 5 or 2 when it can, otherwise draws 1 or 2.
void coupordi(partie& p, RandomSource& random);

// Whose move a click of the turn button resolves.
enum class Side { player, computer };
Side sideToMove(const partie& p);

// Gives the next move to a side: the start buttons do, and so does every move that leaves matches.
void giveTurn(partie& p, Side side);

// A move that leaves no match ends the game; qui then names the winner.
bool gameOver(const partie& p);

// What one click of the turn button did to the game.
struct TurnResult {
    Side side;        // the side whose move the click resolved
    Outcome outcome;  // accepte for every computer move
    bool won;         // the move took the last match: side has won
};

// Resolves one click of the turn button: dispatch, move, end test, and the turn passing on.
TurnResult playTurn(partie& p, std::string_view entree, RandomSource& random);

}  // namespace game
