// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/game_session.h"

#include "app/heap.h"

namespace app {

GameSession::~GameSession() {
    // Windows still loaded, or waiting for their deferred deletion, when the event loop ends.
    delete tavrine_.data();
    delete rejouer_.data();
}

main_window::Tavrine& GameSession::openGame() {
    auto* window = new main_window::Tavrine(random_, beep_);
    tavrine_ = window;
    // Each window's "Suite ou FIN" names that window, never whichever is the newest.
    window->onEncore([this, from = QPointer<main_window::Tavrine>(window)] { Encore_Click(from); });
    window->showForm();
    return *window;
}

void GameSession::Encore_Click(const QPointer<main_window::Tavrine>& from) {
    if (!from || from != tavrine_ || !from->loaded()) return;
    if (!rejouer_) rejouer_ = new replay_dialog::Rejouer([this](const std::string& nom) { oui(nom); });
    rejouer_->offer(from->partie().nom);
    from->unload();
}

void GameSession::oui(const std::string& nom) {
    // This offer has had its game.
    if (gameUnderWay()) return;
    openGame().offerName(nom);
    // The heap's pages left free by the last game's window and pictures go back to the system.
    returnFreeHeapPages();
}

}  // namespace app
