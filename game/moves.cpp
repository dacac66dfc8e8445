// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/moves.h"

namespace game {

namespace {

void take(partie& p, int count) {
    p.nbpris = static_cast<std::int16_t>(count);
    p.nbreste = static_cast<std::int16_t>(p.nbreste - p.nbpris);
}

}  // namespace

const RefusalMessage& refusalMessage(Outcome outcome) {
    static const RefusalMessage vide{"Erreur, tu n'as donné aucun chiffre !", 0, "Mauvaise entrée"};
    static const RefusalMessage triche{"Erreur, tu triches !\r\nRespecte les consignes données...", 0,
                                       "Erreur"};
    return outcome == Outcome::vide ? vide : triche;
}

Outcome coupjoueur(partie& p, std::string_view entree) {
    if (entree.empty()) return Outcome::vide;
    // Length before any conversion, so no entry of any length can overflow. Counting bytes is enough:
    // a single character that takes several bytes is no digit, and is refused just the same.
    if (entree.size() > 1) return Outcome::triche;
    const char c = entree.front();
    const int count = (c >= '0' && c <= '9') ? c - '0' : 0;  // any other character counts as 0
    if (count < 1) return Outcome::triche;
    if (count > 2) return Outcome::triche;
    if (count == 2 && p.nbreste == 2) return Outcome::triche;
    if (count > p.nbreste) return Outcome::triche;
    take(p, count);
    return Outcome::accepte;
}

void coupordi(partie& p, RandomSource& random) {
    const int n = p.nbreste;
    if (n == 2 || n == 1) {
        take(p, 1);
        return;
    }
    // Leaves the highest of 14, 11, 8, 5 and 2 that one move can reach; facing one of them, none can.
    for (int target = 14; target >= 2; target -= 3) {
        if (n > target && n < target + 3) {
            take(p, n - target);
            return;
        }
    }
    // Doubling a float is exact, so the split at 0.5 is exact too.
    take(p, static_cast<int>(2.0f * random.tirage()) + 1);
}

Side sideToMove(const partie& p) {
    return p.qui == "O" ? Side::computer : Side::player;
}

void giveTurn(partie& p, Side side) {
    p.qui = side == Side::computer ? "O" : "J";
}

bool gameOver(const partie& p) {
    return p.nbreste == 0;
}

TurnResult playTurn(partie& p, std::string_view entree, RandomSource& random) {
    const Side side = sideToMove(p);
    if (side == Side::computer) {
        coupordi(p, random);
        accorder(p);
    } else {
        const Outcome outcome = coupjoueur(p, entree);
        if (outcome != Outcome::accepte) return {side, outcome, false};
        // The player's winning move is not reported, so the words are not agreed.
        if (gameOver(p)) return {side, outcome, true};
        accorder(p);
    }
    if (gameOver(p)) return {side, Outcome::accepte, true};
    giveTurn(p, side == Side::computer ? Side::player : Side::computer);
    return {side, Outcome::accepte, false};
}

}  // namespace game
