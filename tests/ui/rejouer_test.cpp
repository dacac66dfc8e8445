// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

// The replay dialog and the run of games one after another, through the real buttons.

#include "replay_dialog/rejouer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstddef>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "main_window/tavrine.h"
#include "support/game.h"
#include "support/ui.h"
#include "toolkit/controls.h"

namespace {

using app::GameSession;
using test_support::control;
using test_support::pressButton;
using test_support::ScriptedRandom;
using test_support::shownText;

// Main windows alive, or only those on screen.
int mainWindows(bool shownOnly) {
    const std::vector<QWidget*> windows = test_support::topLevelWindows(QStringLiteral("Tavrine"));
    // With shownOnly false the test holds for every window in the list, so a main window that is
    // hidden but not yet destroyed still counts. That is how a test tells a window that was
    // unloaded from one that was merely hidden.
    return static_cast<int>(std::count_if(windows.begin(), windows.end(),
                                          [&](QWidget* w) { return !shownOnly || w->isVisible(); }));
}

// Selects what the box holds and types over it, as a person would.
void replaceText(QWidget* form, const char* box, const std::string& with) {
    auto* line = control<QLineEdit>(form, box);
    // ASSERT_* returns from this helper alone. The caller carries on, with the failure already
    // recorded against the test.
    ASSERT_NE(line, nullptr);
    QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
    test_support::typeText(line, QString::fromStdString(with));
    // Reading the box back shows at once if it dropped or changed a character, before a later
    // check on the handed-on name fails for a less obvious reason.
    ASSERT_EQ(line->text().toStdString(), with);
}

// TOI, then 1 each time: the computer takes 2 four times and then the last match, without drawing.
void playToTheEnd(QWidget* tavrine) {
    pressButton(tavrine, "Envoi");
    pressButton(tavrine, "toi");
    // Lives to the end of the function, so it watches all five rounds: an entry that is refused
    // opens a message box, and the game would then not follow the count below.
    test_support::FailOnMessageBox noBox;
    // Each round is two clicks on Entree, the first for the player's 1 and the second for the
    // computer's move. From 14 the first four rounds leave 11, 8, 5 and 2; in the fifth the player
    // leaves 1 and the computer takes it.
    for (int round = 0; round < 5; ++round) {
        test_support::typeText(control(tavrine, "nbj"), "1");
        pressButton(tavrine, "Entree");
        pressButton(tavrine, "Entree");
    }
    // Encore is the button that leads on to the replay dialog, so seeing it is the sign that the
    // game is over. The callers press it next.
    ASSERT_TRUE(control(tavrine, "Encore")->isVisible()) << "the game did not end";
}

void playOneGame(QWidget* tavrine, const std::string& player) {
    // The name has to be in place before playToTheEnd, whose first click is Envoi.
    replaceText(tavrine, "Joueur", player);
    playToTheEnd(tavrine);
}

// A run of the program whose computer never draws.
class GameSessionTest : public testing::Test {
  protected:
    // A fatal failure here makes GoogleTest skip the test body, so the tests may count on a first
    // main window that exists. It must also be active, because the tests send it keys and move the
    // focus in it.
    void SetUp() override {
        session.start();
        ASSERT_NE(session.tavrine(), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(session.tavrine()));
    }

    // Plays the current main window's game to its end and clicks "Suite ou FIN".
    replay_dialog::Rejouer* finishOneGame(const std::string& player) {
        // QPointer turns null when its object is destroyed, which lets the check below tell a
        // deleted window from a live one without touching freed memory.
        QPointer<main_window::Tavrine> tavrine = session.tavrine();
        EXPECT_NE(tavrine, nullptr);
        // ASSERT_* cannot be used in a function that returns a value, hence EXPECT followed by an
        // explicit return. Callers check the result for null.
        if (!tavrine) return nullptr;
        playOneGame(tavrine, player);
        pressButton(tavrine, "Encore");
        // The old window may still exist at this point, its deletion waiting in the event queue,
        // so this counts windows on screen. The count of living windows comes after the deferred
        // deletes have run.
        EXPECT_LE(mainWindows(true), 1);
        test_support::processDeferredDeletes();
        EXPECT_TRUE(tavrine.isNull()) << "the main window of the game over was not unloaded";
        EXPECT_EQ(mainWindows(false), 0);
        return session.rejouer();
    }

    // Declared before the session, which is built from both: members are constructed in this order
    // and destroyed in reverse, so the generator and the beep outlive the session.
    ScriptedRandom random;
    test_support::CountedBeep beep;
    GameSession session{random, beep};
};

using ReplayDialog = GameSessionTest;

TEST_F(ReplayDialog, AfterSuiteOuFinIsTheOnlyWindowShownAsDesigned) {
    replay_dialog::Rejouer* dialog = finishOneGame("Zoé");
    ASSERT_NE(dialog, nullptr);
    // Comparing the whole list, and not just looking for the dialog in it, also fails if any other
    // window is still shown.
    EXPECT_EQ(test_support::shownWindows(), std::vector<QWidget*>{dialog});
    EXPECT_EQ(dialog->objectName().toStdString(), "Rejouer");
    EXPECT_EQ(dialog->windowTitle().toStdString(), "     Rejouer une partie ");
    EXPECT_EQ(shownText(dialog, "nj"), "Zoé");
    EXPECT_EQ(dialog->geometry(), QRect(170, 357, 259, 182));

    struct Placement {
        const char* name;
        QRect rect;
        std::string text;
    };
    for (const Placement& p :
         {Placement{"oui", {48, 96, 57, 41}, "OUI"}, Placement{"non", {144, 96, 57, 41}, "NON"},
          Placement{"Label1", {8, 144, 249, 33}, "Jeu des allumettes"},
          Placement{"nj", {0, 8, 257, 33}, "Zoé"},
          Placement{"Label2", {0, 48, 257, 41}, "Veux-tu rejouer ?"}}) {
        QWidget* c = control(dialog, p.name);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->geometry(), p.rect) << p.name;
        EXPECT_TRUE(c->isVisible()) << p.name;
        EXPECT_EQ(shownText(dialog, p.name), p.text) << p.name;
    }

    // Between the controls, what the player sees is the pink of the window.
    const QImage seen = dialog->grab().toImage();
    // The three points lie clear of the rectangles above: x 20 is left of OUI, which starts at 48;
    // x 230 is right of NON, which ends at 200; y 2 is above nj, which starts at 8. A control that
    // grew or moved over one of them would change the pixel.
    for (const QPoint blank : {QPoint(20, 120), QPoint(230, 120), QPoint(128, 2)})
        EXPECT_EQ(seen.pixelColor(blank), QColor(255, 192, 192)) << blank.x() << "," << blank.y();

    const QList<QSize> sizes = dialog->windowIcon().availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));

    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    // Checks the focus first and presses Tab afterwards, so the first entry is where the focus
    // stands when the dialog opens. The repeated "oui" proves that the tab order wraps round after
    // nj.
    for (const char* expected : {"oui", "non", "nj", "oui"}) {
        EXPECT_EQ(QApplication::focusWidget(), control(dialog, expected)) << "expected " << expected;
        // The key goes to the window and not to a given control, so Qt itself passes it to
        // whichever control has the focus.
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Tab);
    }
}

// The dialog as it is loaded, shown on its own.
class RejouerLayout : public testing::Test {
  protected:
    void SetUp() override {
        // No session here: the dialog stands alone, and the callback that would receive a name
        // ignores it.
        dialog_ = new replay_dialog::Rejouer([](const std::string&) {});
        dialog_->showForm();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog_));
    }

    // GoogleTest calls TearDown even when an ASSERT in SetUp failed, so the dialog is freed on
    // that path too. The pointer starts out null, and deleting null does nothing.
    void TearDown() override { delete dialog_; }

    replay_dialog::Rejouer* dialog_ = nullptr;
};

// Each row of the table runs as a test of its own, on a newly built dialog, so one row cannot
// affect the next.
class RejouerFonts : public RejouerLayout, public testing::WithParamInterface<test_support::FontRow> {};

TEST_P(RejouerFonts, AsksForItsBoldFaceAtItsSize) {
    test_support::expectFont(dialog_, GetParam());
}

// Font weights as numbers, equal to QFont::Bold and QFont::Black in Qt 6.
constexpr int bold = 700, black = 900;

INSTANTIATE_TEST_SUITE_P(Table, RejouerFonts,
                         testing::Values(test_support::FontRow{"oui", "Arial Black", 19, black},
                                         test_support::FontRow{"non", "Arial Black", 19, black},
                                         test_support::FontRow{"Label1", "Script MT Bold", 24, bold},
                                         test_support::FontRow{"nj", "Times New Roman", 21, bold},
                                         test_support::FontRow{"Label2", "Script MT Bold", 32, bold}),
                         test_support::caseName<test_support::FontRow>);

class RejouerColours : public RejouerLayout, public testing::WithParamInterface<test_support::ColourRow> {};

TEST_P(RejouerColours, PaintsItsColour) {
    test_support::expectColour(dialog_, GetParam());
}

// The same pink as the window's background. The labels are checked through the Window and
// WindowText roles, while nj is a line edit and paints with Base and Text.
constexpr QRgb pink = qRgb(255, 192, 192), darkBlue = qRgb(0, 0, 192);

// OUI keeps the system's colours.
INSTANTIATE_TEST_SUITE_P(
    Table, RejouerColours,
    testing::Values(test_support::ColourRow{"non", "Button", QPalette::Button, qRgb(0, 0, 255)},
                    test_support::ColourRow{"non", "ButtonText", QPalette::ButtonText, qRgb(255, 255, 255)},
                    test_support::ColourRow{"Label1", "WindowText", QPalette::WindowText, qRgb(255, 0, 0)},
                    test_support::ColourRow{"Label1", "Window", QPalette::Window, pink},
                    test_support::ColourRow{"nj", "Text", QPalette::Text, darkBlue},
                    test_support::ColourRow{"nj", "Base", QPalette::Base, pink},
                    test_support::ColourRow{"Label2", "WindowText", QPalette::WindowText, darkBlue},
                    test_support::ColourRow{"Label2", "Window", QPalette::Window, pink}),
    test_support::colourCaseName);

TEST_F(ReplayDialog, OuiOpensAFreshMainWindowWithTheNameFromTheDialog) {
    // The guarded pointer matters after OUI: the dialog must be hidden but still alive, and the
    // checks below rely on telling the two apart.
    QPointer<replay_dialog::Rejouer> dialog = finishOneGame("Zoé");
    ASSERT_NE(dialog, nullptr);
    replaceText(dialog, "nj", "Léa");
    pressButton(dialog, "oui");
    test_support::processDeferredDeletes();

    main_window::Tavrine* fresh = session.tavrine();
    ASSERT_NE(fresh, nullptr);
    ASSERT_FALSE(dialog.isNull());
    EXPECT_EQ(session.rejouer(), dialog.data());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(test_support::shownWindows(), std::vector<QWidget*>{fresh});
    // An exact set, so a control that should appear later in the game, such as toi or Entree,
    // fails the test if it already shows before Envoi.
    EXPECT_EQ(test_support::shownControls(fresh),
              (std::set<std::string>{"identite", "Joueur", "Envoi", "Compteur", "Label1"}));
    EXPECT_EQ(shownText(fresh, "Joueur"), "Léa");
    EXPECT_EQ(shownText(fresh, "Compteur"), "");

    // The new window must also be playable: Envoi deals a full 14 again, with the leading space
    // the counter is shown with, and the name typed in the dialog reaches the prompt.
    pressButton(fresh, "Envoi");
    EXPECT_EQ(shownText(fresh, "Compteur"), " 14");
    EXPECT_EQ(shownText(fresh, "Choix"), "Léa, choisis qui commence à jouer >>>");
    EXPECT_TRUE(control(fresh, "toi")->isVisible());
}

// The longest name the player can enter is handed whole to the dialog, and from it to the next game.
TEST_F(ReplayDialog, HandsOnTheLongestNameWhole) {
    // Whole copies are added until the limit is reached or passed, then the excess is cut, so the
    // length is exact whatever the limit. With a limit of 10, four copies give 12 letters and two
    // are cut.
    QString letters;
    while (letters.size() < toolkit::TextBox::maxLength) letters += QStringLiteral("Zoé");
    letters.truncate(toolkit::TextBox::maxLength);
    auto* joueur = control<QLineEdit>(session.tavrine(), "Joueur");
    ASSERT_NE(joueur, nullptr);
    joueur->setFocus();
    QGuiApplication::clipboard()->setText(letters);
    // Pasting enters the whole name in one step. The check that follows makes sure the box took it
    // uncut, or the later comparisons would prove nothing about the longest name.
    QTest::keyClick(joueur, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(joueur->text(), letters);
    // Not playOneGame, which would type another name over the pasted one.
    playToTheEnd(session.tavrine());
    pressButton(session.tavrine(), "Encore");
    test_support::processDeferredDeletes();
    QPointer<replay_dialog::Rejouer> dialog = session.rejouer();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(shownText(dialog, "nj"), letters.toStdString());
    pressButton(dialog, "oui");
    test_support::processDeferredDeletes();
    ASSERT_NE(session.tavrine(), nullptr);
    EXPECT_EQ(shownText(session.tavrine(), "Joueur"), letters.toStdString());
}

TEST_F(ReplayDialog, ThreeGamesInARowShareOneDialogThatShowsEachName) {
    QPointer<replay_dialog::Rejouer> dialog = finishOneGame("Zoé");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(shownText(dialog, "nj"), "Zoé");
    pressButton(dialog, "oui");
    test_support::processDeferredDeletes();
    EXPECT_EQ(mainWindows(false), 1);
    EXPECT_EQ(shownText(session.tavrine(), "Joueur"), "Zoé");

    // The second player changes the name in the main window, the third one in the dialog.
    EXPECT_EQ(finishOneGame("Léa"), dialog.data());
    EXPECT_EQ(shownText(dialog, "nj"), "Léa");
    replaceText(dialog, "nj", "Max");
    pressButton(dialog, "oui");
    test_support::processDeferredDeletes();
    EXPECT_EQ(mainWindows(false), 1);
    ASSERT_NE(session.tavrine(), nullptr);
    EXPECT_EQ(shownText(session.tavrine(), "Joueur"), "Max");

    // The third game is played without finishOneGame, because the name kept in the window's game
    // has to be read between the last move and the click on Encore that unloads the window.
    QPointer<main_window::Tavrine> third = session.tavrine();
    playOneGame(third, "Max");
    EXPECT_EQ(third->partie().nom, "Max");
    pressButton(third, "Encore");
    test_support::processDeferredDeletes();
    EXPECT_TRUE(third.isNull());
    EXPECT_EQ(session.rejouer(), dialog.data());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(shownText(dialog, "nj"), "Max");
    EXPECT_EQ(test_support::shownWindows(), std::vector<QWidget*>{dialog.data()});
}

// ---- What ends the program, inside the real event loop ----

// Runs the steps one after another inside the application's event loop, a few milliseconds apart so
// that a loop told to end does not go on to the next step. Returns how many steps ran.
std::size_t runSteps(const std::vector<std::function<void()>>& steps, int& code) {
    QObject context;  // takes the pending steps with it if the loop ended early
    std::size_t done = 0;
    // Queues one step at a time: each timer runs its step and then calls this again for the next.
    // Everything is captured by reference, which holds because runEventLoop returns only when the
    // loop is over, while these locals are still alive.
    std::function<void()> next = [&] {
        if (done == steps.size()) return;
        QTimer::singleShot(20, &context, [&] {
            steps[done]();
            // Counted after the step returns, so a step that asks the loop to end is still
            // counted. The callers compare this number with the steps they gave to see where the
            // loop stopped.
            ++done;
            next();
        });
    };
    code = test_support::runEventLoop(next);
    return done;
}

// ---- Bursts: clicks and keys a millisecond apart, as the window system queues them ----

enum class Burst { twoClicks, threeClicks, twoSpaces };

// Sends the burst to the button through its window, every event as if queued before the first was
// handled.
void burstOn(QWidget* window, const char* name, Burst burst) {
    auto* button = control<QPushButton>(window, name);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible()) << name << " is hidden";
    if (burst == Burst::twoSpaces) {
        // Keys sent to the window go to the control that has the focus, so the button must have it
        // before the spaces are queued.
        button->setFocus();
        test_support::queuedKeys(window->windowHandle(), Qt::Key_Space, 2);
        return;
    }
    // The clicks are sent to the window, so the button's centre is converted to window
    // coordinates. What lies at that point when the later clicks arrive depends on what the first
    // one did.
    test_support::queuedClicks(window->windowHandle(), button->mapTo(window, button->rect().center()),
                               burst == Burst::threeClicks ? 3 : 2);
}

struct BurstCase {
    const char* name;
    Burst burst;
    // GoogleTest finds this by argument-dependent lookup and prints the case's name where it would
    // otherwise dump the bytes of the struct.
    friend void PrintTo(const BurstCase& c, std::ostream* os) { *os << c.name; }
};

class ReplayBursts : public GameSessionTest, public testing::WithParamInterface<BurstCase> {};

// The dialog alone after "Suite ou FIN", one main window after OUI, game after game.
TEST_P(ReplayBursts, OnSuiteOuFinThenOuiLeaveOneWindowOfEachStep) {
    // The second pass starts in the main window that OUI opened in the first, so the burst is
    // tried on a first game and on a later one, with the dialog reused in between.
    for (const std::string player : {"Zoé", "Léa"}) {
        SCOPED_TRACE(player);
        QPointer<main_window::Tavrine> game = session.tavrine();
        ASSERT_NE(game, nullptr);
        playOneGame(game, player);
        burstOn(game, "Encore", GetParam().burst);
        test_support::processDeferredDeletes();
        // Hidden windows count as well. The assertion is fatal because the rest of the pass
        // assumes that the dialog is all that is left.
        ASSERT_EQ(mainWindows(false), 0) << "a main window is left after \"Suite ou FIN\"";
        QPointer<replay_dialog::Rejouer> dialog = session.rejouer();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(test_support::shownWindows(), std::vector<QWidget*>{dialog.data()});
        EXPECT_EQ(shownText(dialog, "nj"), player);

        burstOn(dialog, "oui", GetParam().burst);
        test_support::processDeferredDeletes();
        // Exactly one: the first click opens the next game, and the rest of the burst must not
        // open a second.
        ASSERT_EQ(mainWindows(false), 1) << "OUI opened more than one game";
        ASSERT_FALSE(dialog.isNull());
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(test_support::shownWindows(), std::vector<QWidget*>{session.tavrine()});
        EXPECT_EQ(shownText(session.tavrine(), "Joueur"), player);
    }
}

// NON ends the program once, and nothing else runs after it.
TEST_P(ReplayBursts, OnNonEndTheProgram) {
    // The dialog does not exist when this list is built. The second step asks the session for it
    // when it runs, after the first step has finished the game.
    std::vector<std::function<void()>> steps{[this] { ASSERT_NE(finishOneGame("Zoé"), nullptr); },
                                             [this] { burstOn(session.rejouer(), "non", GetParam().burst); }};
    // Starts at a value other than 0, so the check below passes only if the loop really gave back
    // 0.
    int code = -1;
    EXPECT_EQ(runSteps(steps, code), steps.size());
    EXPECT_EQ(code, 0);
    EXPECT_EQ(mainWindows(false), 0);
    EXPECT_TRUE(test_support::shownWindows().empty());
}

INSTANTIATE_TEST_SUITE_P(Gestures, ReplayBursts,
                         testing::Values(BurstCase{"two_clicks", Burst::twoClicks},
                                         BurstCase{"three_clicks", Burst::threeClicks},
                                         BurstCase{"two_spaces", Burst::twoSpaces}),
                         test_support::caseName<BurstCase>);

// The close box of the dialog, clicked as OUI was: the dialog stays loaded for the next game.
TEST_F(GameSessionTest, ALateCloseBoxOfTheDialogLeavesItLoaded) {
    QPointer<replay_dialog::Rejouer> dialog = finishOneGame("Zoé");
    ASSERT_NE(dialog, nullptr);
    pressButton(dialog, "oui");
    QCloseEvent close;
    // Sent straight to the window of the dialog that OUI has just hidden, so the close arrives
    // after the click has been handled. Playing another game then shows that the session still
    // uses this dialog.
    QCoreApplication::sendEvent(dialog->windowHandle(), &close);
    test_support::processDeferredDeletes();
    ASSERT_FALSE(dialog.isNull());
    EXPECT_TRUE(dialog->loaded());
    EXPECT_EQ(finishOneGame("Léa"), dialog.data());
    EXPECT_EQ(shownText(dialog, "nj"), "Léa");
}

using Step = std::function<void(GameSession&)>;

struct EndCase {
    std::string name;
    std::vector<Step> afterTheGame;  // each its own event, after the first game and "Suite ou FIN"
    // Comes last and has a default, so a case in the table writes it only when it is false.
    bool playsAGameFirst = true;     // false: the steps start in the first main window
    friend void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }
};

class ReplayProgramEnd : public GameSessionTest, public testing::WithParamInterface<EndCase> {};

TEST_P(ReplayProgramEnd, EndsTheEventLoopAfterTheLastStepOnly) {
    std::vector<std::function<void()>> steps;
    if (GetParam().playsAGameFirst) steps.push_back([this] { ASSERT_NE(finishOneGame("Zoé"), nullptr); });
    // The step is copied into its lambda, which runs later, inside the event loop.
    for (const Step& step : GetParam().afterTheGame) steps.push_back([this, step] { step(session); });
    int code = -1;
    // A smaller count means an earlier step had already ended the loop. Together with the exit
    // code and the empty screen, it pins the end to the last step.
    EXPECT_EQ(runSteps(steps, code), steps.size()) << "the event loop ended before the last step";
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(test_support::shownWindows().empty()) << "a window is still on screen";
}

// Ctrl+Q, as a person presses it in the window that has the keyboard.
void pressCtrlQ(QWidget* window) {
    ASSERT_NE(window, nullptr);
    // A window opened by the step before may not be active yet, and the shortcut is meant for the
    // window that has the keyboard.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    test_support::pressKey(window, Qt::Key_Q, Qt::ControlModifier);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ReplayProgramEnd,
    testing::Values(
        EndCase{"non", {[](GameSession& s) { pressButton(s.rejouer(), "non"); }}},
        EndCase{"dialog_close_box", {[](GameSession& s) { s.rejouer()->close(); }}},
        EndCase{"later_main_window_closed",
                {[](GameSession& s) { pressButton(s.rejouer(), "oui"); },
                 [](GameSession& s) {
                     // The window is fetched from the session again in each step, since OUI has
                     // replaced the one of the first game. At this point the dialog is loaded but
                     // hidden, so closing the one visible window must be enough to end the
                     // program.
                     ASSERT_NE(s.tavrine(), nullptr);
                     EXPECT_TRUE(s.tavrine()->isVisible());
                     EXPECT_FALSE(s.rejouer()->isVisible());
                     s.tavrine()->close();
                 }}},
        EndCase{"ctrl_q_in_the_first_main_window", {[](GameSession& s) { pressCtrlQ(s.tavrine()); }}, false},
        EndCase{"ctrl_q_in_a_game_under_way",
                {[](GameSession& s) {
                     replaceText(s.tavrine(), "Joueur", "Zoé");
                     pressButton(s.tavrine(), "Envoi");
                     pressButton(s.tavrine(), "toi");
                 },
                 [](GameSession& s) { pressCtrlQ(s.tavrine()); }},
                false},
        EndCase{"ctrl_q_in_the_replay_dialog", {[](GameSession& s) { pressCtrlQ(s.rejouer()); }}},
        EndCase{"ctrl_q_in_a_later_main_window",
                {[](GameSession& s) { pressButton(s.rejouer(), "oui"); },
                 [](GameSession& s) { pressCtrlQ(s.tavrine()); }}},
        // Pressed a moment after the click that hid the window, the key still reaches that window.
        EndCase{"ctrl_q_queued_for_the_dialog_that_oui_hid", {[](GameSession& s) {
                    pressButton(s.rejouer(), "oui");
                    // Queued in the same step as the click, so the key is handled after OUI has
                    // hidden the dialog, and not as part of the click.
                    test_support::queuedKeys(s.rejouer()->windowHandle(), Qt::Key_Q, 1, Qt::ControlModifier);
                }}},
        EndCase{"ctrl_q_queued_for_the_main_window_that_suite_ou_fin_unloaded",
                {[](GameSession& s) { playOneGame(s.tavrine(), "Zoé"); },
                 [](GameSession& s) {
                     QPointer<main_window::Tavrine> over = s.tavrine();
                     pressButton(over, "Encore");
                     // Encore leaves the deletion to the event loop, so within this step the
                     // window still exists and its handle can take the key. The game is played by
                     // the steps themselves here, because finishOneGame would already have pressed
                     // Encore and run the deletion.
                     ASSERT_FALSE(over.isNull());
                     test_support::queuedKeys(over->windowHandle(), Qt::Key_Q, 1, Qt::ControlModifier);
                 }},
                false}),
    test_support::caseName<EndCase>);

// While a message box waits for its OK, Ctrl+Q in it closes it and ends the program once the box's loop
// has returned: the handler behind the box finishes on its window, which is destroyed only after it.
struct BoxCase {
    std::string name;
    QString title;
    std::function<void(GameSession&)> open;  // opens the box, and returns once it is closed
    friend void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }
};

class CtrlQInAMessageBox : public GameSessionTest, public testing::WithParamInterface<BoxCase> {};

TEST_P(CtrlQInAMessageBox, ClosesItAndEndsTheProgram) {
    QString seen;
    // Inside the box's own modal loop, as a person's keys come.
    std::function<void()> whileOpen = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Tries again every 5 ms until a message box is the active modal widget, as the box may
        // not be up when the first timer fires.
        if (!box) return QTimer::singleShot(5, whileOpen);
        // Read before the key is pressed, because the box closes on it.
        seen = box->windowTitle();
        test_support::pressKey(box, Qt::Key_Q, Qt::ControlModifier);
    };
    std::vector<std::function<void()>> steps{[&] {
                                                 // Armed before the box is opened: open does not
                                                 // return until the box is closed, so the key can
                                                 // come only from a timer that fires inside the box's
                                                 // own loop.
                                                 QTimer::singleShot(0, whileOpen);
                                                 GetParam().open(session);
                                             },
                                             [] { ADD_FAILURE() << "the program went on after Ctrl+Q"; }};
    int code = -1;
    // The first step counts because open returned once the box had closed. The second must never
    // start, which shows that Ctrl+Q ended the program's loop and not just the box's.
    EXPECT_EQ(runSteps(steps, code), 1u);
    EXPECT_EQ(seen, GetParam().title);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the box is still open";
    EXPECT_TRUE(test_support::shownWindows().empty()) << "a window is still on screen";
}

INSTANTIATE_TEST_SUITE_P(Boxes, CtrlQInAMessageBox,
                         testing::Values(BoxCase{"refusal", QStringLiteral("Erreur"),
                                                 [](GameSession& s) {
                                                     replaceText(s.tavrine(), "Joueur", "Zoé");
                                                     pressButton(s.tavrine(), "Envoi");
                                                     pressButton(s.tavrine(), "toi");
                                                     // A player may take 1 or 2, so 3 is refused and the
                                                     // handler behind Entree opens the box.
                                                     test_support::typeText(control(s.tavrine(), "nbj"), "3");
                                                     pressButton(s.tavrine(), "Entree");
                                                 }},
                                         BoxCase{"about", QStringLiteral("À propos du jeu des allumettes"),
                                                 [](GameSession& s) {
                                                     test_support::pressKey(s.tavrine(), Qt::Key_F1);
                                                 }}),
                         test_support::caseName<BoxCase>);

}  // namespace
