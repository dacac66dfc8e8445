// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

// Hundreds of games in a row in one process, through "Suite ou FIN" and "OUI": no window, widget or
// memory may pile up from one game to the next.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>

#include "app/game_session.h"
#include "game/random_source.h"
#include "main_window/tavrine.h"
#include "support/ui.h"

namespace {

// Under AddressSanitizer freed memory sits in quarantine, so resident memory says nothing about leaks.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool underSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool underSanitizer = true;
#else
constexpr bool underSanitizer = false;
#endif
#else
constexpr bool underSanitizer = false;
#endif

// The program's widgets. Qt makes one widget of its own of the Desktop type, once, when something first
// asks for it: since the windows have keyboard shortcuts, under X11 it sometimes comes during the second
// game. It is made once and does not pile up.
qsizetype programWidgets() {
    const QWidgetList all = QApplication::allWidgets();
    return std::count_if(all.begin(), all.end(),
                         [](const QWidget* w) { return w->windowType() != Qt::Desktop; });
}

long residentBytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

class Soak : public testing::Test {
  protected:
    // A click, what follows it, and no window more than the main window and the dialog.
    void press(QWidget* window, const char* button) {
        ASSERT_NO_FATAL_FAILURE(test_support::pressButton(window, button));
        test_support::processEvents();
        ASSERT_LE(QApplication::topLevelWidgets().size(), 2) << "after " << button;
    }

    // One game from Validation to OUI, with one refused entry on the way.
    void oneGame() {
        SCOPED_TRACE("game " + std::to_string(game_));
        main_window::Tavrine* tavrine = session_.tavrine();
        ASSERT_NE(tavrine, nullptr);
        ASSERT_NO_FATAL_FAILURE(press(tavrine, "Envoi"));
        ASSERT_NO_FATAL_FAILURE(press(tavrine, dice_() % 2 ? "toi" : "PC"));
        auto* nbj = test_support::findControl<QLineEdit>(tavrine, "nbj");
        bool refused = false;
        for (int moves = 0; tavrine->partie().nbreste > 0; ++moves) {
            ASSERT_LT(moves, 30) << "the game does not end";
            if (tavrine->partie().qui == "J") {
                const int n = tavrine->partie().nbreste;
                nbj->clear();
                QTest::keyClicks(nbj, !refused ? "3" : n >= 3 && dice_() % 2 ? "2" : "1");
                refused = true;
            }
            ASSERT_NO_FATAL_FAILURE(press(tavrine, "Entree"));
        }
        ASSERT_NO_FATAL_FAILURE(press(tavrine, "Encore"));
        ASSERT_NO_FATAL_FAILURE(press(session_.rejouer(), "oui"));
    }

    game::MersenneRandom random_{7};
    test_support::CountedBeep beep_;
    app::GameSession session_{random_, beep_};
    test_support::MessageBoxCloser boxes_;  // by their OK button
    std::mt19937 dice_{11};
    int game_ = 0;
};

TEST_F(Soak, FiveHundredGamesLeaveNothingBehind) {
    const int games = test_support::intFromEnvironment("ALLUMETTES_SOAK_GAMES", 500);
    session_.start();
    test_support::processEvents();
    qsizetype widgets = 0;
    long after50 = 0;
    for (game_ = 1; game_ <= games; ++game_) {
        ASSERT_NO_FATAL_FAILURE(oneGame());
        // From the first replay on, one main window and one hidden dialog, always the same widgets.
        if (game_ == 1) widgets = programWidgets();
        ASSERT_EQ(programWidgets(), widgets) << "widgets piled up by game " << game_;
        if (game_ == 50) after50 = residentBytes();
    }
    EXPECT_EQ(boxes_.shown(), games) << "one refused entry per game";
    EXPECT_TRUE(boxes_.fault().empty()) << boxes_.fault();
    if (games < 100) return;
    const long afterAll = residentBytes();
    std::printf("%s: resident memory after 50 games: %.2f MiB, after %d: %.2f MiB, growth %+.0f KiB%s\n",
                qPrintable(QGuiApplication::platformName()), after50 / 1048576.0, games, afterAll / 1048576.0,
                (afterAll - after50) / 1024.0, underSanitizer ? " (not judged under AddressSanitizer)" : "");
    if (!underSanitizer) {
        EXPECT_LT(afterAll - after50, 2L << 20);
    }
}

}  // namespace
