#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "coups.h"
#include "outils.h"
#include "partie.h"

namespace jeu {
namespace {

using essai::champs;
using essai::nomDuCas;

struct CasRefus {
    std::string nom;
    std::string entree;
    std::int16_t nbreste;
    Issue issue;
    friend void PrintTo(const CasRefus& c, std::ostream* os) { *os << c.nom; }
};

class CoupjoueurRefuse : public testing::TestWithParam<CasRefus> {};

TEST_P(CoupjoueurRefuse, LeavesTheWholeRecordAlone) {
    const CasRefus& c = GetParam();
    partie p = essai::enCours(c.nbreste);
    const partie avant = p;
    EXPECT_EQ(coupjoueur(p, c.entree), c.issue);
    EXPECT_EQ(champs(p), champs(avant));
}

INSTANTIATE_TEST_SUITE_P(
    Entries, CoupjoueurRefuse,
    testing::Values(CasRefus{"empty", "", 14, Issue::vide}, CasRefus{"empty_one_left", "", 1, Issue::vide},
                    CasRefus{"zero", "0", 14, Issue::triche}, CasRefus{"three", "3", 14, Issue::triche},
                    CasRefus{"four", "4", 14, Issue::triche}, CasRefus{"five", "5", 14, Issue::triche},
                    CasRefus{"six", "6", 14, Issue::triche}, CasRefus{"seven", "7", 14, Issue::triche},
                    CasRefus{"eight", "8", 14, Issue::triche}, CasRefus{"nine", "9", 14, Issue::triche},
                    CasRefus{"letter", "a", 14, Issue::triche}, CasRefus{"blank", " ", 14, Issue::triche},
                    CasRefus{"plus", "+", 14, Issue::triche}, CasRefus{"minus", "-", 14, Issue::triche},
                    // More than one character, wherever the digits sit.
                    CasRefus{"twelve", "12", 14, Issue::triche},
                    CasRefus{"blank_then_one", " 1", 14, Issue::triche},
                    CasRefus{"one_then_blank", "1 ", 14, Issue::triche},
                    CasRefus{"leading_zero", "01", 14, Issue::triche},
                    CasRefus{"one_and_a_half", "1.5", 14, Issue::triche},
                    CasRefus{"one_then_accent", "1é", 14, Issue::triche},
                    CasRefus{"fifty_digits", std::string(50, '1'), 14, Issue::triche},
                    CasRefus{"million_digits", std::string(1'000'000, '1'), 14, Issue::triche},
                    CasRefus{"one_then_stray_utf8_byte", "1\x80", 14, Issue::triche},
                    // One character, several bytes.
                    CasRefus{"accented_letter", "é", 14, Issue::triche},
                    CasRefus{"emoji", "😀", 14, Issue::triche},
                    CasRefus{"math_digit_one", "𝟙", 14, Issue::triche},
                    // Counts the matches left do not allow.
                    CasRefus{"two_with_two_left", "2", 2, Issue::triche},
                    CasRefus{"two_with_one_left", "2", 1, Issue::triche},
                    CasRefus{"one_with_none_left", "1", 0, Issue::triche}),
    nomDuCas<CasRefus>);

struct CasAccepte {
    std::string nom;
    std::string entree;
    std::int16_t avant;
    std::int16_t pris;
    std::int16_t apres;
    friend void PrintTo(const CasAccepte& c, std::ostream* os) { *os << c.nom; }
};

class CoupjoueurAccepte : public testing::TestWithParam<CasAccepte> {};

TEST_P(CoupjoueurAccepte, TakesTheNumberAndNothingElse) {
    const CasAccepte& c = GetParam();
    partie p = essai::enCours(c.avant);
    EXPECT_EQ(coupjoueur(p, c.entree), Issue::accepte);
    // The words wait for accorder; whose turn it is waits for the click.
    EXPECT_EQ(champs(p), std::make_tuple("Zoé", "J", c.pris, c.apres, "mot-pris-avant", "mot-reste-avant"));
}

INSTANTIATE_TEST_SUITE_P(Entries, CoupjoueurAccepte,
                         testing::Values(CasAccepte{"one_from_fourteen", "1", 14, 1, 13},
                                         CasAccepte{"two_from_fourteen", "2", 14, 2, 12},
                                         CasAccepte{"two_from_three", "2", 3, 2, 1},
                                         CasAccepte{"one_from_two", "1", 2, 1, 1},
                                         CasAccepte{"last_match_wins", "1", 1, 1, 0}),
                         nomDuCas<CasAccepte>);

struct CasMessage {
    std::string nom;
    Issue issue;
    std::string invite;
    std::string titre;
    friend void PrintTo(const CasMessage& c, std::ostream* os) { *os << c.nom; }
};

class Messagerefus : public testing::TestWithParam<CasMessage> {};

TEST_P(Messagerefus, ExactTexts) {
    const CasMessage& c = GetParam();
    const MessageRefus& m = messagerefus(c.issue);
    EXPECT_EQ(m.invite, c.invite);
    EXPECT_EQ(m.style, 0);
    EXPECT_EQ(m.titre, c.titre);
}

INSTANTIATE_TEST_SUITE_P(
    Issues, Messagerefus,
    testing::Values(CasMessage{"vide", Issue::vide, "Erreur, tu n'as donné aucun chiffre !",
                               "Mauvaise entrée"},
                    // Carriage return then line feed: the box shows two lines.
                    CasMessage{"triche", Issue::triche,
                               "Erreur, tu triches !\r\nRespecte les consignes données...", "Erreur"}),
    nomDuCas<CasMessage>);

}  // namespace
}  // namespace jeu
