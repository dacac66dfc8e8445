// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <random>

namespace game {

// A source of single-precision numbers in [0, 1); tests hand in their own.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual float tirage() = 0;
};

// The program's pseudo-random source: uniform over the 2^24 floats k / 2^24, so never 1.
class MersenneRandom final : public RandomSource {
  public:
    explicit MersenneRandom(std::uint32_t seed);
    float tirage() override;

  private:
    std::mt19937 engine_;
};

// The one source that serves the whole run; seeded once, never restarted.
RandomSource& programRandomSource();

}  // namespace game
