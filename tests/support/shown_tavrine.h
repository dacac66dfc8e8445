// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// For the suites that play the main window: one on screen, as a player finds it. They link main_window.

#include <QTest>
#include <string>
#include <utility>
#include <vector>

#include "main_window/tavrine.h"
#include "support/game.h"
#include "support/ui.h"

namespace test_support {

// The main window shown with the keyboard: the computer draws what the test gives, the beeps are only
// counted, and a name, if any, is offered as a replayed game offers it. `active` tells whether the window
// got the keyboard.
struct ShownTavrine {
    explicit ShownTavrine(std::vector<float> draws = {}, const std::string& nom = {})
        : random(std::move(draws)) {
        if (!nom.empty()) tavrine.offerName(nom);
        tavrine.showForm();
        active = QTest::qWaitForWindowActive(&tavrine);
    }

    ScriptedRandom random;
    CountedBeep beep;
    main_window::Tavrine tavrine{random, beep};
    bool active = false;
};

}  // namespace test_support
