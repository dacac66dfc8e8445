// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/game_session.h"

namespace app {

GameSession::~GameSession() {
    // Windows still loaded, or waiting for their deferred deletion, when the event loop ends.
    delete tavrine_.data();
    delete rejouer_.data();
}

main_window::Tavrine& GameSession::openGame() {
    tavrine_ = new main_window::Tavrine(random_, beep_);
    tavrine_->onEncore([this] { Encore_Click(); });
    tavrine_->showForm();
    return *tavrine_;
}

void GameSession::Encore_Click() {
    if (!rejouer_)
        rejouer_ = new replay_dialog::Rejouer([this](const std::string& nom) { openGame().offerName(nom); });
    rejouer_->offer(tavrine_->partie().nom);
    tavrine_->unload();
}

}  // namespace app
