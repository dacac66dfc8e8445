#pragma once

#include <cstdint>
#include <random>

namespace jeu {

// A source of single-precision numbers in [0, 1); tests hand in their own.
class Hasard {
public:
    virtual ~Hasard() = default;
    virtual float tirage() = 0;
};

// The program's pseudo-random source: uniform over the 2^24 floats k / 2^24, so never 1.
class HasardMersenne final : public Hasard {
public:
    explicit HasardMersenne(std::uint32_t graine);
    float tirage() override;

private:
    std::mt19937 moteur_;
};

// The one source that serves the whole run; seeded once, never restarted.
Hasard& hasardDuProgramme();

}  // namespace jeu
