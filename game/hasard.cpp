#include "hasard.h"

namespace jeu {

HasardMersenne::HasardMersenne(std::uint32_t graine) : moteur_(graine) {}

float HasardMersenne::tirage() {
    // uniform_real_distribution<float> may round up to 1.0f; 24 bits times 2^-24 is exact and below 1.
    const std::uint32_t bits = moteur_() >> 8;
    return static_cast<float>(bits) * 0x1p-24f;
}

Hasard& hasardDuProgramme() {
    static HasardMersenne source{std::random_device{}()};
    return source;
}

}  // namespace jeu
