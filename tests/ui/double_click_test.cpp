// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

// The turn button under quick and slow pairs of clicks, sent to the window as the window system sends
// them: a double-click is two clicks like any other pair, each answered in the turn it finds. On the
// player's turn, the move and then the computer's; on the computer's, its move and then the refusal of an
// empty entry.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>
#include <QWindow>
#include <string>

#include "main_window/tavrine.h"
#include "support/game.h"
#include "support/ui.h"

namespace {

using test_support::control;

enum class Starter { player, computer };  // the player's turn comes with 1 typed in nbj
enum class Gesture { doubleClick, twoSlowClicks };

struct PairCase {
    const char* name;
    Starter starter;
    Gesture gesture;
    int leftAfter;          // matches on the table afterwards
    const char* sideAfter;  // qui afterwards
    bool refused;           // the second click found nothing typed
};

// With the draw 0.25 the computer takes one match facing 14; facing 13 it takes two, to leave 11.
const PairCase pairCases[] = {
    {"DoubleClickOnThePlayersTurnIsItsMoveThenTheComputers", Starter::player, Gesture::doubleClick, 11, "J",
     false},
    {"DoubleClickOnTheComputersTurnIsItsMoveThenAnEmptyEntryRefused", Starter::computer, Gesture::doubleClick,
     13, "J", true},
    {"TwoSlowClicksOnThePlayersTurnAreItsMoveThenTheComputers", Starter::player, Gesture::twoSlowClicks, 11,
     "J", false},
    {"TwoSlowClicksOnTheComputersTurnAreItsMoveThenAnEmptyEntryRefused", Starter::computer,
     Gesture::twoSlowClicks, 13, "J", true},
};

class TurnButtonPairs : public ::testing::TestWithParam<PairCase> {
  protected:
    void SetUp() override {
        window_ = new main_window::Tavrine(random_, beep_);
        window_->showForm();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
    }

    void TearDown() override { delete window_; }

    // Through the window, as the window system delivers them: QTest turns a quick second press into
    // a double-click event, and spaces separate clicks by more than the double-click interval.
    QPoint entreeCentre() { return control(window_, "Entree")->geometry().center(); }
    void clickEntree(int delay = -1) {
        QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {}, entreeCentre(), delay);
    }
    void doubleClickEntree() {
        QTest::mouseDClick(window_->windowHandle(), Qt::LeftButton, {}, entreeCentre());
    }

    test_support::ScriptedRandom random_{{0.25f}};
    test_support::CountedBeep beep_;
    main_window::Tavrine* window_ = nullptr;
};

TEST_P(TurnButtonPairs, MakeAsManyMovesAsTheClicksMeant) {
    const PairCase& c = GetParam();
    test_support::pressButton(window_, "Envoi");
    test_support::pressButton(window_, c.starter == Starter::player ? "toi" : "PC");
    ASSERT_FALSE(HasFatalFailure());
    if (c.starter == Starter::player) test_support::typeText(window_->windowHandle(), QStringLiteral("1"));

    test_support::MessageBoxCloser boxes;
    if (c.gesture == Gesture::doubleClick) {
        doubleClickEntree();
    } else {
        clickEntree();
        clickEntree(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
    }
    test_support::processEvents();

    EXPECT_EQ(window_->partie().nbreste, c.leftAfter);
    EXPECT_EQ(window_->partie().qui, c.sideAfter);
    EXPECT_EQ(boxes.shown(), c.refused ? 1 : 0);
    if (c.refused) {
        EXPECT_EQ(boxes.last().text.toStdString(), "Erreur, tu n'as donné aucun chiffre !");
        EXPECT_EQ(boxes.last().title.toStdString(), "Mauvaise entrée");
    }
    EXPECT_EQ(boxes.fault(), "");
    EXPECT_EQ(test_support::textOf(window_, "nbj").toStdString(), "");
    // Back on the player's turn the keyboard is in the entry box. (Offscreen, a closed box gives the
    // window no focus back, so only without one.)
    if (!c.refused) {
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), "nbj");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TurnButtonPairs, ::testing::ValuesIn(pairCases),
                         test_support::caseName<PairCase>);

}  // namespace
