// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "game/moves.h"
#include "game/partie.h"
#include "support/game.h"

namespace game {
namespace {

using test_support::caseName;
using test_support::fields;
using test_support::inProgress;

// One refused entry: the text typed, the matches left at that moment and the outcome expected.
// gtest picks up PrintTo for the type and prints just the name, which keeps the million-character
// entry out of failure messages.
struct RefusalCase {
    std::string name;
    std::string entry;
    std::int16_t nbreste;
    Outcome outcome;
    friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
};

class CoupjoueurRefuses : public testing::TestWithParam<RefusalCase> {};

// A refusal has to leave the record usable for another try, so the test checks the outcome and
// then the whole record, not just the two counts.
TEST_P(CoupjoueurRefuses, LeavesTheWholeRecordAlone) {
    const RefusalCase& c = GetParam();
    partie p = inProgress(c.nbreste);
    // Copy the record ahead of the call, because coupjoueur writes an accepted move straight into
    // p.
    const partie before = p;
    EXPECT_EQ(coupjoueur(p, c.entry), c.outcome);
    EXPECT_EQ(fields(p), fields(before));
}

// In these cases vide goes with the empty string alone; a single blank is triche. So is an entry
// of more than one character, even one a number parser would read as 1, such as "01" or "1 ". The
// matches left matter too: "2" from 2 is refused although it would land exactly on zero, and "1"
// is refused once nothing is left.
INSTANTIATE_TEST_SUITE_P(
    Entries, CoupjoueurRefuses,
    testing::Values(
        RefusalCase{"empty", "", 14, Outcome::vide}, RefusalCase{"empty_one_left", "", 1, Outcome::vide},
        RefusalCase{"zero", "0", 14, Outcome::triche}, RefusalCase{"three", "3", 14, Outcome::triche},
        RefusalCase{"four", "4", 14, Outcome::triche}, RefusalCase{"five", "5", 14, Outcome::triche},
        RefusalCase{"six", "6", 14, Outcome::triche}, RefusalCase{"seven", "7", 14, Outcome::triche},
        RefusalCase{"eight", "8", 14, Outcome::triche}, RefusalCase{"nine", "9", 14, Outcome::triche},
        RefusalCase{"letter", "a", 14, Outcome::triche}, RefusalCase{"blank", " ", 14, Outcome::triche},
        RefusalCase{"plus", "+", 14, Outcome::triche}, RefusalCase{"minus", "-", 14, Outcome::triche},
        // More than one character, wherever the digits sit.
        RefusalCase{"twelve", "12", 14, Outcome::triche},
        RefusalCase{"blank_then_one", " 1", 14, Outcome::triche},
        RefusalCase{"one_then_blank", "1 ", 14, Outcome::triche},
        RefusalCase{"leading_zero", "01", 14, Outcome::triche},
        RefusalCase{"one_and_a_half", "1.5", 14, Outcome::triche},
        RefusalCase{"one_then_accent", "1é", 14, Outcome::triche},
        RefusalCase{"fifty_digits", std::string(50, '1'), 14, Outcome::triche},
        RefusalCase{"million_digits", std::string(1'000'000, '1'), 14, Outcome::triche},
        RefusalCase{"one_then_stray_utf8_byte", "1\x80", 14, Outcome::triche},
        // One character, several bytes.
        RefusalCase{"accented_letter", "é", 14, Outcome::triche},
        RefusalCase{"emoji", "😀", 14, Outcome::triche},
        RefusalCase{"math_digit_one", "𝟙", 14, Outcome::triche},
        // Counts the matches left do not allow.
        RefusalCase{"two_with_two_left", "2", 2, Outcome::triche},
        RefusalCase{"two_with_one_left", "2", 1, Outcome::triche},
        RefusalCase{"one_with_none_left", "1", 0, Outcome::triche}),
    caseName<RefusalCase>);

// One legal entry. The three counts must satisfy before - taken = after, as in 14 - 2 = 12;
// nothing derives one from the others, so keep them consistent by hand when adding a row.
struct AcceptedCase {
    std::string name;
    std::string entry;
    std::int16_t before;
    std::int16_t taken;
    std::int16_t after;
    friend void PrintTo(const AcceptedCase& c, std::ostream* os) { *os << c.name; }
};

class CoupjoueurAccepts : public testing::TestWithParam<AcceptedCase> {};

TEST_P(CoupjoueurAccepts, TakesTheNumberAndNothingElse) {
    const AcceptedCase& c = GetParam();
    partie p = inProgress(c.before);
    // The outcome alone would not prove that the move was written, so the full record is compared
    // as well.
    EXPECT_EQ(coupjoueur(p, c.entry), Outcome::accepte);
    // The words wait for accorder; whose turn it is waits for the click.
    EXPECT_EQ(fields(p), std::make_tuple("Zoé", "J", c.taken, c.after, test_support::wordTakenBefore,
                                         test_support::wordLeftBefore));
}

// The small counts mark the limits. Three is the lowest count here that lets "2" through, leaving
// 1; with two left the player takes one. Taking 1 from 1 reaches 0 and is still reported as
// accepte, because coupjoueur's outcome does not tell a winning move from an ordinary one.
INSTANTIATE_TEST_SUITE_P(Entries, CoupjoueurAccepts,
                         testing::Values(AcceptedCase{"one_from_fourteen", "1", 14, 1, 13},
                                         AcceptedCase{"two_from_fourteen", "2", 14, 2, 12},
                                         AcceptedCase{"two_from_three", "2", 3, 2, 1},
                                         AcceptedCase{"one_from_two", "1", 2, 1, 1},
                                         AcceptedCase{"last_match_wins", "1", 1, 1, 0}),
                         caseName<AcceptedCase>);

struct MessageCase {
    std::string name;
    Outcome outcome;
    std::string prompt;
    std::string title;
    friend void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }
};

class RefusalMessageFor : public testing::TestWithParam<MessageCase> {};

TEST_P(RefusalMessageFor, ExactTexts) {
    const MessageCase& c = GetParam();
    // Binding to a const reference works whether refusalMessage returns a reference or a value,
    // since a temporary bound this way lives as long as the reference.
    const RefusalMessage& m = refusalMessage(c.outcome);
    EXPECT_EQ(m.prompt, c.prompt);
    EXPECT_EQ(m.style, 0);
    EXPECT_EQ(m.title, c.title);
}

// Texts are compared byte for byte, accents and line break included, so a change of wording must
// be made here too. Outcome::accepte has no row because it is not a refusal.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, RefusalMessageFor,
    testing::Values(MessageCase{"vide", Outcome::vide, "Erreur, tu n'as donné aucun chiffre !",
                                "Mauvaise entrée"},
                    // Carriage return then line feed: the box shows two lines.
                    MessageCase{"triche", Outcome::triche,
                                "Erreur, tu triches !\r\nRespecte les consignes données...", "Erreur"}),
    caseName<MessageCase>);

}  // namespace
}  // namespace game
