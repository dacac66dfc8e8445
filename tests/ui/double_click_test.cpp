// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

// The turn button under quick and slow pairs of clicks, sent to the window as the window system sends
// them: a double-click is one click, in either turn; two clicks farther apart are two.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <ostream>
#include <string>
#include <vector>

#include "game/random_source.h"
#include "main_window/tavrine.h"

namespace {

// Facing 14 the computer takes one match with this draw; facing 13 it takes two, to leave 11.
class SameDraw final : public game::RandomSource {
public:
    float tirage() override { return 0.25f; }
};

enum class Starter { player, computer };
enum class Gesture { doubleClick, twoSlowClicks };

struct PairCase {
    const char* name;
    Starter starter;  // the player's turn comes with 1 typed in nbj
    Gesture gesture;
    int leftAfter;                           // matches on the table afterwards
    std::string sideAfter;                   // qui afterwards
    std::vector<std::string> boxesExpected;  // titles of the refusal boxes that came up, in order
};

std::ostream& operator<<(std::ostream& os, const PairCase& c) { return os << c.name; }

const PairCase pairCases[] = {
    {"double-click on the player's turn: the player's move alone", Starter::player, Gesture::doubleClick, 13, "O",
     {}},
    {"double-click on the computer's turn: the computer's move alone", Starter::computer, Gesture::doubleClick, 13,
     "J", {}},
    {"two slow clicks on the player's turn: the player's move, then the computer's", Starter::player,
     Gesture::twoSlowClicks, 11, "J", {}},
    {"two slow clicks on the computer's turn: its move, then the empty entry refused", Starter::computer,
     Gesture::twoSlowClicks, 13, "J", {"Mauvaise entrée"}},
};

class TurnButtonPairs : public ::testing::TestWithParam<PairCase> {
protected:
    void SetUp() override {
        window_ = new main_window::Tavrine(random_);
        window_->showForm();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
        // Any box that comes up is read and closed, so that a wrong one cannot hang the test.
        QObject::connect(&boxWatch_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            boxesSeen_.push_back(box->windowTitle().toStdString());
            box->button(QMessageBox::Ok)->click();
        });
        boxWatch_.start(10);
    }

    void TearDown() override { delete window_; }

    QWidget* named(const char* name) { return window_->findChild<QWidget*>(QString::fromLatin1(name)); }

    // A click through the window, as the window system delivers it.
    void clickEntree(int delay = -1) {
        QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {}, entreeCentre(), delay);
    }
    void doubleClickEntree() {
        QTest::mouseDClick(window_->windowHandle(), Qt::LeftButton, {}, entreeCentre());
    }
    QPoint entreeCentre() { return named("Entree")->geometry().center(); }

    SameDraw random_;
    main_window::Tavrine* window_ = nullptr;
    QTimer boxWatch_;
    std::vector<std::string> boxesSeen_;
};

TEST_P(TurnButtonPairs, MakeAsManyMovesAsClicksMeant) {
    const PairCase& c = GetParam();
    QTest::mouseClick(named("Envoi"), Qt::LeftButton);
    QTest::mouseClick(named(c.starter == Starter::player ? "toi" : "PC"), Qt::LeftButton);
    if (c.starter == Starter::player) {
        ASSERT_EQ(QApplication::focusWidget(), named("nbj"));
        QTest::keyClicks(named("nbj"), "1");
    }
    ASSERT_EQ(window_->partie().nbreste, 14);

    if (c.gesture == Gesture::doubleClick) {
        doubleClickEntree();
    } else {
        clickEntree();
        clickEntree(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
    }
    QTest::qWait(30);  // for a box the last press might have brought up

    EXPECT_EQ(window_->partie().nbreste, c.leftAfter);
    EXPECT_EQ(window_->partie().qui, c.sideAfter);
    EXPECT_EQ(boxesSeen_, c.boxesExpected);
    // Back on the player's turn the keyboard is in the entry box, whatever the last press was. (Offscreen,
    // a closed box gives the window back no focus, so only without one.)
    if (c.sideAfter == "J" && c.boxesExpected.empty()) {
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), "nbj");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TurnButtonPairs, ::testing::ValuesIn(pairCases));

}  // namespace
