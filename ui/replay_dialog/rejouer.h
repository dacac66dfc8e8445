// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>

#include "replay_dialog/rejouer_design.h"
#include "toolkit/form.h"

namespace replay_dialog {

// oui, non, nj...: the window's controls, by their names.
#define WINDOW_CONTROLS "replay_dialog/rejouer_controls.def"
#include "toolkit/form_controls.h"
#undef WINDOW_CONTROLS

// "Veux-tu rejouer ?": OUI hands the name on to a fresh game, NON ends the program.
class Rejouer final : public toolkit::FormOf<Row>, private Controls {
  public:
    using OpenGame = std::function<void(const std::string& nom)>;
    explicit Rejouer(OpenGame openGame);

    // Shown when a game is over, with the name of the player who played it.
    void offer(const std::string& nom);

  private:
    void oui_Click();
    void non_Click();

    OpenGame openGame_;
    std::string nomsaisi;  // the name read at "OUI"; kept as the dialog's own variable, handed on at once
};

}  // namespace replay_dialog
