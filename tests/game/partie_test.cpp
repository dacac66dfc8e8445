/*
 * Checks the record and its small helpers apart from the rules of play: the empty starting state,
 * agreement of the two words with the counts, number formatting and the start of a game. Most
 * tests build a record, run one function on it and compare the untouched fields as well as the
 * changed ones. Including partie.h ahead of everything else also proves that the header compiles
 * on its own.
 */
#include "partie.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "outils.h"

namespace jeu {
namespace {

using essai::champs;
using essai::nomDuCas;

// Both counts must be zeroed by partie itself, as nothing is assigned here.
TEST(Partie, StartsEmptyWithNoMatches) {
    const partie p;
    EXPECT_EQ(champs(p), std::make_tuple("", "", 0, 0, "", ""));
}

// Input counts and the words expected for them.
struct CasAccord {
    std::string nom;
    std::int16_t nbpris;
    std::int16_t nbreste;
    std::string motpris;
    std::string motreste;
    friend void PrintTo(const CasAccord& c, std::ostream* os) { *os << c.nom; }
};

class Accorder : public testing::TestWithParam<CasAccord> {};

TEST_P(Accorder, WordsAgreeWithCounts) {
    const CasAccord& c = GetParam();
    partie p = essai::enCours(c.nbreste, "O");
    p.nbpris = c.nbpris;
    accorder(p);
    // Field-by-field checks name the exact field that went wrong, where a tuple comparison would
    // report the whole record.
    EXPECT_EQ(p.motpris, c.motpris);
    EXPECT_EQ(p.motreste, c.motreste);
    // Only the two words move.
    EXPECT_EQ(p.nom, "Zoé");
    EXPECT_EQ(p.qui, "O");
    EXPECT_EQ(p.nbpris, c.nbpris);
    EXPECT_EQ(p.nbreste, c.nbreste);
}

// Each word follows its own count, so took3_left1 expects a plural next to a singular. No match
// taken or left gives the singular.
INSTANTIATE_TEST_SUITE_P(Counts, Accorder,
                         testing::Values(CasAccord{"took1_left14", 1, 14, "allumette", "allumettes"},
                                         CasAccord{"took2_left12", 2, 12, "allumettes", "allumettes"},
                                         CasAccord{"took1_left3", 1, 3, "allumette", "allumettes"},
                                         CasAccord{"took2_left2", 2, 2, "allumettes", "allumette"},
                                         CasAccord{"took1_left2", 1, 2, "allumette", "allumette"},
                                         CasAccord{"took1_left1", 1, 1, "allumette", "allumette"},
                                         CasAccord{"took1_left0", 1, 0, "allumette", "allumette"},
                                         CasAccord{"took0_left0", 0, 0, "allumette", "allumette"},
                                         CasAccord{"took3_left1", 3, 1, "allumettes", "allumette"}),
                         nomDuCas<CasAccord>);

struct CasNombre {
    std::string nom;
    std::int16_t n;
    std::string texte;
    friend void PrintTo(const CasNombre& c, std::ostream* os) { *os << c.nom; }
};

class Textenombre : public testing::TestWithParam<CasNombre> {};

// A blank holds the place of the minus sign, so 3 gives " 3" and -1 gives "-1".
TEST_P(Textenombre, BlankOrMinusThenDigits) {
    EXPECT_EQ(textenombre(GetParam().n), GetParam().texte);
}

// The type's two extremes are included because -32768 has no positive counterpart in std::int16_t.
INSTANTIATE_TEST_SUITE_P(
    Numbers, Textenombre,
    testing::Values(CasNombre{"fourteen", 14, " 14"}, CasNombre{"three", 3, " 3"}, CasNombre{"two", 2, " 2"},
                    CasNombre{"one", 1, " 1"}, CasNombre{"zero", 0, " 0"}, CasNombre{"minus_one", -1, "-1"},
                    CasNombre{"largest", std::numeric_limits<std::int16_t>::max(), " 32767"},
                    CasNombre{"smallest", std::numeric_limits<std::int16_t>::min(), "-32768"}),
    nomDuCas<CasNombre>);

struct CasNom {
    std::string nom;
    std::string saisi;
    friend void PrintTo(const CasNom& c, std::ostream* os) { *os << c.nom; }
};

class Commencer : public testing::TestWithParam<CasNom> {};

// The typed text is also the expected name, and the turn stays empty: choosing who starts is up to
// the caller.
TEST_P(Commencer, KeepsNameAsTypedAndLaysFourteen) {
    partie p;
    commencer(p, GetParam().saisi);
    EXPECT_EQ(champs(p), std::make_tuple(GetParam().saisi, "", 0, 14, "", ""));
}

// Nothing is trimmed or refused, so "  Léa Martin  " keeps its two blanks on either side and an
// empty name is accepted.
INSTANTIATE_TEST_SUITE_P(Names, Commencer,
                         testing::Values(CasNom{"plain", "Léa"}, CasNom{"empty", ""},
                                         CasNom{"blanks_around", "  Léa Martin  "},
                                         CasNom{"only_blanks", "   "}, CasNom{"tab_inside", "L\tM"}),
                         nomDuCas<CasNom>);

// commencer is not a full reset. The turn, the last taken count and the words outlive the previous
// game, and code that reuses a record has to allow for that.
TEST(Commencer, OverAFinishedGameTouchesOnlyNameAndCount) {
    partie p = essai::enCours(0, "O");
    p.nbpris = 1;
    commencer(p, "Hugo");
    EXPECT_EQ(champs(p), std::make_tuple("Hugo", "O", 1, 14, "mot-pris-avant", "mot-reste-avant"));
}

}  // namespace
}  // namespace jeu
