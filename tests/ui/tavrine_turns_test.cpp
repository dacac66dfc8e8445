// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window played through its real controls: set-up, every kind of turn, and the end of a game.

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "main_window/tavrine.h"
#include "support/game.h"
#include "support/ui.h"
#include "toolkit/controls.h"

namespace {

using test_support::caseName;
using test_support::control;
using test_support::ScriptedRandom;
using Names = std::set<std::string>;

// Plays the match-taking game through its real window and checks which controls show, what they
// read, where the keyboard is, how often the beep sounds and how many random numbers are drawn. A
// MainWindow helper owns the window together with a scripted random source and a counted beep, and
// turns the steps of a test into typed keys and button presses. Parameter structs describe game
// states: a test builds a window, brings it to the state with start and play or with a reach
// function, then compares. The constants and turn lists are shared by the suites and built from
// one another, so their order of definition matters. Helpers use fatal assertions that leave only
// the helper itself, so a test that must stop there asks HasFatalFailure.
const std::string rules =
    ", il y a 14 allumettes posées sur la table et chaque joueur doit enlever à tour de rôle 1 ou 2 "
    "allumettes "
    "(sauf à la fin), jusqu'à ce qu'il n'en reste plus. Celui qui enlève la dernière allumette a gagné ! NB "
    "- "
    "Lorsqu'il ne reste plus que 2 allumettes, il est interdit de les enlever toutes les deux à la fois.";
// The prompts begin with a comma because the tests put the player's name directly before them:
// "Zoé" gives "Zoé, choisis qui commence...", and an empty name leaves a text that starts with the
// comma.
const std::string chooseWhoStarts = ", choisis qui commence à jouer >>>";
const std::string playerPrompt = ", combien d'allumette(s) enlèves-tu ? >>>";
const std::string computerPrompt = ", clique sur le bouton pour faire jouer l'ordinateur >>>";
const std::string playerCaption = "Clique ici pour confirmer ton nombre !";
const std::string computerCaption = "Clique ici pour que l'ordinateur joue";
const std::string noneLeft = "Il ne reste plus aucune allumette !!!";
// Unlike the sentence for an ordinary move of the computer, this one has no leading space; the
// comparisons are exact, so the difference counts.
const std::string computerTookLast = "Moi, l'ordinateur, j'ai enlevé la dernière allumette !";
const std::string computerWon = "Euréka, moi l'ordinateur, j'ai gagné !";

std::string alName(int number) {
    return "Al" + std::to_string(number);
}

// Al1 up to the given number: 12 gives Al1 to Al12, and 0 gives the empty set, which is what the
// end of a game expects. Comparing with it also fixes which matches go first, the ones with the
// highest numbers.
Names matchesUpTo(int count) {
    Names names;
    for (int i = 1; i <= count; ++i) names.insert(alName(i));
    return names;
}

// A name present in several pieces is kept once, and the set orders the names itself, so neither
// the order of the pieces nor an overlap changes a comparison.
Names unionOf(std::initializer_list<Names> pieces) {
    Names all;
    for (const Names& piece : pieces) all.insert(piece.begin(), piece.end());
    return all;
}

// The universe of the visibility checks and of snapshot: 18 named controls and the 14 matches. A
// control of the window that is not listed here can appear or vanish without a test noticing. It
// is built while the program starts, and definitions of one source file are initialised from top
// to bottom, so it has to stay above the sets and functions' data derived from it.
const Names allControls =
    unionOf({{"identite", "Joueur", "Envoi", "Accueil", "Compteur", "Label1", "Picture1", "Picture2", "Choix",
              "toi", "PC", "nbj", "Entree", "Reste", "ou", "jeuordi", "Victoire", "Encore"},
             matchesUpTo(14)});
// What stays up once a game has started.
const Names inPlay = {"identite", "Joueur", "Compteur", "Label1", "Accueil", "Picture1", "Picture2", "Choix"};

// The text expected in Reste for a count. There are two spaces before the number, and the plural
// begins at 3: 12 gives "12 allumettes !", while 2 and 1 give "allumette !". Zero has a sentence
// of its own and must be handled before the general form.
std::string expectedReste(int k) {
    if (k == 0) return noneLeft;
    return "Il ne reste plus que  " + std::to_string(k) + (k > 2 ? " allumettes !" : " allumette !");
}

// One click of the game: the player's entry typed then Entree, or Entree alone for the computer.
struct Turn {
    // True when Entree is pressed for the computer; play then types nothing and does not look at
    // entry.
    bool computer;
    // The keys as typed, not a number, so that a test can compare them with the text of nbj and
    // write them into an expected sentence.
    std::string entry;
};
// A turn of the player: J("2") is typing 2 and pressing Entree. O below is a turn of the computer,
// so {J("1"), O} reads as one full round.
Turn J(std::string entry) {
    return {false, std::move(entry)};
}
// Copied into the move lists below while the program starts, so it must stay defined before them.
const Turn O{true, {}};

// A main window on screen, its computer drawing the numbers it is given.
class MainWindow {
  public:
    // The draws are handed out to the computer in the given order, and with none given a test
    // expects the game to need none. The wait for activation uses EXPECT because a fatal assertion
    // returns from the function, which a constructor does not allow; a window that never becomes
    // active therefore reports a failure but the test goes on.
    explicit MainWindow(std::vector<float> draws = {}) : random(std::move(draws)), tavrine(random, beep) {
        tavrine.showForm();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&tavrine));
    }

    QWidget* form() { return &tavrine; }

    std::string shows(const std::string& name) { return test_support::shownText(form(), name.c_str()); }

    // The names of the given set whose control is on screen. A name that the window does not have
    // is left out just like a hidden control, so a missing control appears as a difference in the
    // compared sets. isVisible is also false when a parent is hidden, so this is what a person
    // could see and not just the control's own flag.
    Names shown(const Names& among = allControls) {
        Names seen;
        for (const std::string& name : among) {
            QWidget* c = control(form(), name.c_str());
            if (c && c->isVisible()) seen.insert(name);
        }
        return seen;
    }

    // The control the window's keys go to; the application's too while the window is the active one.
    // (Offscreen, nothing gives the window back its activation when a message box closes.)
    bool hasKeyboard(const char* name) {
        QWidget* c = control(form(), name);
        return tavrine.focusWidget() == c && (!tavrine.isActiveWindow() || QApplication::focusWidget() == c);
    }

    void press(const char* button) { test_support::pressButton(form(), button); }

    // Keys go wherever the window sends them: to the control that has its keyboard.
    void type(const std::string& keys) {
        test_support::typeText(tavrine.windowHandle(), QString::fromStdString(keys));
    }

    // Sends the keys to Joueur itself, whatever has the keyboard, and adds to what is already
    // there: "Zoé" then "Max" leaves "ZoéMax".
    void typeName(const std::string& name) {
        test_support::typeText(control<QLineEdit>(form(), "Joueur"), QString::fromStdString(name));
    }

    // Brings a new window to the first turn. The order is fixed: the buttons toi and PC are not on
    // screen until Envoi has been pressed, and the name is taken at that press. The last argument
    // is the name of the button for whoever begins.
    void start(const std::string& name, const char* first) {
        typeName(name);
        press("Envoi");
        press(first);
    }

    // An accepted move: no message box may come up.
    void play(const Turn& turn) {
        // The entry is typed through the window and not into nbj directly, so this also proves
        // that the keyboard was in nbj when the turn began. Fatal assertions here leave play only;
        // the caller has to look at HasFatalFailure before relying on the move.
        if (!turn.computer) {
            ASSERT_TRUE(control(form(), "nbj")->isVisible()) << "nbj is hidden";
            type(turn.entry);
            // Exact equality also requires nbj to have been empty before. After a move of the
            // player it still holds the entry, and the computer's move empties it, so two turns of
            // the player in a row would fail here with "11" instead of "1".
            ASSERT_EQ(shows("nbj"), turn.entry) << "the keys typed did not reach nbj";
        }
        // Alive until the end of the function, so it covers the press and what the press sets off.
        test_support::FailOnMessageBox noBox;
        press("Entree");
    }

    void play(const std::vector<Turn>& turns) {
        for (const Turn& turn : turns) {
            play(turn);
            // Stops at the first failed move: the later ones would be played from a count the list
            // was not written for and would only add misleading failures.
            if (testing::Test::HasFatalFailure()) return;
        }
    }

    // Members are initialised in the order they are declared. The window receives the random
    // source and the beep in its constructor, so both must stand before it; they are also
    // destroyed after it.
    ScriptedRandom random;
    test_support::CountedBeep beep;
    main_window::Tavrine tavrine;
};

// Moves that reach a given count with the player to move (TOI: the computer never draws).
const std::vector<Turn> toTwoLeftPlayerToMove = {J("1"), O, J("1"), O, J("1"), O, J("1"), O};
// With "L'ordinateur" first and every draw below one half, the computer takes 1 each time it draws.
const std::vector<float> fourLowDraws = {0.0f, 0.0f, 0.0f, 0.0f};
// From 14, with four low draws: the computer leaves 13, the player 11, then 10 and 8, 7 and 5, 4
// and 2, and the computer's last move leaves 1. That is five moves of the computer for four draws,
// because with 2 left only one match may be taken and nothing has to be drawn. It goes with
// fourLowDraws; other draws would lead to other counts.
const std::vector<Turn> toOneLeftPlayerToMove = {O, J("2"), O, J("2"), O, J("2"), O, J("2"), O};

// ---- Set-up: the four states before the first move, control by control ----

struct StartState {
    std::string name;
    // Run on a freshly shown window. It may contain fatal assertions, which end only the function,
    // so the test looks at HasFatalFailure after calling it.
    std::function<void(MainWindow&)> reach;
    // The complete set of visible controls, compared for equality: a control too many fails as
    // well as one missing.
    Names shown;
    // Control name and exact text. Controls that are not listed are checked for visibility only.
    std::vector<std::pair<std::string, std::string>> texts;
    const char* keyboard;  // the control that must have the keyboard, or nullptr
    // True once someone has been chosen to start: jeuordi then sits at a fixed place and width and
    // keeps only its original height.
    bool jeuordiMoved;
    friend void PrintTo(const StartState& c, std::ostream* os) { *os << c.name; }
};

class TavrineStart : public testing::TestWithParam<StartState> {};

TEST_P(TavrineStart, ShowsExactlyTheseControlsWithTheseTexts) {
    const StartState& state = GetParam();
    MainWindow window;
    // Read before the state is reached, since the height in particular is compared with what the
    // window had when it came up.
    const QRect jeuordiBefore = control(window.form(), "jeuordi")->geometry();
    state.reach(window);
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_EQ(window.shown(), state.shown);
    for (const auto& [name, text] : state.texts) EXPECT_EQ(window.shows(name), text) << name;
    if (state.keyboard) {
        EXPECT_TRUE(window.hasKeyboard(state.keyboard)) << state.keyboard << " does not have the keyboard";
        // Typing is the real proof that the keyboard is there. It changes the control's text, so
        // it has to come after the comparison of the texts.
        window.type("2");
        EXPECT_EQ(window.shows(state.keyboard), "2") << "keys typed went elsewhere";
    }
    const QRect jeuordi = control(window.form(), "jeuordi")->geometry();
    if (state.jeuordiMoved)
        EXPECT_EQ(jeuordi, QRect(8, 288, 569, jeuordiBefore.height()));
    else
        EXPECT_EQ(jeuordi, jeuordiBefore);
    // Reaching these states takes no number, not even when the computer is to start: its move
    // waits for a press on Entree.
    EXPECT_EQ(window.random.draws(), 0);
}

// The three choice controls toi, PC and ou come on top of what stays for the game, and all 14
// matches are laid out.
const Names afterValidation = unionOf({inPlay, matchesUpTo(14), {"toi", "PC", "ou"}});

// Four states along one path, which forks at the end. "loaded" is an untouched window, "validated"
// follows Envoi, and the last two follow toi and PC. Only with the player first is nbj on screen
// with the keyboard; with the computer first, Entree is shown alone with another caption.
INSTANTIATE_TEST_SUITE_P(States, TavrineStart,
                         testing::Values(StartState{"loaded",
                                                    [](MainWindow&) {},
                                                    {"identite", "Joueur", "Envoi", "Compteur", "Label1"},
                                                    {{"identite", "Bonjour, quel est ton nom ?"},
                                                     {"Joueur", ""},
                                                     {"Envoi", "Validation"},
                                                     {"Compteur", ""},
                                                     {"Label1", "TOTAL >"}},
                                                    nullptr,
                                                    false},
                                         StartState{"validated",
                                                    [](MainWindow& w) {
                                                        w.typeName("Zoé");
                                                        w.press("Envoi");
                                                    },
                                                    afterValidation,
                                                    {{"Joueur", "Zoé"},
                                                     {"Accueil", "Bonjour Zoé" + rules},
                                                     {"Compteur", " 14"},
                                                     {"Choix", "Zoé" + chooseWhoStarts},
                                                     {"toi", "TOI"},
                                                     {"PC", "L'ordinateur"},
                                                     {"nbj", ""}},
                                                    nullptr,
                                                    false},
                                         StartState{"player_first",
                                                    [](MainWindow& w) { w.start("Zoé", "toi"); },
                                                    unionOf({inPlay, matchesUpTo(14), {"nbj", "Entree"}}),
                                                    {{"Accueil", "Bonjour Zoé" + rules},
                                                     {"Compteur", " 14"},
                                                     {"Choix", "Zoé" + playerPrompt},
                                                     {"nbj", ""},
                                                     {"Entree", playerCaption}},
                                                    "nbj",
                                                    true},
                                         StartState{"computer_first",
                                                    [](MainWindow& w) { w.start("Zoé", "PC"); },
                                                    unionOf({inPlay, matchesUpTo(14), {"Entree"}}),
                                                    {{"Accueil", "Bonjour Zoé" + rules},
                                                     {"Compteur", " 14"},
                                                     {"Choix", "Zoé" + computerPrompt},
                                                     {"nbj", ""},
                                                     {"Entree", computerCaption}},
                                                    nullptr,
                                                    true}),
                         caseName<StartState>);

// ---- The name, used exactly as typed, and only as it was at "Validation" ----

struct NameCase {
    std::string name;
    // The name itself, as opposed to the name of the case. It is expected back character for
    // character, so the blanks of "  Zoé  " must survive and an empty name must be accepted.
    std::string player;
    friend void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }
};

class TavrineName : public testing::TestWithParam<NameCase> {
  protected:
    // Types the name, validates, then types more into Joueur: no later text may pick that up.
    static void validate(MainWindow& window, const std::string& name) {
        // For "Zoé", Joueur ends up reading "ZoéMax" while the other texts say "Zoé". If a later
        // text read Joueur again instead of the name kept at Envoi, the extra letters would show
        // in it.
        window.typeName(name);
        window.press("Envoi");
        window.typeName("Max");
        EXPECT_EQ(window.shows("Joueur"), name + "Max");
        EXPECT_EQ(window.shows("Accueil"), "Bonjour " + name + rules);
        EXPECT_EQ(window.shows("Choix"), name + chooseWhoStarts);
    }
};

TEST_P(TavrineName, EveryTextOfALostGameNamesThePlayerAsTyped) {
    const std::string& name = GetParam().player;
    MainWindow window;
    validate(window, name);
    window.press("toi");
    EXPECT_EQ(window.shows("Choix"), name + playerPrompt);
    // The first round is played move by move, because the sentence about the player's move and the
    // two prompts are replaced by the next move and have to be read in between.
    window.play(J("1"));
    EXPECT_EQ(window.shows("jeuordi"), name + ", tu viens d'enlever  1  allumette");
    EXPECT_EQ(window.shows("Choix"), name + computerPrompt);
    window.play(O);
    EXPECT_EQ(window.shows("Choix"), name + playerPrompt);
    // The first round left 11. These four leave 10 and 8, 7 and 5, 4 and 2, then 1 and 0, so the
    // computer takes the last match.
    window.play({J("1"), O, J("1"), O, J("1"), O, J("1"), O});
    EXPECT_EQ(window.shows("Choix"), "Hélas, " + name + " a été vaincu(e) par un ordinateur !");
    // The game's own record must hold the name as validated too, without the "Max" typed
    // afterwards.
    EXPECT_EQ(window.tavrine.partie().nom, name);
}

TEST_P(TavrineName, EveryTextOfAWonGameNamesThePlayerAsTyped) {
    const std::string& name = GetParam().player;
    // The low draws make the computer take 1 from 14, 11, 10 less the player's 2, and so on, which
    // lets the player who answers with 2 win. Without them the list of moves would not end with
    // one match left.
    MainWindow window(fourLowDraws);
    validate(window, name);
    window.press("PC");
    EXPECT_EQ(window.shows("Choix"), name + computerPrompt);
    window.play(toOneLeftPlayerToMove);
    EXPECT_EQ(window.shows("Choix"), name + playerPrompt);
    window.play(J("1"));
    EXPECT_EQ(window.shows("Choix"), "Moi, " + name + ", j'ai enlevé la dernière allumette !");
    EXPECT_EQ(window.shows("jeuordi"), "Félicitations " + name + ", tu m'as vaincu !");
    EXPECT_EQ(window.shows("Victoire"), "Euréka, moi " + name + ", j'ai gagné !");
}

// The empty and the padded name are the cases that trimming, or a refusal of an empty name, would
// break.
INSTANTIATE_TEST_SUITE_P(Names, TavrineName,
                         testing::Values(NameCase{"ordinary", "Zoé"}, NameCase{"empty", ""},
                                         NameCase{"blanks_around", "  Zoé  "}),
                         caseName<NameCase>);

// ---- A name longer than a line: every letter shows inside the multi-line boxes ----

// The letters of a multi-line box that lie inside it as it is scrolled now, from side to side and from
// top to bottom, by the lines the document laid out; as positions in the box's text.
std::set<int> lettersInside(QTextEdit& box) {
    // Filled with positions in the whole text, so that the results of several scroll positions can
    // be merged without counting a letter twice.
    std::set<int> inside;
    const QRect area = box.viewport()->rect();
    // Line positions are in document coordinates. Taking the scroll values away turns them into
    // viewport coordinates, the ones area uses.
    const QPointF scrolled(box.horizontalScrollBar()->value(), box.verticalScrollBar()->value());
    QTextDocument& document = *box.document();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QPointF at = document.documentLayout()->blockBoundingRect(block).topLeft() - scrolled;
        const QTextLayout& layout = *block.layout();
        // A paragraph wrapped by the box is one block with several lines, so the check has to go
        // down to the laid-out lines.
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            const QRectF rect = line.naturalTextRect().translated(at);
            // A line cut off at the top or bottom counts as out of sight. The 1 is needed because
            // QRect::bottom() is the last pixel row and not the edge: a viewport 100 high from 0
            // has bottom 99, and a line may end at 100.
            if (rect.top() < area.top() || rect.bottom() > area.bottom() + 1) continue;
            for (int p = line.textStart(); p < line.textStart() + line.textLength(); ++p) {
                // The letter's two edges, taken from the caret positions before and after it. Both
                // must be inside, with the same 1 on the right as for the bottom. This relies on
                // text that runs from left to right.
                const double left = at.x() + line.cursorToX(p), right = at.x() + line.cursorToX(p + 1);
                // p counts from the start of the block, so the block's own position is added to
                // obtain a position in the whole text.
                if (left >= area.left() && right <= area.right() + 1) inside.insert(block.position() + p);
            }
        }
    }
    return inside;
}

struct LongNameCase {
    // Also the name of the box under test: the test looks the control up by it, so it cannot be
    // reworded like the names of other cases.
    std::string name;
    std::vector<float> draws;
    std::function<void(MainWindow&)> reach;
    // Else the box is too low for all the lines at its font, and the caret brings the lower ones up.
    bool allAtOnce;
    friend void PrintTo(const LongNameCase& c, std::ostream* os) { *os << c.name; }
};

class TavrineLongName : public testing::TestWithParam<LongNameCase> {};

TEST_P(TavrineLongName, ShowsEveryLetterInsideTheBox) {
    const LongNameCase& c = GetParam();
    std::string player;
    while (player.size() < 120) player += "Abcdefghijklmnopqrstuvwxyz";
    // The loop adds 26 letters at a time and stops at 130; the cut brings it to exactly 120. The
    // letters are plain ASCII, so bytes and positions in the box's text agree, and the test can
    // count 120 positions from the start of the name.
    player.resize(120);
    MainWindow window(c.draws);
    window.typeName(player);
    c.reach(window);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    auto* box = control<QTextEdit>(window.form(), c.name.c_str());
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isVisible());
    // The name stands in the middle of a sentence, so its positions in the box begin at this
    // offset. A negative result means the box does not hold the whole name, and the counts below
    // would be meaningless.
    const int from = static_cast<int>(box->toPlainText().indexOf(QString::fromStdString(player)));
    ASSERT_GE(from, 0) << "the name is not in " << c.name;
    std::set<int> seen = lettersInside(*box);
    // Captures seen by reference: the second call counts again with the letters that scrolling has
    // brought in since.
    auto missing = [&] {
        int count = 0;
        for (int p = from; p < from + 120; ++p) count += seen.count(p) ? 0 : 1;
        return count;
    };
    // Checked before any key is sent, as the caret movements below may scroll the box.
    if (c.allAtOnce) {
        EXPECT_EQ(missing(), 0) << "letters of the name out of sight";
    }

    // Down, line after line, from the top: every letter comes inside the box.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
    // Twelve steps from the first line reach the thirteenth, which bounds the number of wrapped
    // lines this test can follow. Extra steps at the last line do no harm, because the letters
    // seen are only added to a set.
    for (int line = 0; line < 12; ++line) {
        QTest::keyClick(box, Qt::Key_Down);
        const std::set<int> now = lettersInside(*box);
        seen.insert(now.begin(), now.end());
    }
    EXPECT_EQ(missing(), 0) << "letters of the name never in sight";
}

// Accueil is filled by Envoi alone and must show the name at once. Victoire is written when the
// player wins, so that case plays the scripted game to its end first.
INSTANTIATE_TEST_SUITE_P(
    Boxes, TavrineLongName,
    testing::Values(LongNameCase{"Accueil", {}, [](MainWindow& w) { w.press("Envoi"); }, true},
                    LongNameCase{"Victoire", fourLowDraws,
                                 [](MainWindow& w) {
                                     w.press("Envoi");
                                     w.press("PC");
                                     w.play(toOneLeftPlayerToMove);
                                     w.play(J("1"));
                                 },
                                 false}),
    caseName<LongNameCase>);

// ---- The longest name the player can enter: every text the window writes holds it whole ----

struct LongestNameCase {
    std::string name;
    std::vector<float> draws;
    // The button that chooses who starts; it also decides which prompt is expected after it.
    const char* first;
    std::vector<Turn> game;
    // A function and not ready-made texts, because the name depends on the length limit and is
    // built inside the test. A plain function pointer accepts only lambdas that capture nothing.
    std::vector<std::pair<const char*, std::string>> (*endTexts)(const std::string& nom);
};

void PrintTo(const LongestNameCase& c, std::ostream* os) {
    *os << c.name;
}

class TavrineLongestName : public testing::TestWithParam<LongestNameCase> {};

TEST_P(TavrineLongestName, IsWrittenWholeIntoEveryText) {
    const LongestNameCase& c = GetParam();
    // Taken from the control's own constant, so the test follows if the limit changes.
    const int limit = toolkit::TextBox::maxLength;
    QString letters;
    while (letters.size() < limit) letters += QStringLiteral("Zoé");
    // The last repetition may go past the limit; cutting gives exactly that many characters. The
    // accented letter takes two bytes in UTF-8, so nom is longer in bytes than the limit and a
    // limit counted in bytes would cut it.
    letters.truncate(limit);
    const std::string nom = letters.toStdString();

    MainWindow window(c.draws);
    auto* joueur = control<QLineEdit>(window.form(), "Joueur");
    ASSERT_NE(joueur, nullptr);
    joueur->setFocus();
    // Replaces what the application's clipboard held. The same content serves for both pastes
    // below.
    QGuiApplication::clipboard()->setText(letters);
    QTest::keyClick(joueur, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(window.shows("Joueur"), nom) << "a paste of exactly the limit is taken whole";
    // The box is full now: one more letter and another paste must both leave the text as it was.
    window.typeName("x");
    QTest::keyClick(joueur, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(window.shows("Joueur"), nom) << "typing or pasting past the limit is refused";

    window.press("Envoi");
    EXPECT_EQ(window.shows("Accueil"), "Bonjour " + nom + rules);
    EXPECT_EQ(window.shows("Choix"), nom + chooseWhoStarts);
    window.press(c.first);
    // Converted to std::string first, since comparing two char pointers would compare addresses
    // and not the letters.
    EXPECT_EQ(window.shows("Choix"), nom + (std::string(c.first) == "toi" ? playerPrompt : computerPrompt));
    bool sentenceSeen = false;
    for (const Turn& turn : c.game) {
        window.play(turn);
        ASSERT_FALSE(testing::Test::HasFatalFailure());
        // The sentence about the player's move is checked once, at the first such move that does
        // not end the game. Encore reads as empty until the game is over; on a winning move
        // jeuordi holds the congratulations instead, so the expectation would not fit.
        if (!turn.computer && !sentenceSeen && window.shows("Encore").empty()) {
            sentenceSeen = true;
            EXPECT_EQ(window.shows("jeuordi"), nom + ", tu viens d'enlever  " + turn.entry + "  allumette" +
                                                   (turn.entry == "1" ? "" : "s"));
            EXPECT_EQ(window.shows("Choix"), nom + computerPrompt);
        }
    }
    // Guards the final texts: if the list of moves stopped short, they would fail with no hint of
    // the cause.
    ASSERT_TRUE(control(window.form(), "Encore")->isVisible()) << "the game did not end";
    for (const auto& [box, text] : c.endTexts(nom)) EXPECT_EQ(window.shows(box), text) << box;
}

// One ending for each winner, since the texts that carry the name differ. When the computer wins
// only Choix names the player, when the player wins all three texts do.
INSTANTIATE_TEST_SUITE_P(
    Endings, TavrineLongestName,
    testing::Values(LongestNameCase{"ComputerWins",
                                    {},
                                    "toi",
                                    {J("1"), O, J("1"), O, J("1"), O, J("1"), O, J("1"), O},
                                    [](const std::string& nom) {
                                        return std::vector<std::pair<const char*, std::string>>{
                                            {"Choix",
                                             "Hélas, " + nom + " a été vaincu(e) par un ordinateur !"},
                                            {"jeuordi", computerTookLast},
                                            {"Victoire", computerWon}};
                                    }},
                    LongestNameCase{"PlayerWins", fourLowDraws, "PC",
                                    [] {
                                        // Built by a lambda called on the spot: the shared list is
                                        // constant, so a copy is extended with the winning move.
                                        std::vector<Turn> game = toOneLeftPlayerToMove;
                                        game.push_back(J("1"));
                                        return game;
                                    }(),
                                    [](const std::string& nom) {
                                        return std::vector<std::pair<const char*, std::string>>{
                                            {"Choix",
                                             "Moi, " + nom + ", j'ai enlevé la dernière allumette !"},
                                            {"jeuordi", "Félicitations " + nom + ", tu m'as vaincu !"},
                                            {"Victoire", "Euréka, moi " + nom + ", j'ai gagné !"}};
                                    }}),
    caseName<LongestNameCase>);

// ---- A refused entry: the real message box, then the same turn again ----

struct RefusalCase {
    std::string name;
    std::vector<float> draws;
    const char* first;
    // Accepted moves played before the refused entry, so that the refusal is tried at a chosen
    // count; empty means at 14.
    std::vector<Turn> before;
    std::string entry;
    std::string title;
    std::string message;
    friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
};

// Two kinds of refusal with different titles and texts: nothing typed, and anything typed that the
// rules do not allow at this count.
const std::string videText = "Erreur, tu n'as donné aucun chiffre !";
const std::string tricheText = "Erreur, tu triches !\nRespecte les consignes données...";

// Everything the window shows, but nbj.
std::vector<std::string> snapshot(MainWindow& window) {
    // One line of text per control, hidden ones included, so a difference names the control in the
    // failure message. A line gives the name, shown or hidden, the text in brackets, then position
    // and size.
    std::vector<std::string> lines;
    for (const std::string& name : allControls) {
        // nbj is left out because the tests that compare snapshots type into it; they check it on
        // its own.
        if (name == "nbj") continue;
        QWidget* c = control(window.form(), name.c_str());
        const QRect g = c->geometry();
        lines.push_back(name + (c->isVisible() ? " shown " : " hidden ") + "[" + window.shows(name) + "] " +
                        std::to_string(g.x()) + "," + std::to_string(g.y()) + " " +
                        std::to_string(g.width()) + "x" + std::to_string(g.height()));
    }
    return lines;
}

class TavrineRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(TavrineRefusal, ShowsTheBoxThenAsksAgainWithNothingElseChanged) {
    const RefusalCase& c = GetParam();
    MainWindow window(c.draws);
    window.start("Zoé", c.first);
    window.play(c.before);
    ASSERT_FALSE(HasFatalFailure());
    // All of the state is recorded before the entry is typed: the window, the game's fields, the
    // numbers drawn and the beeps. The refusal must change none of them.
    const auto before = snapshot(window);
    const auto partieBefore = test_support::fields(window.tavrine.partie());
    const int draws = window.random.draws();
    const int beeps = window.beep.count();

    window.type(c.entry);
    // Starts with a text that no entry equals. With the empty entry, a callback that never ran
    // would otherwise leave "" and pass for a correct reading.
    std::string nbjWhileShown = "<box not seen>";
    {
        test_support::MessageBoxCloser closer;
        // Runs while the box is still open, the only moment when the refused entry can be told
        // apart from the cleared one. It must be set before the press, which opens the box.
        closer.whileShown([&](const test_support::SeenMessageBox&) { nbjWhileShown = window.shows("nbj"); });
        window.press("Entree");
        ASSERT_EQ(closer.shown(), 1) << "one message box";
        EXPECT_TRUE(closer.fault().empty()) << closer.fault();
        const test_support::SeenMessageBox& seen = closer.last();
        EXPECT_EQ(seen.title.toStdString(), c.title);
        EXPECT_EQ(seen.text.toStdString(), c.message);
        EXPECT_EQ(seen.buttons, 1);
        EXPECT_EQ(seen.standardButtons, QMessageBox::StandardButtons(QMessageBox::Ok));
        EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    }
    EXPECT_EQ(nbjWhileShown, c.entry) << "while the box is open";

    // The entry stays in nbj while the box is open and is gone once it is closed, so the next keys
    // start a new entry and are not added to the refused one.
    EXPECT_EQ(window.shows("nbj"), "");
    EXPECT_TRUE(control(window.form(), "nbj")->isVisible());
    EXPECT_TRUE(window.hasKeyboard("nbj"));
    EXPECT_EQ(window.shows("Entree"), playerCaption);
    EXPECT_EQ(window.shows("Choix"), "Zoé" + playerPrompt);
    EXPECT_EQ(snapshot(window), before);
    EXPECT_EQ(test_support::fields(window.tavrine.partie()), partieBefore);
    EXPECT_EQ(window.random.draws(), draws);
    EXPECT_EQ(window.beep.count(), beeps);
    // Comes last because it changes nbj. Reading "1" and not, for instance, "31" shows both that
    // the keyboard is back and that nothing was left behind.
    window.type("1");
    EXPECT_EQ(window.shows("nbj"), "1") << "the next keys typed went elsewhere";
}

// "twelve" is made of two allowed digits, but the entry as a whole is refused.
// "both_of_the_last_two" asks for as many matches as there are, which the rule for the last two
// forbids, and "two_with_one_left" asks for more than there are.
INSTANTIATE_TEST_SUITE_P(
    Entries, TavrineRefusal,
    testing::Values(
        RefusalCase{"empty", {}, "toi", {}, "", "Mauvaise entrée", videText},
        RefusalCase{"three", {}, "toi", {}, "3", "Erreur", tricheText},
        RefusalCase{"zero", {}, "toi", {}, "0", "Erreur", tricheText},
        RefusalCase{"twelve", {}, "toi", {}, "12", "Erreur", tricheText},
        RefusalCase{"letter", {}, "toi", {}, "a", "Erreur", tricheText},
        RefusalCase{"empty_after_a_move", {}, "toi", {J("1"), O}, "", "Mauvaise entrée", videText},
        RefusalCase{"both_of_the_last_two", {}, "toi", toTwoLeftPlayerToMove, "2", "Erreur", tricheText},
        RefusalCase{"two_with_one_left", fourLowDraws, "PC", toOneLeftPlayerToMove, "2", "Erreur",
                    tricheText}),
    caseName<RefusalCase>);

// ---- The keys: F1 shows the about box, Enter and Escape click nothing; the game goes on as it was ----

struct KeysCase {
    std::string name;
    std::vector<float> draws;
    std::function<void(MainWindow&)> reach;
    friend void PrintTo(const KeysCase& c, std::ostream* os) { *os << c.name; }
};

class TavrineKeys : public testing::TestWithParam<KeysCase> {};

TEST_P(TavrineKeys, F1ShowsTheAboutBoxAndTheGameGoesOnAsItWas) {
    MainWindow window(GetParam().draws);
    GetParam().reach(window);
    ASSERT_FALSE(HasFatalFailure());
    // Everything that must survive is recorded after the state is reached, including the
    // half-typed entry in nbj, which snapshot leaves out, and the control that has the keyboard.
    const auto before = snapshot(window);
    const QString nbjBefore = test_support::textOf(window.form(), "nbj");
    const auto partieBefore = test_support::fields(window.tavrine.partie());
    QWidget* keyboardBefore = window.tavrine.focusWidget();
    const int draws = window.random.draws();
    const int beeps = window.beep.count();
    {
        test_support::MessageBoxCloser closer;
        test_support::pressKey(window.form(), Qt::Key_F1);
        ASSERT_EQ(closer.shown(), 1) << "one box";
        EXPECT_TRUE(closer.fault().empty()) << closer.fault();
        const test_support::SeenMessageBox& seen = closer.last();
        EXPECT_EQ(seen.title.toStdString(), "À propos du jeu des allumettes");
        const QStringList paragraphs = seen.text.split(QStringLiteral("\n\n"));
        // Fatal, because the paragraphs are then read by index.
        ASSERT_EQ(paragraphs.size(), 3) << seen.text.toStdString();
        // The version macro expands to a string literal, which the compiler joins to the text
        // before it.
        EXPECT_EQ(paragraphs[0].toStdString(), "Le jeu des allumettes, version " ALLUMETTES_VERSION);
        // The rules in one sentence.
        EXPECT_TRUE(paragraphs[1].contains(QStringLiteral("14 allumettes")) &&
                    paragraphs[1].contains(QStringLiteral("dernière")) && paragraphs[1].count('.') == 1 &&
                    paragraphs[1].endsWith('.'))
            << paragraphs[1].toStdString();
        EXPECT_EQ(paragraphs[2].toStdString(), "Logiciel libre sous licence GPL version 3 ou ultérieure.");
        EXPECT_EQ(seen.buttons, 1);
        EXPECT_EQ(seen.standardButtons, QMessageBox::StandardButtons(QMessageBox::Ok));
        EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    }
    EXPECT_EQ(snapshot(window), before);
    EXPECT_EQ(test_support::textOf(window.form(), "nbj"), nbjBefore);
    EXPECT_EQ(test_support::fields(window.tavrine.partie()), partieBefore);
    // Compared as pointers, for the window's own focus and not the application's, which may still
    // be without an active window after the box has closed.
    EXPECT_EQ(window.tavrine.focusWidget(), keyboardBefore) << "the keyboard moved";
    EXPECT_EQ(window.random.draws(), draws);
    EXPECT_EQ(window.beep.count(), beeps);
}

// The snapshot but the control that has the keyboard: a multi-line box takes Enter as a new line typed.
std::vector<std::string> snapshotButTheKeyboard(MainWindow& window) {
    std::vector<std::string> lines = snapshot(window);
    if (const QWidget* keyboard = window.tavrine.focusWidget()) {
        // The space after the name keeps a short name from matching a longer one: "Al1 " does not
        // match the line that begins with "Al10 ". If the keyboard moves between two calls,
        // different lines are dropped and the comparison fails, so a moved keyboard is noticed as
        // well.
        const std::string prefix = keyboard->objectName().toStdString() + " ";
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                                   [&](const std::string& line) { return line.rfind(prefix, 0) == 0; }),
                    lines.end());
    }
    return lines;
}

// No button is the default or the cancel one, whichever control has the keyboard.
TEST_P(TavrineKeys, EnterAndEscapeClickNothing) {
    MainWindow window(GetParam().draws);
    GetParam().reach(window);
    ASSERT_FALSE(HasFatalFailure());
    const auto before = snapshotButTheKeyboard(window);
    const QString nbjBefore = test_support::textOf(window.form(), "nbj");
    const auto partieBefore = test_support::fields(window.tavrine.partie());
    const int draws = window.random.draws();
    // Covers the whole loop: a box opened by one of the three keys fails the test.
    test_support::FailOnMessageBox noBox;
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        test_support::pressKey(window.form(), key);
        // Lets what the key has queued take effect before the window is compared.
        test_support::processEvents();
        // Compared with the state before the first key, not the previous one, so small changes
        // cannot add up unnoticed.
        EXPECT_EQ(snapshotButTheKeyboard(window), before) << "after key " << key;
        EXPECT_EQ(test_support::textOf(window.form(), "nbj"), nbjBefore) << "after key " << key;
        EXPECT_TRUE(window.tavrine.isVisible()) << "after key " << key;
    }
    EXPECT_EQ(test_support::fields(window.tavrine.partie()), partieBefore);
    EXPECT_EQ(window.random.draws(), draws);
}

// The states range from an untouched window to a finished game. The ones that matter most are
// those where a stray click would do something: a name typed but not validated, an entry typed but
// not confirmed, and Entree itself with the keyboard.
INSTANTIATE_TEST_SUITE_P(
    States, TavrineKeys,
    testing::Values(KeysCase{"loaded", {}, [](MainWindow&) {}},
                    KeysCase{"name_typed", {}, [](MainWindow& w) { w.typeName("Zoé"); }},
                    KeysCase{"validated",
                             {},
                             [](MainWindow& w) {
                                 w.typeName("Zoé");
                                 w.press("Envoi");
                             }},
                    KeysCase{"entry_typed",
                             {},
                             [](MainWindow& w) {
                                 w.start("Zoé", "toi");
                                 // Typed but not confirmed: if Enter pressed Entree, two matches
                                 // would go.
                                 w.type("2");
                             }},
                    KeysCase{"computer_to_move", {}, [](MainWindow& w) { w.start("Zoé", "PC"); }},
                    KeysCase{"a_button_has_the_keyboard",
                             {},
                             [](MainWindow& w) {
                                 w.start("Zoé", "PC");
                                 // Tab, as a person does, until the turn button has the keyboard.
                                 for (int i = 0;
                                      i < 40 && !qobject_cast<QPushButton*>(w.tavrine.focusWidget()); ++i)
                                     test_support::pressKey(w.form(), Qt::Key_Tab);
                                 // The search stops at the first button reached or after 40 tabs,
                                 // so that it ends in any case; this makes sure that it stopped at
                                 // Entree. On failure only this lambda is left, and the test stops
                                 // through HasFatalFailure.
                                 ASSERT_TRUE(w.hasKeyboard("Entree"));
                             }},
                    KeysCase{"game_over",
                             {},
                             [](MainWindow& w) {
                                 w.start("Zoé", "toi");
                                 w.play(toTwoLeftPlayerToMove);
                                 // Two were left: the player takes one, the computer the last.
                                 w.play({J("1"), O});
                             }}),
    caseName<KeysCase>);

// ---- One accepted click of each kind, control by control ----

struct MoveCase {
    std::string name;
    std::vector<float> draws;
    const char* first;
    std::vector<Turn> before;
    // The one click under test; what precedes it is only the way there.
    Turn move;
    Names among;  // the controls whose visibility is checked
    Names shown;
    std::vector<std::pair<std::string, std::string>> texts;
    // Also tells that nbj is empty: the test types "1" into it and expects to read exactly that.
    const char* keyboard;
    // Counted for this click alone, as the difference between before and after. Ordinary moves
    // expect 0 and the move that ends a game expects 1.
    int beeps;
    friend void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }
};

class TavrineMove : public testing::TestWithParam<MoveCase> {};

TEST_P(TavrineMove, ShowsTheMoveControlByControl) {
    const MoveCase& c = GetParam();
    MainWindow window(c.draws);
    window.start("Zoé", c.first);
    window.play(c.before);
    ASSERT_FALSE(HasFatalFailure());
    // Read after the earlier moves, so that only the click under test is counted.
    const int beeps = window.beep.count();

    window.play(c.move);

    EXPECT_EQ(window.shown(c.among), c.shown);
    for (const auto& [name, text] : c.texts) EXPECT_EQ(window.shows(name), text) << name;
    EXPECT_EQ(window.beep.count() - beeps, c.beeps);
    // The draws count from the start of the game. All the scripted ones must have been used and no
    // more, so a move drawn where the computer has a winning one would show up here.
    EXPECT_EQ(window.random.draws(), static_cast<int>(c.draws.size()));
    if (c.keyboard) {
        EXPECT_TRUE(window.hasKeyboard(c.keyboard)) << c.keyboard << " does not have the keyboard";
        // After the texts have been compared, since it changes one of them.
        window.type("1");
        EXPECT_EQ(window.shows(c.keyboard), "1") << "keys typed went elsewhere";
    }
}

// The end screens leave Picture1 and Picture2 out: nothing says what becomes of them.
Names allButPictures() {
    Names names = allControls;
    names.erase("Picture1");
    names.erase("Picture2");
    return names;
}

// The first two follow one round: 14 less 2 leaves 12, and from 13 the computer takes 2 and leaves
// 11. nbj keeps the player's entry while it is hidden and is empty again after the computer's
// move. At the end Entree is gone and Encore has come; nbj stays on screen with its "1" when the
// player wins, but is hidden when the computer does.
INSTANTIATE_TEST_SUITE_P(
    Clicks, TavrineMove,
    testing::Values(MoveCase{"player_moves",
                             {},
                             "toi",
                             {},
                             J("2"),
                             allControls,
                             unionOf({inPlay, matchesUpTo(12), {"Entree", "Reste", "jeuordi"}}),
                             {{"nbj", "2"},
                              {"Compteur", " 12"},
                              {"Reste", "Il ne reste plus que  12 allumettes !"},
                              {"jeuordi", "Zoé, tu viens d'enlever  2  allumettes"},
                              {"Choix", "Zoé" + computerPrompt},
                              {"Entree", computerCaption}},
                             nullptr,
                             0},
                    MoveCase{"computer_moves",
                             {},
                             "toi",
                             {J("1")},
                             O,
                             allControls,
                             unionOf({inPlay, matchesUpTo(11), {"nbj", "Entree", "Reste", "jeuordi"}}),
                             {{"nbj", ""},
                              {"Compteur", " 11"},
                              {"Reste", "Il ne reste plus que  11 allumettes !"},
                              {"jeuordi", " Moi, l'ordinateur, j'ai enlevé  2 allumettes !"},
                              {"Choix", "Zoé" + playerPrompt},
                              {"Entree", playerCaption}},
                             "nbj",
                             0},
                    MoveCase{"player_wins",
                             fourLowDraws,
                             "PC",
                             toOneLeftPlayerToMove,
                             J("1"),
                             allButPictures(),
                             {"identite", "Joueur", "Compteur", "Label1", "Accueil", "Choix", "nbj", "Reste",
                              "jeuordi", "Victoire", "Encore"},
                             {{"Compteur", " 0"},
                              {"nbj", "1"},
                              {"Choix", "Moi, Zoé, j'ai enlevé la dernière allumette !"},
                              {"jeuordi", "Félicitations Zoé, tu m'as vaincu !"},
                              {"Reste", noneLeft},
                              {"Victoire", "Euréka, moi Zoé, j'ai gagné !"},
                              {"Encore", "Suite ou FIN"}},
                             nullptr,
                             1},
                    MoveCase{"computer_wins",
                             {},
                             "toi",
                             {J("1"), O, J("1"), O, J("1"), O, J("1"), O, J("1")},
                             O,
                             allButPictures(),
                             {"identite", "Joueur", "Compteur", "Label1", "Accueil", "Choix", "Reste",
                              "jeuordi", "Victoire", "Encore"},
                             {{"Compteur", " 0"},
                              {"nbj", ""},
                              {"Choix", "Hélas, Zoé a été vaincu(e) par un ordinateur !"},
                              {"jeuordi", computerTookLast},
                              {"Reste", noneLeft},
                              {"Victoire", computerWon},
                              {"Encore", "Suite ou FIN"}},
                             nullptr,
                             1}),
    caseName<MoveCase>);

// ---- Whole games: after every move, the count, the sentence and exactly the matches left ----

struct Move {
    Turn turn;
    // The count expected after the move, from which the visible matches, Compteur and Reste are
    // all derived.
    int left;
    // The sentence about this move. At a move that ends the game it is the closing sentence
    // instead.
    std::string jeuordi;
};

struct WholeGameCase {
    std::string name;
    const char* first;
    // Only the turns where the computer has no winning move take a number. It wins by leaving 11,
    // 8, 5 or 2, so when the player starts and takes one, it takes two from 13, 10, 7 and 4 and
    // the list stays empty.
    std::vector<float> draws;
    std::vector<Move> moves;
    friend void PrintTo(const WholeGameCase& c, std::ostream* os) { *os << c.name; }
};

class TavrineWholeGame : public testing::TestWithParam<WholeGameCase> {};

TEST_P(TavrineWholeGame, AfterEachMoveShowsExactlyTheMatchesLeft) {
    const WholeGameCase& c = GetParam();
    MainWindow window(c.draws);
    window.start("Zoé", c.first);
    for (const Move& move : c.moves) {
        // A failure in the loop would point to the same line for every move; this adds the count
        // it belongs to.
        SCOPED_TRACE("move leaving " + std::to_string(move.left));
        window.play(move.turn);
        ASSERT_FALSE(HasFatalFailure());
        // The matches must go from the highest number down: with 11 left exactly Al1 to Al11 are
        // visible, not just some eleven of them.
        EXPECT_EQ(window.shown(matchesUpTo(14)), matchesUpTo(move.left));
        EXPECT_EQ(window.shows("Compteur"), " " + std::to_string(move.left));
        EXPECT_EQ(window.shows("Reste"), expectedReste(move.left));
        EXPECT_EQ(window.shows("jeuordi"), move.jeuordi);
    }
    // In the game the computer starts, 14, 11, 8 and 5 each take one draw, and 0.25, 0.75, 0.4999
    // and 0.5 make it take 1, 2, 1 and 2: one half itself counts as high. Its fifth move, from 2,
    // can only be one match and takes no draw.
    EXPECT_EQ(window.random.draws(), static_cast<int>(c.draws.size()));
    EXPECT_TRUE(control(window.form(), "Encore")->isVisible());
}

// These sentences contain the name that the test gives to start, so the two have to change
// together.
const std::string playerTookOne = "Zoé, tu viens d'enlever  1  allumette";
const std::string playerTookTwo = "Zoé, tu viens d'enlever  2  allumettes";
// The leading space and the double space before the number belong to the text the window shows;
// the comparison is exact.
const std::string computerTookOne = " Moi, l'ordinateur, j'ai enlevé  1 allumette !";
const std::string computerTookTwo = " Moi, l'ordinateur, j'ai enlevé  2 allumettes !";

// The first two games pass through every count from 13 to 0 between them.
INSTANTIATE_TEST_SUITE_P(
    Games, TavrineWholeGame,
    testing::Values(WholeGameCase{"player_takes_one",
                                  "toi",
                                  {},
                                  {{J("1"), 13, playerTookOne},
                                   {O, 11, computerTookTwo},
                                   {J("1"), 10, playerTookOne},
                                   {O, 8, computerTookTwo},
                                   {J("1"), 7, playerTookOne},
                                   {O, 5, computerTookTwo},
                                   {J("1"), 4, playerTookOne},
                                   {O, 2, computerTookTwo},
                                   {J("1"), 1, playerTookOne},
                                   {O, 0, computerTookLast}}},
                    WholeGameCase{"player_takes_two",
                                  "toi",
                                  {},
                                  {{J("2"), 12, playerTookTwo},
                                   {O, 11, computerTookOne},
                                   {J("2"), 9, playerTookTwo},
                                   {O, 8, computerTookOne},
                                   {J("2"), 6, playerTookTwo},
                                   {O, 5, computerTookOne},
                                   {J("2"), 3, playerTookTwo},
                                   {O, 2, computerTookOne},
                                   {J("1"), 1, playerTookOne},
                                   {O, 0, computerTookLast}}},
                    // Draws on each side of one half, where the computer has no better move.
                    WholeGameCase{"computer_first_draws",
                                  "PC",
                                  {0.25f, 0.75f, 0.4999f, 0.5f},
                                  {{O, 13, computerTookOne},
                                   {J("2"), 11, playerTookTwo},
                                   {O, 9, computerTookTwo},
                                   {J("1"), 8, playerTookOne},
                                   {O, 7, computerTookOne},
                                   {J("2"), 5, playerTookTwo},
                                   {O, 3, computerTookTwo},
                                   {J("1"), 2, playerTookOne},
                                   {O, 1, computerTookOne},
                                   {J("1"), 0, "Félicitations Zoé, tu m'as vaincu !"}}}),
    caseName<WholeGameCase>);

}  // namespace
