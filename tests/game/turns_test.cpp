// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "game/moves.h"
#include "game/partie.h"
#include "support/game.h"

namespace game {
namespace {

using test_support::caseName;
using test_support::fields;
using test_support::inProgress;
using test_support::ScriptedRandom;
using test_support::wordLeftBefore;
using test_support::wordTakenBefore;

// Anything but the exact letter "O" is the player's turn, so a damaged or empty qui falls to the
// player and does not set off a computer move.
TEST(SideToMove, OnlyOMeansTheComputer) {
    EXPECT_EQ(sideToMove(inProgress(14, "O")), Side::computer);
    for (const char* qui : {"J", "", "X", "o", "OO", " O", "O "}) {
        SCOPED_TRACE(std::string("qui = \"") + qui + "\"");
        EXPECT_EQ(sideToMove(inProgress(14, qui)), Side::player);
    }
}

// Tries eight combinations, among them giving the turn to the side that already has it, which must
// leave the record as it was.
TEST(GiveTurn, WritesTheSideThatSideToMoveReadsAndNothingElse) {
    for (const char* qui : {"J", "O", "", "X"}) {
        for (const Side side : {Side::player, Side::computer}) {
            SCOPED_TRACE(std::string("from qui = \"") + qui + "\" to the " +
                         (side == Side::player ? "player" : "computer"));
            partie p = inProgress(5, qui);
            giveTurn(p, side);
            // Reading the value back ties the two functions together: a new letter in one without
            // the other would fail here.
            EXPECT_EQ(sideToMove(p), side);
            EXPECT_EQ(fields(p), std::make_tuple("Zoé", side == Side::player ? "J" : "O", 7, 5,
                                                 wordTakenBefore, wordLeftBefore));
        }
    }
}

// The end depends on the count alone; the taken count and the words in these records are leftovers
// that no finished game would show.
TEST(GameOver, OnlyWhenNoMatchIsLeft) {
    EXPECT_TRUE(gameOver(inProgress(0)));
    // The list holds plain ints that are narrowed to the type inProgress takes; values beyond its
    // range would not survive the conversion.
    for (const std::int16_t left : {1, 2, 14}) {
        SCOPED_TRACE(left);
        EXPECT_FALSE(gameOver(inProgress(left)));
    }
}

// One click from a record whose words no rule writes, so a skipped or stray accorder shows.
struct TurnCase {
    // Becomes the test's name in gtest, so use letters, digits and underscores, and keep it unique
    // within the table.
    std::string name;
    std::string qui;
    // Matches left when the click comes. With after it shows whether the move was played: 14 and
    // 12 for a "2", 14 and 14 for a refusal.
    std::int16_t before;
    std::string entry;
    Side side;
    Outcome outcome;
    // Set when this click took the last match, for either side; the side field then tells who won.
    bool won;
    // A refused entry keeps the 7 of the starting record. No legal move takes 7, so an overwritten
    // count cannot go unnoticed.
    std::int16_t taken;
    std::int16_t after;
    std::string motpris;
    std::string motreste;
    // Turn after the click: the other side after an ordinary move, but the same side after a
    // refusal or a win.
    std::string quiAfter;
    friend void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }
};

class PlayTurn : public testing::TestWithParam<TurnCase> {};

TEST_P(PlayTurn, ResolvesOneClick) {
    const TurnCase& c = GetParam();
    partie p = inProgress(c.before, c.qui);
    ScriptedRandom random;  // none of these counts draws
    // A click is resolved in one call, with the side to move read from the record, so the test
    // passes no side of its own.
    const TurnResult turn = playTurn(p, c.entry, random);
    EXPECT_EQ(turn.side, c.side);
    EXPECT_EQ(turn.outcome, c.outcome);
    EXPECT_EQ(turn.won, c.won);
    // The words reveal whether accorder ran: the placeholders survive when it did not.
    EXPECT_EQ(fields(p), std::make_tuple("Zoé", c.quiAfter, c.taken, c.after, c.motpris, c.motreste));
    EXPECT_EQ(random.draws(), 0);
}

// The rows fall into three groups. An accepted move with matches left updates the words and passes
// the turn, as 14 - 2 = 12 does. A refusal changes nothing, not even an odd "X" in qui. A move
// that takes the last match keeps the turn with the winner, and there the words are updated for
// the computer but not for the player.
INSTANTIATE_TEST_SUITE_P(
    Clicks, PlayTurn,
    testing::Values(TurnCase{"player_moves", "J", 14, "2", Side::player, Outcome::accepte, false, 2, 12,
                             "allumettes", "allumettes", "O"},
                    TurnCase{"player_with_empty_qui", "", 14, "1", Side::player, Outcome::accepte, false, 1,
                             13, "allumette", "allumettes", "O"},
                    TurnCase{"player_with_other_qui", "X", 3, "1", Side::player, Outcome::accepte, false, 1,
                             2, "allumette", "allumette", "O"},
                    TurnCase{"player_empty_entry", "J", 14, "", Side::player, Outcome::vide, false, 7, 14,
                             wordTakenBefore, wordLeftBefore, "J"},
                    TurnCase{"player_cheats", "J", 2, "2", Side::player, Outcome::triche, false, 7, 2,
                             wordTakenBefore, wordLeftBefore, "J"},
                    TurnCase{"other_qui_cheats", "X", 14, "3", Side::player, Outcome::triche, false, 7, 14,
                             wordTakenBefore, wordLeftBefore, "X"},
                    // The player's winning move is not announced, so its words stay as they were.
                    TurnCase{"player_takes_last", "J", 1, "1", Side::player, Outcome::accepte, true, 1, 0,
                             wordTakenBefore, wordLeftBefore, "J"},
                    // The computer ignores whatever sits in the entry box.
                    TurnCase{"computer_moves", "O", 4, "abc", Side::computer, Outcome::accepte, false, 2, 2,
                             "allumettes", "allumette", "J"},
                    TurnCase{"computer_takes_last", "O", 1, "", Side::computer, Outcome::accepte, true, 1, 0,
                             "allumette", "allumette", "O"}),
    caseName<TurnCase>);

// One click of a whole game and the record it must leave.
struct Step {
    // What the entry box holds at the click; it matters on the player's steps, where an empty text
    // is refused as vide.
    const char* entry;
    Side side;
    Outcome outcome;
    bool won;
    // Matches taken by the last accepted move, so on a refused step this repeats the row before
    // it.
    std::int16_t taken;
    std::int16_t left;
    const char* motpris;
    const char* motreste;
    const char* qui;
    int draws;  // draws so far in the game
};

// Plays the steps in order from a fresh game and stops at the first mismatch.
void play(partie& p, ScriptedRandom& random, const std::vector<Step>& steps) {
    // Steps depend on one another through p and random, so going on after a mismatch would just
    // pile up false errors. The ASSERTs stop the sequence, though the calling test carries on
    // after play returns.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        // Reads p.nbreste before the turn is played, so a failure reports the position the move
        // was made from.
        SCOPED_TRACE("step " + std::to_string(i + 1) + ", entry \"" + s.entry + "\", " +
                     std::to_string(p.nbreste) + " left");
        // Must be copied before playTurn, which changes p in place.
        const partie before = p;
        const TurnResult turn = playTurn(p, s.entry, random);
        ASSERT_EQ(turn.side, s.side);
        ASSERT_EQ(turn.outcome, s.outcome);
        ASSERT_EQ(turn.won, s.won);
        // Expects the name "Léa", so start the game under that name before calling play.
        ASSERT_EQ(fields(p), std::make_tuple("Léa", s.qui, s.taken, s.left, s.motpris, s.motreste));
        // Compares a running total, which catches a draw made on the wrong step even if the number
        // of draws comes out right in the end.
        ASSERT_EQ(random.draws(), s.draws);
        // Checks a refusal against the actual earlier record, independently of what the row says.
        if (s.outcome != Outcome::accepte) {
            ASSERT_EQ(fields(p), fields(before));
        }
    }
}

TEST(WholeGame, PlayerStartsTakesOnesAndLoses) {
    partie p;
    startGame(p, "Léa");
    // The turn is set after startGame because that function does not write it, and the comparisons
    // in play need the letter itself, not merely a value read as the player.
    p.qui = "J";
    ScriptedRandom random;  // 13, 10, 7, 4 and 1 all have a computed answer
    // The player's single matches leave 13, 10, 7 and 4; the computer takes 2 from each and
    // returns 11, 8, 5 and 2. With two left "2" is refused, the player has to take one, and the
    // computer wins with the last match.
    const std::vector<Step> steps = {
        {"1", Side::player, Outcome::accepte, false, 1, 13, "allumette", "allumettes", "O", 0},
        {"", Side::computer, Outcome::accepte, false, 2, 11, "allumettes", "allumettes", "J", 0},
        {"1", Side::player, Outcome::accepte, false, 1, 10, "allumette", "allumettes", "O", 0},
        {"", Side::computer, Outcome::accepte, false, 2, 8, "allumettes", "allumettes", "J", 0},
        {"1", Side::player, Outcome::accepte, false, 1, 7, "allumette", "allumettes", "O", 0},
        {"", Side::computer, Outcome::accepte, false, 2, 5, "allumettes", "allumettes", "J", 0},
        {"1", Side::player, Outcome::accepte, false, 1, 4, "allumette", "allumettes", "O", 0},
        {"", Side::computer, Outcome::accepte, false, 2, 2, "allumettes", "allumette", "J", 0},
        // Refused entries mid-game: nothing moves and the player keeps the turn.
        {"2", Side::player, Outcome::triche, false, 2, 2, "allumettes", "allumette", "J", 0},
        {"", Side::player, Outcome::vide, false, 2, 2, "allumettes", "allumette", "J", 0},
        {"1", Side::player, Outcome::accepte, false, 1, 1, "allumette", "allumette", "O", 0},
        {"", Side::computer, Outcome::accepte, true, 1, 0, "allumette", "allumette", "O", 0},
    };
    play(p, random, steps);
    // Still runs if play stopped early, and then shows that the game did not reach its end.
    EXPECT_TRUE(gameOver(p));
    EXPECT_EQ(p.qui, "O");  // the computer won
}

TEST(WholeGame, ComputerStartsAndPlayerWins) {
    partie p;
    startGame(p, "Léa");
    p.qui = "O";
    // 14, 11, 8 and 5 leave the computer nothing to aim for, so each of them draws.
    ScriptedRandom random({0.0f, std::nextafter(1.0f, 0.0f), std::nextafter(0.5f, 0.0f), 0.5f});
    // The four scripted values give moves of 1, 2, 1 and 2 from 14, 11, 8 and 5. The player's
    // replies, 13 - 2 = 11, 9 - 1 = 8, 7 - 2 = 5 and 3 - 1 = 2, put the computer back on a count
    // that loses. The total stops at 4 because 2 needs no draw. A different reply would lead to
    // other counts and put the script out of step.
    const std::vector<Step> steps = {
        {"", Side::computer, Outcome::accepte, false, 1, 13, "allumette", "allumettes", "J", 1},
        {"2", Side::player, Outcome::accepte, false, 2, 11, "allumettes", "allumettes", "O", 1},
        {"", Side::computer, Outcome::accepte, false, 2, 9, "allumettes", "allumettes", "J", 2},
        {"1", Side::player, Outcome::accepte, false, 1, 8, "allumette", "allumettes", "O", 2},
        {"", Side::computer, Outcome::accepte, false, 1, 7, "allumette", "allumettes", "J", 3},
        {"3", Side::player, Outcome::triche, false, 1, 7, "allumette", "allumettes", "J", 3},
        {"2", Side::player, Outcome::accepte, false, 2, 5, "allumettes", "allumettes", "O", 3},
        {"", Side::computer, Outcome::accepte, false, 2, 3, "allumettes", "allumettes", "J", 4},
        {"1", Side::player, Outcome::accepte, false, 1, 2, "allumette", "allumette", "O", 4},
        {"", Side::computer, Outcome::accepte, false, 1, 1, "allumette", "allumette", "J", 4},
        {"2", Side::player, Outcome::triche, false, 1, 1, "allumette", "allumette", "J", 4},
        {"1", Side::player, Outcome::accepte, true, 1, 0, "allumette", "allumette", "J", 4},
    };
    play(p, random, steps);
    EXPECT_TRUE(gameOver(p));
    // The turn is not passed on by the winning click, so qui can serve to name the winner.
    EXPECT_EQ(p.qui, "J");  // the player won
}

}  // namespace
}  // namespace game
