// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <functional>
#include <string>

#include "game/moves.h"
#include "game/partie.h"
#include "main_window/tavrine_design.h"
#include "toolkit/form.h"

namespace toolkit {
class Beep;
}  // namespace toolkit

namespace main_window {

// Joueur, Envoi...: the window's controls, by their names.
#define WINDOW_CONTROLS "main_window/tavrine_controls.def"
#include "toolkit/form_controls.h"
#undef WINDOW_CONTROLS

// The main window: one game, played through its buttons. The decisions are the game's;
// this class only writes them on screen.
class Tavrine final : public toolkit::FormOf<Row>, private Controls {
  public:
    Tavrine(game::RandomSource& random, toolkit::Beep& beep);

    const game::partie& partie() const { return partie_; }
    // Gives the name a replayed game starts with.
    void offerName(const std::string& nom);
    // "Suite ou FIN" leads out of this window; its owner decides where.
    void onEncore(std::function<void()> handler) { Encore.onClick(std::move(handler)); }

  private:
    void Envoi_Click();
    void toi_Click();
    void PC_Click();
    void Entree_Click();

    void refuse(game::Outcome outcome);
    void affichecoup(game::Side side);
    void tourordi();
    void tourjoueur();
    void finpartie(game::Side winner);
    void hideMatchesAbove(int left);
    void moveJeuordi();
    void tellTurn(const game::TurnResult& turn);

    game::partie partie_;
    game::RandomSource& random_;
    toolkit::Beep& beep_;

    std::array<toolkit::PictureBox*, game::startingMatches> Al{};  // Al[0] is Al1
};

}  // namespace main_window
