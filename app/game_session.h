// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <string>

#include "game/random_source.h"
#include "main_window/tavrine.h"
#include "replay_dialog/rejouer.h"
#include "toolkit/services.h"

namespace app {

// The run of the program: the main window of the current game, and the replay dialog once a game is over.
// One game at a time: "Suite ou FIN" acts only from the current game's window, and each offer of the
// dialog opens at most one game, whatever else reaches its OUI.
class GameSession {
  public:
    GameSession(game::RandomSource& random, toolkit::Beep& beep) : random_(random), beep_(beep) {}
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Loads and shows the first main window.
    void start() { openGame(); }

    main_window::Tavrine* tavrine() const { return tavrine_; }
    replay_dialog::Rejouer* rejouer() const { return rejouer_; }

  private:
    main_window::Tavrine& openGame();
    void Encore_Click(const QPointer<main_window::Tavrine>& from);
    void oui(const std::string& nom);
    bool gameUnderWay() const { return tavrine_ && tavrine_->loaded(); }

    game::RandomSource& random_;
    toolkit::Beep& beep_;
    // Guarded: a window that has gone reads as none.
    QPointer<main_window::Tavrine> tavrine_;
    QPointer<replay_dialog::Rejouer> rejouer_;
};

}  // namespace app
