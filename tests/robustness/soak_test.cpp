// Hundreds of games in a row in one process, through "Suite ou FIN" and "OUI": no window, widget or
// memory may pile up from one game to the next.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <random>

#include "hasard.h"
#include "pilote.h"
#include "programme.h"

namespace {

using pilote::controle;
using pilote::laisserTourner;

// Under AddressSanitizer freed memory sits in quarantine, so resident memory says nothing about leaks.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool sousSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool sousSanitizer = true;
#else
constexpr bool sousSanitizer = false;
#endif
#else
constexpr bool sousSanitizer = false;
#endif

long residentOctets() {
    long pages = 0, residentes = 0;
    std::ifstream("/proc/self/statm") >> pages >> residentes;
    return residentes * sysconf(_SC_PAGESIZE);
}

class Endurance : public testing::Test {
  protected:
    void cliquer(QWidget* fenetre, const char* bouton) {
        auto* b = controle<QPushButton>(fenetre, bouton);
        ASSERT_TRUE(b && b->isVisible()) << bouton << " is not shown, game " << partie_;
        QTest::mouseClick(b, Qt::LeftButton);
        laisserTourner();
        ASSERT_LE(QApplication::topLevelWidgets().size(), 2) << "after " << bouton << ", game " << partie_;
    }

    // One game from Validation to OUI, with one refused entry on the way.
    void unePartie() {
        fenetre::Tavrine* jeu = programme_.tavrine();
        ASSERT_NE(jeu, nullptr) << "game " << partie_;
        ASSERT_NO_FATAL_FAILURE(cliquer(jeu, "Envoi"));
        ASSERT_NO_FATAL_FAILURE(cliquer(jeu, des_() % 2 ? "toi" : "PC"));
        auto* nbj = controle<QLineEdit>(jeu, "nbj");
        bool refusee = false;
        for (int coups = 0; jeu->partie().nbreste > 0; ++coups) {
            ASSERT_LT(coups, 30) << "the game does not end, game " << partie_;
            if (jeu->partie().qui == "J") {
                const int n = jeu->partie().nbreste;
                nbj->clear();
                QTest::keyClicks(nbj, !refusee ? "3" : n >= 3 && des_() % 2 ? "2" : "1");
                refusee = true;
            }
            ASSERT_NO_FATAL_FAILURE(cliquer(jeu, "Entree"));
        }
        ASSERT_NO_FATAL_FAILURE(cliquer(jeu, "Encore"));
        ASSERT_NO_FATAL_FAILURE(cliquer(programme_.rejouer(), "oui"));
    }

    jeu::HasardMersenne hasard_{7};
    fenetre::Programme programme_{hasard_};
    pilote::GardienDesBoites gardien_{[] { return pilote::GardienDesBoites::Facon::bouton; }};
    std::mt19937 des_{11};
    int partie_ = 0;
};

TEST_F(Endurance, FiveHundredGamesLeaveNothingBehind) {
    const int parties = pilote::variable("ALLUMETTES_SOAK_GAMES", 500);
    programme_.demarrer();
    laisserTourner();
    qsizetype widgets = 0;
    long apres50 = 0;
    for (partie_ = 1; partie_ <= parties; ++partie_) {
        ASSERT_NO_FATAL_FAILURE(unePartie());
        // From the first replay on, one main window and one hidden dialog, always the same widgets.
        if (partie_ == 1) widgets = QApplication::allWidgets().size();
        ASSERT_EQ(QApplication::allWidgets().size(), widgets) << "widgets piled up by game " << partie_;
        if (partie_ == 50) apres50 = residentOctets();
    }
    EXPECT_EQ(gardien_.ouvertes, parties) << "one refused entry per game";
    EXPECT_TRUE(gardien_.faute.empty()) << gardien_.faute;
    if (parties < 100) return;
    const long apresTout = residentOctets();
    std::printf("resident memory after 50 games: %.2f MiB, after %d: %.2f MiB, growth %+.0f KiB%s\n",
                apres50 / 1048576.0, parties, apresTout / 1048576.0, (apresTout - apres50) / 1024.0,
                sousSanitizer ? " (not judged under AddressSanitizer)" : "");
    if (!sousSanitizer) {
        EXPECT_LT(apresTout - apres50, 2L << 20);
    }
}

}  // namespace
