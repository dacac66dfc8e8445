// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#include "replay_dialog/rejouer.h"

namespace replay_dialog {

Rejouer::Rejouer(OpenGame openGame)
    : toolkit::FormOf<Row>(rejouerDesign()), Controls(Controls::of(*this)), openGame_(std::move(openGame)) {
    oui.onClick([this] { oui_Click(); });
    non.onClick([this] { non_Click(); });
}

void Rejouer::offer(const std::string& nom) {
    speakingStep([&] {
        showForm();
        nj.setText(nom);
        // The question first: the name is the answer's detail.
        tell(Label2);
        tell(nj);
    });
}

void Rejouer::oui_Click() {
    nomsaisi = nj.text();
    openGame_(nomsaisi);
    hideForm();
}

void Rejouer::non_Click() {
    unload();
}

}  // namespace replay_dialog
