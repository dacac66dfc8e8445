#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <tuple>

#include "coups.h"
#include "hasard.h"
#include "outils.h"
#include "partie.h"

namespace jeu {
namespace {

using essai::champs;
using essai::HasardScripte;
using essai::nomDuCas;

struct CasCalcule {
    std::string nom;
    std::int16_t avant;
    std::int16_t pris;
    friend void PrintTo(const CasCalcule& c, std::ostream* os) { *os << c.nom; }
};

class CoupordiCalcule : public testing::TestWithParam<CasCalcule> {};

TEST_P(CoupordiCalcule, TakesTheCountAndNeverDraws) {
    const CasCalcule& c = GetParam();
    partie p = essai::enCours(c.avant, "O");
    HasardScripte hasard;
    coupordi(p, hasard);
    EXPECT_EQ(hasard.tirages(), 0);
    EXPECT_EQ(champs(p),
              std::make_tuple("Zoé", "O", c.pris, c.avant - c.pris, "mot-pris-avant", "mot-reste-avant"));
}

INSTANTIATE_TEST_SUITE_P(Counts, CoupordiCalcule,
                         testing::Values(CasCalcule{"from13", 13, 2}, CasCalcule{"from12", 12, 1},
                                         CasCalcule{"from10", 10, 2}, CasCalcule{"from9", 9, 1},
                                         CasCalcule{"from7", 7, 2}, CasCalcule{"from6", 6, 1},
                                         CasCalcule{"from4", 4, 2}, CasCalcule{"from3", 3, 1},
                                         CasCalcule{"from2", 2, 1}, CasCalcule{"from1", 1, 1}),
                         nomDuCas<CasCalcule>);

struct Tirage {
    const char* nom;
    float valeur;
    std::int16_t pris;
    friend void PrintTo(const Tirage& c, std::ostream* os) { *os << c.nom; }
};

const Tirage tirages[] = {
    {"zero", 0.0f, 1},
    {"just_below_half", std::nextafter(0.5f, 0.0f), 1},
    {"half", 0.5f, 2},
    {"just_below_one", std::nextafter(1.0f, 0.0f), 2},
};

class CoupordiTire : public testing::TestWithParam<std::tuple<std::int16_t, Tirage>> {};

TEST_P(CoupordiTire, DrawsOnceAndSplitsAtHalf) {
    const auto& [avant, tirage] = GetParam();
    partie p = essai::enCours(avant, "O");
    HasardScripte hasard({tirage.valeur});
    coupordi(p, hasard);
    EXPECT_EQ(hasard.tirages(), 1);
    EXPECT_EQ(champs(p), std::make_tuple("Zoé", "O", tirage.pris, avant - tirage.pris, "mot-pris-avant",
                                         "mot-reste-avant"));
}

INSTANTIATE_TEST_SUITE_P(LosingCounts, CoupordiTire,
                         testing::Combine(testing::Values<std::int16_t>(14, 11, 8, 5),
                                          testing::ValuesIn(tirages)),
                         [](const testing::TestParamInfo<std::tuple<std::int16_t, Tirage>>& info) {
                             return "from" + std::to_string(std::get<0>(info.param)) + "_" +
                                    std::get<1>(info.param).nom;
                         });

constexpr int tiragesReels = 100'000;

// Every draw in [0, 1), and the computer's random move from 14 close to even.
void verifierSource(Hasard& hasard) {
    float plusPetit = 1.0f;
    float plusGrand = 0.0f;
    for (int i = 0; i < tiragesReels; ++i) {
        const float t = hasard.tirage();
        ASSERT_GE(t, 0.0f) << "draw " << i;
        ASSERT_LT(t, 1.0f) << "draw " << i;
        plusPetit = std::fmin(plusPetit, t);
        plusGrand = std::fmax(plusGrand, t);
    }
    // A fair source misses either end of width 1/1000 over 100,000 draws with odds about e^-100.
    EXPECT_LT(plusPetit, 0.001f);
    EXPECT_GT(plusGrand, 0.999f);

    int uns = 0;
    int deux = 0;
    for (int i = 0; i < tiragesReels; ++i) {
        partie p;
        p.nbreste = 14;
        coupordi(p, hasard);
        if (p.nbpris == 1) ++uns;
        if (p.nbpris == 2) ++deux;
    }
    EXPECT_EQ(uns + deux, tiragesReels);
    // 1% of the moves is about 6.3 standard deviations: a fair source fails once in billions of runs.
    const double ecartType = std::sqrt(tiragesReels * 0.25);
    const double tolerance = tiragesReels * 0.01;
    ASSERT_GT(tolerance, 6 * ecartType);
    EXPECT_NEAR(uns, tiragesReels / 2.0, tolerance);
}

TEST(HasardMersenne, FixedSeedStaysInRangeAndIsFair) {
    HasardMersenne hasard(12345);
    verifierSource(hasard);
}

TEST(HasardMersenne, SameSeedSameDraws) {
    HasardMersenne a(2024);
    HasardMersenne b(2024);
    HasardMersenne autre(2025);
    int differents = 0;
    for (int i = 0; i < 100; ++i) {
        const float t = a.tirage();
        ASSERT_EQ(t, b.tirage()) << "draw " << i;
        if (t != autre.tirage()) ++differents;
    }
    EXPECT_GT(differents, 90);
}

TEST(HasardDuProgramme, StaysInRangeAndIsFair) {
    verifierSource(hasardDuProgramme());
}

TEST(HasardDuProgramme, OneSourceForTheWholeRun) {
    EXPECT_EQ(&hasardDuProgramme(), &hasardDuProgramme());
}

}  // namespace
}  // namespace jeu
