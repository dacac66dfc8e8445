// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/random_source.h"

namespace game {

MersenneRandom::MersenneRandom(std::uint32_t seed) : engine_(seed) {}

float MersenneRandom::tirage() {
    // uniform_real_distribution<float> may round up to 1.0f; 24 bits times 2^-24 is exact and below 1.
    const std::uint32_t bits = engine_() >> 8;
    return static_cast<float>(bits) * 0x1p-24f;
}

RandomSource& programRandomSource() {
    static MersenneRandom source{std::random_device{}()};
    return source;
}

}  // namespace game
