#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "hasard.h"
#include "partie.h"

namespace jeu::essai {

// Hands out scripted values and counts the draws, so a test sees whether a move drew at all.
class HasardScripte final : public Hasard {
  public:
    explicit HasardScripte(std::vector<float> valeurs = {}) : valeurs_(std::move(valeurs)) {}

    float tirage() override {
        ++tirages_;
        if (suivant_ >= valeurs_.size()) {
            ADD_FAILURE() << "draw number " << tirages_ << " was not expected";
            return 0.0f;
        }
        return valeurs_[suivant_++];
    }

    int tirages() const { return tirages_; }

  private:
    std::vector<float> valeurs_;
    std::size_t suivant_ = 0;
    int tirages_ = 0;
};

// All six fields, so one EXPECT_EQ compares and prints the whole record.
inline auto champs(const partie& p) {
    return std::make_tuple(p.nom, p.qui, static_cast<int>(p.nbpris), static_cast<int>(p.nbreste), p.motpris,
                           p.motreste);
}

// A game in progress whose words no rule would write, so any stray accorder shows.
inline partie enCours(std::int16_t reste, std::string qui = "J") {
    partie p;
    p.nom = "Zoé";
    p.qui = std::move(qui);
    p.nbpris = 7;
    p.nbreste = reste;
    p.motpris = "mot-pris-avant";
    p.motreste = "mot-reste-avant";
    return p;
}

// Test case names: gtest takes letters, digits and underscores only.
template <class Cas>
std::string nomDuCas(const testing::TestParamInfo<Cas>& info) {
    return info.param.nom;
}

}  // namespace jeu::essai
