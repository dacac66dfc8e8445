/*
 * Checks the turn logic from single functions up to complete games. The first tests cover reading
 * the turn, handing it over and detecting the end; the table of clicks then runs jouerclic once
 * per row on a prepared record, and two scripted games chain such clicks from 14 matches to 0. The
 * record is carried from click to click, so a wrong field in one step spoils the next. The
 * scripted source supplies the computer's draws in order and counts them, which ties each expected
 * move to the moment it draws.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "coups.h"
#include "outils.h"
#include "partie.h"

namespace jeu {
namespace {

using essai::champs;
using essai::HasardScripte;
using essai::nomDuCas;

// The comparison is exact. Lower case, a doubled letter or a blank on either side makes it the
// player's turn, and so does an empty qui, the state commencer leaves on a fresh record.
TEST(Aquiletour, OnlyOMeansTheComputer) {
    EXPECT_EQ(aquiletour(essai::enCours(14, "O")), Camp::ordinateur);
    for (const char* qui : {"J", "", "X", "o", "OO", " O", "O "}) {
        // The assertion is the same on each pass, so the trace is what tells which value failed.
        SCOPED_TRACE(std::string("qui = \"") + qui + "\"");
        EXPECT_EQ(aquiletour(essai::enCours(14, qui)), Camp::joueur);
    }
}

// Covers both target sides from four starting values, including "" and "X", since the function
// must overwrite whatever was there.
TEST(Donnerletour, WritesTheSideAquiletourReadsAndNothingElse) {
    for (const char* qui : {"J", "O", "", "X"}) {
        for (const Camp camp : {Camp::joueur, Camp::ordinateur}) {
            SCOPED_TRACE(std::string("from qui = \"") + qui + "\" to " +
                         (camp == Camp::joueur ? "joueur" : "ordinateur"));
            partie p = essai::enCours(5, qui);
            donnerletour(p, camp);
            // A round trip through the reader: the letter written must be one that aquiletour
            // understands, or the turn would go to the wrong side.
            EXPECT_EQ(aquiletour(p), camp);
            EXPECT_EQ(champs(p), std::make_tuple("Zoé", camp == Camp::joueur ? "J" : "O", 7, 5,
                                                 "mot-pris-avant", "mot-reste-avant"));
        }
    }
}

TEST(Partiefinie, OnlyWhenNoMatchIsLeft) {
    EXPECT_TRUE(partiefinie(essai::enCours(0)));
    // One match left is the closest a game can be to its end while still running.
    for (const std::int16_t reste : {1, 2, 14}) {
        SCOPED_TRACE(reste);
        EXPECT_FALSE(partiefinie(essai::enCours(reste)));
    }
}

// One click from a record whose words no rule writes, so a skipped or stray accorder shows.
struct CasClic {
    std::string nom;
    std::string qui;
    // Matches left before the click; apres holds the count after it, equal to avant - pris for an
    // accepted move and to avant for a refused one.
    std::int16_t avant;
    std::string entree;
    Camp camp;
    Issue issue;
    // True when the click took the last match, whichever side played it.
    bool fin;
    // After a refusal this stays at the 7 that enCours put there, a number no legal move can
    // produce.
    std::int16_t pris;
    std::int16_t apres;
    std::string motpris;
    std::string motreste;
    // A winning click does not pass the turn, so at the end of a game qui still names the winner.
    std::string quiApres;
    friend void PrintTo(const CasClic& c, std::ostream* os) { *os << c.nom; }
};

class Jouerclic : public testing::TestWithParam<CasClic> {};

TEST_P(Jouerclic, ResolvesOneClick) {
    const CasClic& c = GetParam();
    partie p = essai::enCours(c.avant, c.qui);
    HasardScripte hasard;  // none of these counts draws
    // The call covers a whole turn, so the test looks at both results: what it returns for the
    // caller and what it leaves in the record.
    const Clic clic = jouerclic(p, c.entree, hasard);
    EXPECT_EQ(clic.camp, c.camp);
    EXPECT_EQ(clic.issue, c.issue);
    EXPECT_EQ(clic.fin, c.fin);
    EXPECT_EQ(champs(p), std::make_tuple("Zoé", c.quiApres, c.pris, c.apres, c.motpris, c.motreste));
    EXPECT_EQ(hasard.tirages(), 0);
}

// These must match the words enCours writes; change them together, or the rows for refused entries
// and for the player's win will fail.
constexpr const char* pasAccorde = "mot-pris-avant";
constexpr const char* resteAvant = "mot-reste-avant";

// The starting counts 4 and 1 for the computer have a computed answer, so no row needs a scripted
// draw. An accepted move that does not end the game hands the turn over, even from "" or "X",
// while a refusal leaves "X" exactly as it was. When the computer takes the last match the words
// are brought up to date, unlike after the player's win.
INSTANTIATE_TEST_SUITE_P(
    Clicks, Jouerclic,
    testing::Values(CasClic{"player_moves", "J", 14, "2", Camp::joueur, Issue::accepte, false, 2, 12,
                            "allumettes", "allumettes", "O"},
                    CasClic{"player_with_empty_qui", "", 14, "1", Camp::joueur, Issue::accepte, false, 1, 13,
                            "allumette", "allumettes", "O"},
                    CasClic{"player_with_other_qui", "X", 3, "1", Camp::joueur, Issue::accepte, false, 1, 2,
                            "allumette", "allumette", "O"},
                    CasClic{"player_empty_entry", "J", 14, "", Camp::joueur, Issue::vide, false, 7, 14,
                            pasAccorde, resteAvant, "J"},
                    CasClic{"player_cheats", "J", 2, "2", Camp::joueur, Issue::triche, false, 7, 2,
                            pasAccorde, resteAvant, "J"},
                    CasClic{"other_qui_cheats", "X", 14, "3", Camp::joueur, Issue::triche, false, 7, 14,
                            pasAccorde, resteAvant, "X"},
                    // The player's winning move is not announced, so its words stay as they were.
                    CasClic{"player_takes_last", "J", 1, "1", Camp::joueur, Issue::accepte, true, 1, 0,
                            pasAccorde, resteAvant, "J"},
                    // The computer ignores whatever sits in the entry box.
                    CasClic{"computer_moves", "O", 4, "abc", Camp::ordinateur, Issue::accepte, false, 2, 2,
                            "allumettes", "allumette", "J"},
                    CasClic{"computer_takes_last", "O", 1, "", Camp::ordinateur, Issue::accepte, true, 1, 0,
                            "allumette", "allumette", "O"}),
    nomDuCas<CasClic>);

// One click of a whole game and the record it must leave.
struct Etape {
    // Text in the entry box at the click. The computer's steps leave it empty, which does not
    // count as a vide entry for that side.
    const char* entree;
    Camp camp;
    Issue issue;
    bool fin;
    std::int16_t pris;
    std::int16_t reste;
    const char* motpris;
    const char* motreste;
    const char* qui;
    int tirages;  // draws so far in the game
};

// Plays the steps in order from a fresh game and stops at the first mismatch.
void jouer(partie& p, HasardScripte& hasard, const std::vector<Etape>& etapes) {
    // An ASSERT leaves this function but not the test that called it, so the checks after jouer
    // still run when a step has failed.
    for (std::size_t i = 0; i < etapes.size(); ++i) {
        const Etape& e = etapes[i];
        // The message is built before the click, so the number left is the one the side to move
        // was facing.
        SCOPED_TRACE("step " + std::to_string(i + 1) + ", entry \"" + e.entree + "\", " +
                     std::to_string(p.nbreste) + " left");
        const partie avant = p;
        const Clic clic = jouerclic(p, e.entree, hasard);
        ASSERT_EQ(clic.camp, e.camp);
        ASSERT_EQ(clic.issue, e.issue);
        ASSERT_EQ(clic.fin, e.fin);
        // The name is fixed here, so a game played through this helper has to be started as "Léa".
        ASSERT_EQ(champs(p), std::make_tuple("Léa", e.qui, e.pris, e.reste, e.motpris, e.motreste));
        ASSERT_EQ(hasard.tirages(), e.tirages);
        // Compares with the real previous record rather than the table, so a refused row with
        // mistyped counts cannot hide a change.
        if (e.issue != Issue::accepte) {
            ASSERT_EQ(champs(p), champs(avant));
        }
    }
}

TEST(PartieEntiere, PlayerStartsTakesOnesAndLoses) {
    partie p;
    commencer(p, "Léa");
    // Has to follow commencer, which leaves qui empty on a fresh record. The empty value would
    // also mean the player, but the records are compared with "J".
    p.qui = "J";
    HasardScripte hasard;  // 13, 10, 7, 4 and 1 all have a computed answer
    // After each single match from the player, the computer takes 2 and leaves 11, 8, 5 and then
    // 2. At 2 the player may take just one, and the computer picks up the last match.
    const std::vector<Etape> etapes = {
        {"1", Camp::joueur, Issue::accepte, false, 1, 13, "allumette", "allumettes", "O", 0},
        {"", Camp::ordinateur, Issue::accepte, false, 2, 11, "allumettes", "allumettes", "J", 0},
        {"1", Camp::joueur, Issue::accepte, false, 1, 10, "allumette", "allumettes", "O", 0},
        {"", Camp::ordinateur, Issue::accepte, false, 2, 8, "allumettes", "allumettes", "J", 0},
        {"1", Camp::joueur, Issue::accepte, false, 1, 7, "allumette", "allumettes", "O", 0},
        {"", Camp::ordinateur, Issue::accepte, false, 2, 5, "allumettes", "allumettes", "J", 0},
        {"1", Camp::joueur, Issue::accepte, false, 1, 4, "allumette", "allumettes", "O", 0},
        {"", Camp::ordinateur, Issue::accepte, false, 2, 2, "allumettes", "allumette", "J", 0},
        // Refused entries mid-game: nothing moves and the player keeps the turn.
        {"2", Camp::joueur, Issue::triche, false, 2, 2, "allumettes", "allumette", "J", 0},
        {"", Camp::joueur, Issue::vide, false, 2, 2, "allumettes", "allumette", "J", 0},
        {"1", Camp::joueur, Issue::accepte, false, 1, 1, "allumette", "allumette", "O", 0},
        {"", Camp::ordinateur, Issue::accepte, true, 1, 0, "allumette", "allumette", "O", 0},
    };
    jouer(p, hasard, etapes);
    EXPECT_TRUE(partiefinie(p));
    EXPECT_EQ(p.qui, "O");  // the computer won
}

TEST(PartieEntiere, ComputerStartsAndPlayerWins) {
    partie p;
    commencer(p, "Léa");
    p.qui = "O";
    // 14, 11, 8 and 5 leave the computer nothing to aim for, so each of them draws.
    HasardScripte hasard({0.0f, std::nextafter(1.0f, 0.0f), std::nextafter(0.5f, 0.0f), 0.5f});
    // The script is used up in the order the drawing counts come up: 14 takes 1, 11 takes 2, 8
    // takes 1 and 5 takes 2. The player answers so as to leave 11, 8, 5 and 2, which keeps the
    // computer in losing positions. Changing a player's move changes which counts draw, and the
    // script must follow.
    const std::vector<Etape> etapes = {
        {"", Camp::ordinateur, Issue::accepte, false, 1, 13, "allumette", "allumettes", "J", 1},
        {"2", Camp::joueur, Issue::accepte, false, 2, 11, "allumettes", "allumettes", "O", 1},
        {"", Camp::ordinateur, Issue::accepte, false, 2, 9, "allumettes", "allumettes", "J", 2},
        {"1", Camp::joueur, Issue::accepte, false, 1, 8, "allumette", "allumettes", "O", 2},
        {"", Camp::ordinateur, Issue::accepte, false, 1, 7, "allumette", "allumettes", "J", 3},
        {"3", Camp::joueur, Issue::triche, false, 1, 7, "allumette", "allumettes", "J", 3},
        {"2", Camp::joueur, Issue::accepte, false, 2, 5, "allumettes", "allumettes", "O", 3},
        {"", Camp::ordinateur, Issue::accepte, false, 2, 3, "allumettes", "allumettes", "J", 4},
        {"1", Camp::joueur, Issue::accepte, false, 1, 2, "allumette", "allumette", "O", 4},
        {"", Camp::ordinateur, Issue::accepte, false, 1, 1, "allumette", "allumette", "J", 4},
        {"2", Camp::joueur, Issue::triche, false, 1, 1, "allumette", "allumette", "J", 4},
        {"1", Camp::joueur, Issue::accepte, true, 1, 0, "allumette", "allumette", "J", 4},
    };
    jouer(p, hasard, etapes);
    EXPECT_TRUE(partiefinie(p));
    EXPECT_EQ(p.qui, "J");  // the player won
}

}  // namespace
}  // namespace jeu
