// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// For the tests of the rules and of the windows over them: a random source that hands out what the test
// says, the game record's fixture, and the names of table cases.

#include <gtest/gtest.h>

#include <cstddef>
#include <utility>
#include <vector>

#include "game/random_source.h"
#include "support/case_name.h"
#include "support/game_fixture.h"

namespace test_support {

// Hands out scripted values and counts the draws, so a test sees whether a move drew at all.
class ScriptedRandom final : public game::RandomSource {
  public:
    explicit ScriptedRandom(std::vector<float> values = {}) : values_(std::move(values)) {}

    float tirage() override {
        ++draws_;
        if (next_ >= values_.size()) {
            ADD_FAILURE() << "draw number " << draws_ << " was not expected";
            return 0.0f;
        }
        return values_[next_++];
    }

    int draws() const { return draws_; }

  private:
    std::vector<float> values_;
    std::size_t next_ = 0;
    int draws_ = 0;
};

}  // namespace test_support
