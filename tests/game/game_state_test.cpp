// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "game/partie.h"
#include "support/game.h"

namespace {

using game::partie;
using test_support::caseName;
using test_support::fields;
using test_support::inProgress;

// The test sets no field, so the zero counts must come from partie itself.
TEST(Partie, StartsEmptyWithNoMatches) {
    const partie p;
    EXPECT_EQ(fields(p), std::make_tuple("", "", 0, 0, "", ""));
}

// A pair of counts and the two words accorder must write for them.
struct AgreementCase {
    std::string name;
    std::int16_t nbpris;
    std::int16_t nbreste;
    std::string motpris;
    std::string motreste;
    friend void PrintTo(const AgreementCase& c, std::ostream* os) { *os << c.name; }
};

class Accorder : public testing::TestWithParam<AgreementCase> {};

TEST_P(Accorder, WordsAgreeWithCounts) {
    const AgreementCase& c = GetParam();
    partie p = inProgress(c.nbreste, "O");
    // The starting record carries its own taken count, so it has to be replaced before accorder
    // reads it.
    p.nbpris = c.nbpris;
    game::accorder(p);
    // Only the two words move.
    EXPECT_EQ(fields(p), std::make_tuple("Zoé", "O", c.nbpris, c.nbreste, c.motpris, c.motreste));
}

// The two words are chosen independently, each from its own count: with 3 taken and 1 left, the
// first is plural and the second singular. Zero goes with the singular, as French has it.
INSTANTIATE_TEST_SUITE_P(Counts, Accorder,
                         testing::Values(AgreementCase{"took1_left14", 1, 14, "allumette", "allumettes"},
                                         AgreementCase{"took2_left12", 2, 12, "allumettes", "allumettes"},
                                         AgreementCase{"took1_left3", 1, 3, "allumette", "allumettes"},
                                         AgreementCase{"took2_left2", 2, 2, "allumettes", "allumette"},
                                         AgreementCase{"took1_left2", 1, 2, "allumette", "allumette"},
                                         AgreementCase{"took1_left1", 1, 1, "allumette", "allumette"},
                                         AgreementCase{"took1_left0", 1, 0, "allumette", "allumette"},
                                         AgreementCase{"took0_left0", 0, 0, "allumette", "allumette"},
                                         AgreementCase{"took3_left1", 3, 1, "allumettes", "allumette"}),
                         caseName<AgreementCase>);

struct NumberCase {
    std::string name;
    std::int16_t n;
    std::string text;
    friend void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }
};

class Textenombre : public testing::TestWithParam<NumberCase> {};

// The first character is a sign position: a minus for negative numbers, a blank otherwise. So 14
// becomes " 14" and -1 becomes "-1", and zero counts as non-negative.
TEST_P(Textenombre, BlankOrMinusThenDigits) {
    EXPECT_EQ(game::textenombre(GetParam().n), GetParam().text);
}

// The smallest value is the delicate one. 32768 does not fit in std::int16_t, so an implementation
// that negates the number and stores it back in that type would lose the digits of -32768.
INSTANTIATE_TEST_SUITE_P(
    Numbers, Textenombre,
    testing::Values(NumberCase{"fourteen", 14, " 14"}, NumberCase{"three", 3, " 3"},
                    NumberCase{"two", 2, " 2"}, NumberCase{"one", 1, " 1"}, NumberCase{"zero", 0, " 0"},
                    NumberCase{"minus_one", -1, "-1"},
                    NumberCase{"largest", std::numeric_limits<std::int16_t>::max(), " 32767"},
                    NumberCase{"smallest", std::numeric_limits<std::int16_t>::min(), "-32768"}),
    caseName<NumberCase>);

// A single text serves as input and as expected result, because the name must come through
// unchanged.
struct NameCase {
    std::string name;
    std::string typed;
    friend void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }
};

class StartGame : public testing::TestWithParam<NameCase> {};

// From a fresh record qui is still empty afterwards: startGame does not decide who begins, so its
// caller has to set the turn.
TEST_P(StartGame, KeepsNameAsTypedAndLaysFourteen) {
    partie p;
    game::startGame(p, GetParam().typed);
    EXPECT_EQ(fields(p), std::make_tuple(GetParam().typed, "", 0, 14, "", ""));
}

// Blanks at the ends, a tab inside and even an empty name are all kept. Trimming or rejecting
// names inside startGame would break these rows.
INSTANTIATE_TEST_SUITE_P(Names, StartGame,
                         testing::Values(NameCase{"plain", "Léa"}, NameCase{"empty", ""},
                                         NameCase{"blanks_around", "  Léa Martin  "},
                                         NameCase{"only_blanks", "   "}, NameCase{"tab_inside", "L\tM"}),
                         caseName<NameCase>);

// Replaying on a used record keeps the old turn, taken count and words. Code that shows the record
// right after startGame would therefore still see the values of the previous game, apart from the
// name and the 14 matches.
TEST(StartGame, OverAFinishedGameTouchesOnlyNameAndCount) {
    partie p = inProgress(0, "O");
    // One taken and none left is how a game ends, since the last match goes on its own.
    p.nbpris = 1;
    game::startGame(p, "Hugo");
    EXPECT_EQ(fields(p), std::make_tuple("Hugo", "O", 1, 14, test_support::wordTakenBefore,
                                         test_support::wordLeftBefore));
}

}  // namespace
