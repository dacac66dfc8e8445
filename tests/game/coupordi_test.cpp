// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <tuple>

#include "game/moves.h"
#include "game/partie.h"
#include "game/random_source.h"
#include "support/game.h"

namespace game {
namespace {

using test_support::caseName;
using test_support::fields;
using test_support::inProgress;
using test_support::ScriptedRandom;

// The record once the computer has taken `taken` of `before`: only the two counts move.
auto recordAfter(std::int16_t before, std::int16_t taken) {
    // Starts from the same record and the same "O" as the tests below; with another turn value the
    // comparison would fail on qui, whatever the move did.
    partie p = inProgress(before, "O");
    p.nbpris = taken;
    // Subtracting two std::int16_t values yields an int, hence the explicit cast back: 13 - 2 is
    // stored as 11.
    p.nbreste = static_cast<std::int16_t>(before - taken);
    return fields(p);
}

struct ComputedCase {
    std::string name;
    std::int16_t before;
    std::int16_t taken;
    friend void PrintTo(const ComputedCase& c, std::ostream* os) { *os << c.name; }
};

class CoupordiComputes : public testing::TestWithParam<ComputedCase> {};

// The source is given no values, and the draw count must still be 0: a forced or calculated move
// may not consume randomness.
TEST_P(CoupordiComputes, TakesTheCountAndNeverDraws) {
    const ComputedCase& c = GetParam();
    partie p = inProgress(c.before, "O");
    ScriptedRandom random;
    coupordi(p, random);
    EXPECT_EQ(random.draws(), 0);
    EXPECT_EQ(fields(p), recordAfter(c.before, c.taken));
}

// Where it can, the computer leaves 11, 8, 5 or 2: 13 - 2 and 12 - 1 both give 11. Two is a lost
// position because its owner may take just one, which hands over the last match. From 2 the
// computer has no choice but 1, and from 1 it takes the last match.
INSTANTIATE_TEST_SUITE_P(Counts, CoupordiComputes,
                         testing::Values(ComputedCase{"from13", 13, 2}, ComputedCase{"from12", 12, 1},
                                         ComputedCase{"from10", 10, 2}, ComputedCase{"from9", 9, 1},
                                         ComputedCase{"from7", 7, 2}, ComputedCase{"from6", 6, 1},
                                         ComputedCase{"from4", 4, 2}, ComputedCase{"from3", 3, 1},
                                         ComputedCase{"from2", 2, 1}, ComputedCase{"from1", 1, 1}),
                         caseName<ComputedCase>);

struct DrawCase {
    const char* name;
    float value;
    std::int16_t taken;
    friend void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }
};

// The float neighbours of 0.5 and 1 pin the split exactly: the largest float below 0.5 still takes
// 1, while 0.5 itself takes 2.
const DrawCase draws[] = {
    {"zero", 0.0f, 1},
    {"just_below_half", std::nextafter(0.5f, 0.0f), 1},
    {"half", 0.5f, 2},
    {"just_below_one", std::nextafter(1.0f, 0.0f), 2},
};

class CoupordiDraws : public testing::TestWithParam<std::tuple<std::int16_t, DrawCase>> {};

TEST_P(CoupordiDraws, DrawsOnceAndSplitsAtHalf) {
    const auto& [before, draw] = GetParam();
    partie p = inProgress(before, "O");
    ScriptedRandom random({draw.value});
    coupordi(p, random);
    EXPECT_EQ(random.draws(), 1);
    EXPECT_EQ(fields(p), recordAfter(before, draw.taken));
}

// Crosses four counts with four draws for 16 cases. The parameter is a tuple, so the lambda builds
// the name from its two parts, for example from14_half.
INSTANTIATE_TEST_SUITE_P(LosingCounts, CoupordiDraws,
                         testing::Combine(testing::Values<std::int16_t>(14, 11, 8, 5),
                                          testing::ValuesIn(draws)),
                         [](const testing::TestParamInfo<std::tuple<std::int16_t, DrawCase>>& info) {
                             return "from" + std::to_string(std::get<0>(info.param)) + "_" +
                                    std::get<1>(info.param).name;
                         });

constexpr int realDraws = 100'000;

// Every draw in [0, 1), and the computer's random move from 14 close to even.
void checkSource(RandomSource& source) {
    // The starting values sit at the opposite ends, so draws pull them apart: smallest comes down
    // from 1 and largest climbs from 0.
    float smallest = 1.0f;
    float largest = 0.0f;
    for (int i = 0; i < realDraws; ++i) {
        const float t = source.tirage();
        // A failed ASSERT returns from checkSource at once, which is why the helper returns void;
        // one bad draw does not produce thousands of messages.
        ASSERT_GE(t, 0.0f) << "draw " << i;
        ASSERT_LT(t, 1.0f) << "draw " << i;
        smallest = std::fmin(smallest, t);
        largest = std::fmax(largest, t);
    }
    // A fair source misses either end of width 1/1000 over 100,000 draws with odds about e^-100.
    EXPECT_LT(smallest, 0.001f);
    EXPECT_GT(largest, 0.999f);

    // Fourteen is a count that makes the computer draw, so each pass uses one value from the same
    // source, carrying on where the first loop stopped.
    int ones = 0;
    int twos = 0;
    for (int i = 0; i < realDraws; ++i) {
        partie p;
        p.nbreste = 14;
        coupordi(p, source);
        if (p.nbpris == 1) ++ones;
        if (p.nbpris == 2) ++twos;
    }
    // A move of any other size would be counted in neither tally and make the sum fall short.
    EXPECT_EQ(ones + twos, realDraws);
    // 1% of the moves is about 6.3 standard deviations: a fair source fails once in billions of runs.
    const double standardDeviation = std::sqrt(realDraws * 0.25);
    const double tolerance = realDraws * 0.01;
    // Guards the choice of realDraws. At 100,000 the tolerance is 1,000 against about 949; at
    // 80,000 it would be 800 against about 849, and the fairness check would be too tight.
    ASSERT_GT(tolerance, 6 * standardDeviation);
    EXPECT_NEAR(ones, realDraws / 2.0, tolerance);
}

TEST(MersenneRandom, FixedSeedStaysInRangeAndIsFair) {
    MersenneRandom source(12345);
    checkSource(source);
}

TEST(MersenneRandom, SameSeedSameDraws) {
    MersenneRandom a(2024);
    MersenneRandom b(2024);
    MersenneRandom other(2025);
    int different = 0;
    for (int i = 0; i < 100; ++i) {
        const float t = a.tirage();
        ASSERT_EQ(t, b.tirage()) << "draw " << i;
        // Draws from other on every pass that gets here, so the three sources advance in step. The
        // threshold after the loop leaves room for a few chance matches.
        if (t != other.tirage()) ++different;
    }
    EXPECT_GT(different, 90);
}

// This works on the shared source itself and moves it on by 200,000 draws, half of them through
// coupordi.
TEST(ProgramRandomSource, StaysInRangeAndIsFair) {
    checkSource(programRandomSource());
}

TEST(ProgramRandomSource, OneSourceForTheWholeRun) {
    EXPECT_EQ(&programRandomSource(), &programRandomSource());
}

}  // namespace
}  // namespace game
