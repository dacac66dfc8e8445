// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

// A seeded random stream of a person's actions on the real windows; after each one the screen must agree
// with the game. Rerun a failure with ALLUMETTES_MONKEY_SEED and ALLUMETTES_MONKEY_EVENTS.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStringDecoder>
#include <QTest>
#include <QTextEdit>
#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "game/moves.h"
#include "game/partie.h"
#include "game/random_source.h"
#include "support/ui.h"
#include "toolkit/form.h"

namespace {

using test_support::boxText;
using test_support::findControl;
using test_support::processEvents;
using test_support::shownWindow;
using test_support::topLevelWindows;

// checkMainWindow compares these with the text of Entree: the second is expected while the game's
// qui is "O", the first for any other value.
const QString playerCaption = QStringLiteral("Clique ici pour confirmer ton nombre !");
const QString computerCaption = QStringLiteral("Clique ici pour que l'ordinateur joue");

// A text as UTF-8 carries it: an unpaired surrogate becomes "?", a leading U+FEFF stays.
QString qs(const std::string& utf8) {
    // A default decoder swallows a leading U+FEFF as a byte order mark. The flag keeps it, so a
    // name that begins with one still compares equal to what the box shows.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
}
// The round trip applies to a Qt text the same losses a name suffers when the game holds it as a
// std::string. clickOui needs it: a lone surrogate in nj comes back as "?" and would otherwise
// count as a difference.
QString qs(const QString& t) {
    return qs(t.toStdString());
}

// Pieces of what a child, or a cat on the keyboard, may type or paste. The emoji is written as an escape:
// formatters of different versions disagree on its width.
std::vector<QString> pieces() {
    std::vector<QString> list;
    for (const char* s :
         {"",        "1", "2",          "0",  "3",  "9",    "12",  "21",   "-1",  "+2",  "-",
          "+",       " ", "  ",         "1 ", " 2", "1.5",  "1,0", "2e0",  "0x1", "Zoé", "Léa-Marie",
          "O'Brien", "é", "É",          "ç",  "œ",  "ß",    "Ж",   "日本", "حب",  "١",   "１",
          "¹",       "½", "\U0001F600", "𝟙",  "\t", "\r\n", "\n",  "\b"})
        list.push_back(QString::fromUtf8(s));
    // These are built as single QChars because a const char* literal cannot carry them: a NUL
    // would end the string, and a lone surrogate has no valid UTF-8 form. When randomText puts
    // U+D800 right before U+DFFF, the two halves join into a valid pair.
    for (const char16_t c : {u'\0', u'\x01', u'\x1b', u'\x7f', u'\x0301', u'\xd800', u'\xdfff', u'\xfeff'})
        list.push_back(QString(QChar(c)));
    return list;
}

void setBoxText(QWidget* box, const QString& t) {
    if (auto* line = qobject_cast<QLineEdit*>(box)) line->setText(t);
    if (auto* multi = qobject_cast<QTextEdit*>(box)) multi->setPlainText(t);
}

// A text as a failure message shows it: controls escaped, long ones cut.
std::string quoted(const QString& t) {
    std::string s = "\"";
    for (qsizetype i = 0; i < t.size() && i < 24; ++i) {
        const char16_t u = t.at(i).unicode();
        if (u < 0x20 || u == 0x7f || (u >= 0xd800 && u <= 0xdfff)) {
            char code[12];
            std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned>(u));
            s += code;
        } else {
            s += QString(t.at(i)).toStdString();
        }
    }
    if (t.size() > 24) s += "...(" + std::to_string(t.size()) + " chars)";
    return s + "\"";
}

// Use is strictly act() and then check(): act() records what it saw go wrong in fault_ and updates
// the expectations, and check() compares the windows with them. The order of the data members
// matters too: boxes_ calls closeWay(), which draws from dice_, so dice_ must be built earlier and
// destroyed later.
class Monkey {
  public:
    explicit Monkey(std::uint32_t seed)
        : dice_(seed), random_(seed), boxes_([this] { return closeWay(); }), pieces_(pieces()) {
        startSession();
    }
    ~Monkey() {
        // The session ends here, before the implicit destruction of the members, so that the
        // events it leaves behind run while random_, beep_ and boxes_ still exist.
        session_.reset();
        processEvents();
    }

    // One action of a person; returns what it was, for the failure message.
    std::string act() {
        // Only disagreements found during this action are to be reported by the check() that
        // follows it.
        fault_.clear();
        QWidget* window = activeWindow();
        if (!window) return "nothing: no window is shown";
        // A megabyte takes a second to lay out: two in ten thousand actions, at fixed places.
        if (++actions_ % 5000 == 1000) return giantText(window);
        // On the main window the bands give about 0.2% program ends, 29.8% button clicks, 30%
        // entries in nbj, 16% typing, 8% direct sets, 6% pastes and 10% Tabs. On the dialog the
        // first band widens to 15% and takes its share from the clicks.
        const int roll = between(0, 9999);
        // The dialog is up for a few actions only; NON and its close box get their share there.
        if (roll < (isMainWindow(window) ? 20 : 1500)) return endProgram(window);
        if (roll < 3000) return clickButton(window);
        if (roll < 6000) return enterANumber(window);
        if (roll < 7600) return typeRandomText(window);
        if (roll < 8400) return setRandomText(window);
        if (roll < 9000) return pasteText(window, randomText());
        return pressTab(window);
    }

    // The first disagreement between the screen and the game, or empty.
    std::string check() {
        // Faults noticed while acting come first, because they sit closest to the cause; what the
        // screen shows afterwards may only be a consequence.
        if (!boxes_.fault().empty()) return boxes_.fault();
        if (!fault_.empty()) return fault_;
        if (QApplication::activeModalWidget()) return "a modal window is still open";
        const auto mainWindows = topLevelWindows(QStringLiteral("Tavrine"));
        const auto replayDialogs = topLevelWindows(QStringLiteral("Rejouer"));
        // These lists include hidden windows, so a finished window that was hidden but never
        // deleted is caught here, while the two shownWindow calls below look only at visible ones.
        if (mainWindows.size() > 1) return std::to_string(mainWindows.size()) + " main windows exist";
        if (replayDialogs.size() > 1) return std::to_string(replayDialogs.size()) + " replay dialogs exist";
        if (QApplication::topLevelWidgets().size() > 2) return "a window outlives its use";
        if (toolkit::Form::loadedCount() < 1) return "no window is loaded: the program has ended";
        QWidget* mainWindow = shownWindow(QStringLiteral("Tavrine"));
        QWidget* dialog = shownWindow(QStringLiteral("Rejouer"));
        // Exactly one of the two must be visible, so the pointers being both null or both set is
        // the fault; the inner choice tells which case it was.
        if ((mainWindow != nullptr) == (dialog != nullptr))
            return mainWindow ? "the main window and the replay dialog are both shown" : "no window is shown";
        if (dialog) {
            if (dialog != session_->rejouer()) return "the replay dialog shown is not the program's";
            if (!mainWindows.empty()) return "the finished game's main window is still alive";
            return {};
        }
        if (mainWindow != session_->tavrine()) return "the main window shown is not the program's";
        // followed_ changes only in followNewGame, called when a session starts and after a click
        // on oui. A main window that appears in any other way therefore differs from it.
        if (mainWindow != followed_) return "a new main window appeared without OUI";
        return checkMainWindow(mainWindow, session_->tavrine()->partie());
    }

    // The test reads these after the run to prove coverage. It raises events itself, the action
    // methods raise the others, and each program end adds one to restarts and one to either
    // endsByNon or endsByCloseBox.
    int events = 0, clicks = 0, refusedEntries = 0, movesPlayed = 0, gamesOver = 0, replays = 0, restarts = 0,
        endsByNon = 0, endsByCloseBox = 0, giantTexts = 0, pastes = 0;

  private:
    // Both ends are included. The standard does not fix the algorithm of uniform_int_distribution,
    // so a seed replays the same actions only with the same standard library.
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(dice_); }
    template <class T>
    const T& oneOf(const std::vector<T>& v) {
        // The list must not be empty: between(0, -1) is outside what the distribution accepts.
        // Callers with a list of widgets test for that first and fall back to pressTab.
        return v.at(static_cast<std::size_t>(between(0, static_cast<int>(v.size()) - 1)));
    }

    // Drawing from dice_ makes the closing of message boxes part of the replayable stream, so a
    // refused entry also shifts the later draws. The cast relies on CloseBy having the values 0 to
    // 3.
    test_support::CloseBy closeWay() { return static_cast<test_support::CloseBy>(between(0, 3)); }

    void startSession() {
        // make_unique builds the new session before the assignment destroys an old one. endProgram
        // resets session_ beforehand, so two sessions never live side by side.
        session_ = std::make_unique<app::GameSession>(random_, beep_);
        session_->start();
        processEvents();
        followNewGame(session_->tavrine());
    }

    void followNewGame(QWidget* mainWindow) {
        // The expectations go back to those of a window where no game has begun: no match shown
        // and an empty Compteur. name_ may keep its old value, since checkMainWindow reads it only
        // once started_ is set.
        followed_ = mainWindow;
        started_ = false;
        lastLeft_ = 0;
        expectedCompteur_.clear();
        if (mainWindow && !boxText(findControl<QWidget>(mainWindow, "Compteur")).isEmpty())
            note("a fresh main window's Compteur is not empty");
    }

    void note(std::string fault) {
        // Only the first fault of an action is kept, as later ones are often its consequences.
        if (fault_.empty()) fault_ = std::move(fault);
    }

    QWidget* activeWindow() {
        if (QWidget* mainWindow = shownWindow(QStringLiteral("Tavrine"))) return mainWindow;
        return shownWindow(QStringLiteral("Rejouer"));
    }

    static bool isMainWindow(QWidget* window) { return window->objectName() == QLatin1String("Tavrine"); }

    template <class W>
    static std::vector<W*> shownOf(QWidget* window) {
        // isVisible() is also false for a child of a hidden parent, so the list holds only what a
        // person could reach at this moment.
        std::vector<W*> v;
        for (W* w : window->findChildren<W*>())
            if (w->isVisible()) v.push_back(w);
        return v;
    }

    std::vector<QWidget*> shownBoxes(QWidget* window) {
        std::vector<QWidget*> v;
        for (QLineEdit* w : shownOf<QLineEdit>(window)) v.push_back(w);
        for (QTextEdit* w : shownOf<QTextEdit>(window)) v.push_back(w);
        return v;
    }

    QString randomText() {
        QString t;
        // between() is called once, for the starting value of n, so a text has 0 to 4 pieces.
        // Joined pieces make new cases, such as "1" and " " giving "1 ", and one text in five has
        // no piece at all.
        for (int n = between(0, 4); n > 0; --n) t += oneOf(pieces_);
        return t;
    }

    // The program wrote its count: Compteur shows it from now on.
    void compteurWritten(const game::partie& p) { expectedCompteur_ = qs(game::textenombre(p.nbreste)); }

    // The person wrote into a text box; Compteur then shows what they wrote until the next move.
    std::string afterTyping(QWidget* box, std::string done) {
        // Events run first, then the box is read back instead of trusting the requested text: keys
        // go in at the cursor and the box may change or drop some of them.
        processEvents();
        if (box && box->objectName() == QLatin1String("Compteur")) expectedCompteur_ = boxText(box);
        return done;
    }

    std::string typeRandomText(QWidget* window) {
        const auto boxes = shownBoxes(window);
        if (boxes.empty()) return pressTab(window);
        QWidget* box = oneOf(boxes);
        // Each key in a box that holds a megabyte lays the whole text out again: a person clears it first.
        if (boxText(box).size() > 65536) {
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_Backspace);
            return afterTyping(box, "clear the megabyte in " + box->objectName().toStdString());
        }
        const QString t = randomText();
        test_support::typeText(box, t);
        return afterTyping(box, "type " + quoted(t) + " into " + box->objectName().toStdString());
    }

    std::string setRandomText(QWidget* window) {
        const auto boxes = shownBoxes(window);
        if (boxes.empty()) return pressTab(window);
        QWidget* box = oneOf(boxes);
        const QString t = randomText();
        setBoxText(box, t);
        return afterTyping(box, "set " + quoted(t) + " in " + box->objectName().toStdString());
    }

    std::string pasteText(QWidget* window, const QString& t) {
        const auto boxes = shownBoxes(window);
        if (boxes.empty()) return pressTab(window);
        QWidget* box = oneOf(boxes);
        QGuiApplication::clipboard()->setText(t);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        ++pastes;
        return afterTyping(box, "paste " + quoted(t) + " into " + box->objectName().toStdString());
    }

    // Rare, and slow: a megabyte pasted or set in a box.
    std::string giantText(QWidget* window) {
        static const std::array<const char*, 3> patterns{"1", "Zoé 12 ", "жёлтый "};
        const QString pattern = QString::fromUtf8(patterns.at(static_cast<std::size_t>(between(0, 2))));
        // The target of 1048576 is in UTF-8 bytes, not characters. "1" adds 4096 bytes a round and
        // stops after 256 rounds; the Cyrillic pattern has 13 bytes, adds 53248 a round and stops
        // after 20, at 1064960.
        QString t;
        while (t.toUtf8().size() < (1 << 20)) t += pattern.repeated(4096);
        ++giantTexts;
        if (between(0, 1) == 0) return pasteText(window, t);
        const auto boxes = shownBoxes(window);
        if (boxes.empty()) return pressTab(window);
        QWidget* box = oneOf(boxes);
        setBoxText(box, t);
        return afterTyping(box, "set " + quoted(t) + " in " + box->objectName().toStdString());
    }

    std::string pressTab(QWidget* window) {
        // The focus may be nowhere or in another window; the key then goes to the window itself,
        // so the action stays on the screen that act() chose.
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != window) target = window;
        QTest::keyClick(target, between(0, 3) == 0 ? Qt::Key_Backtab : Qt::Key_Tab);
        processEvents();
        return "Tab from " + target->objectName().toStdString();
    }

    // A clean entry in nbj, so that games move on and end.
    std::string enterANumber(QWidget* window) {
        auto* nbj = findControl<QLineEdit>(window, "nbj");
        if (!isMainWindow(window) || !nbj || !nbj->isVisible()) return typeRandomText(window);
        // Six of the eleven entries are a plain "1" or "2", which keeps games advancing. The other
        // five are refused on the player's turn, and so is "2" when fewer than three matches are
        // left.
        static const std::vector<QString> numbers{"1", "2", "1", "2", "1", "2", "3", "0", "", " 1", "2 "};
        const QString t = oneOf(numbers);
        // typeText adds to what the box holds, so the old entry is selected and erased first;
        // otherwise "1" after a leftover "2" would not read as "1".
        QTest::keyClick(nbj, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(nbj, Qt::Key_Backspace);
        test_support::typeText(nbj, t);
        processEvents();
        if (nbj->text() != t) note("nbj shows " + quoted(nbj->text()) + " after typing " + quoted(t));
        return "enter " + quoted(t) + " in nbj";
    }

    std::string clickButton(QWidget* window) {
        std::vector<QPushButton*> buttons;
        // The button non is left out because it ends the program, which endProgram must do inside
        // a running event loop.
        for (QPushButton* b : shownOf<QPushButton>(window))
            if (b->objectName() != QLatin1String("non")) buttons.push_back(b);
        if (buttons.empty()) return pressTab(window);
        QPushButton* button = oneOf(buttons);
        // The name is copied before the click, since the click may close the window and delete the
        // button.
        const std::string name = button->objectName().toStdString();
        ++clicks;
        if (name == "Entree") return clickEntree(window, button);
        if (name == "oui") return clickOui(window, button);
        // Joueur is read before the click, as the name that Envoi is expected to take; on the
        // dialog it stays empty and unused.
        const std::string player =
            isMainWindow(window) ? boxText(findControl<QWidget>(window, "Joueur")).toStdString() : "";
        const int boxesBefore = boxes_.shown();
        QTest::mouseClick(button, Qt::LeftButton);
        processEvents();
        if (boxes_.shown() != boxesBefore) note("a click on " + name + " opened a message box");
        if (name == "Envoi") {
            const game::partie& p = session_->tavrine()->partie();
            if (p.nbreste != game::startingMatches) note("Validation did not put 14 matches on the table");
            if (p.nom != player) note("Validation did not take the name typed in Joueur");
            started_ = true;
            // This count is the ceiling for checkMainWindow, which from now on lets it fall but
            // not rise.
            lastLeft_ = p.nbreste;
            name_ = p.nom;
            compteurWritten(p);
        } else if (name == "toi" || name == "PC") {
            const char* qui = name == "toi" ? "J" : "O";
            if (session_->tavrine()->partie().qui != qui)
                note(name + " did not give the first move to " + qui);
        } else if (name == "Encore") {
            QWidget* dialog = shownWindow(QStringLiteral("Rejouer"));
            if (!dialog)
                note("Suite ou FIN did not show the replay dialog");
            else if (boxText(findControl<QWidget>(dialog, "nj")) != qs(name_))
                note("the replay dialog does not offer the name of the game just played");
        }
        return "click " + name;
    }

    // The turn button, against what the rules say of the entry and the count.
    std::string clickEntree(QWidget* window, QPushButton* enter) {
        // This must be a copy: the reference taken after the click shows the new state, and the
        // comparison needs the count and the side to move from before. The entry is read now for
        // the same reason, as a refusal empties nbj.
        const game::partie before = session_->tavrine()->partie();
        const std::string entry = boxText(findControl<QWidget>(window, "nbj")).toStdString();
        const int boxesBefore = boxes_.shown();
        QTest::mouseClick(enter, Qt::LeftButton);
        processEvents();
        const std::string done = "click Entree with " + quoted(qs(entry)) + " in nbj";
        if (!session_->tavrine()) {
            note("the main window went away during a move");
            return done;
        }
        const game::partie& p = session_->tavrine()->partie();
        const int boxes = boxes_.shown() - boxesBefore;
        const int n = before.nbreste;
        if (before.qui == "O") {
            if (boxes != 0) note("the computer's move opened a message box");
            if (n - p.nbreste != 1 && n - p.nbreste != 2) note("the computer did not take 1 or 2 matches");
        } else {
            // The entry must match exactly, so " 1" counts as 0, a refusal. With 3 matches "2" is
            // accepted and leaves 1; with 2 matches it is refused, while "1" is accepted and may
            // take the last one.
            const int taken = entry == "1" ? 1 : entry == "2" && n >= 3 ? 2 : 0;
            if (taken == 0) {
                ++refusedEntries;
                const game::RefusalMessage& expected =
                    game::refusalMessage(entry.empty() ? game::Outcome::vide : game::Outcome::triche);
                QString prompt = qs(expected.prompt);
                // The rules' text may hold \r\n where the text seen in the box has \n, so line
                // ends are made equal before comparing.
                prompt.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
                if (boxes != 1) {
                    note("a refused entry opened " + std::to_string(boxes) + " message boxes");
                } else {
                    const auto& seen = boxes_.last();
                    if (seen.title != qs(expected.title) || seen.text != prompt || seen.buttons != 1)
                        note("the message box of a refused entry is not the rules' one");
                }
                if (p.nbreste != n) note("a refused entry changed the count");
                if (!boxText(findControl<QWidget>(window, "nbj")).isEmpty())
                    note("a refused entry stays in nbj");
            } else {
                if (boxes != 0) note("an accepted entry opened a message box");
                if (p.nbreste != n - taken) note("the move did not take the number entered");
            }
        }
        // Compteur is expected to change only when the count did. After a refused entry it keeps
        // showing whatever the person last wrote there.
        if (p.nbreste != n) {
            ++movesPlayed;
            compteurWritten(p);
            if (p.nbreste == 0) ++gamesOver;
        }
        return done;
    }

    std::string clickOui(QWidget* dialog, QPushButton* oui) {
        // nj is read before the click because the dialog may be gone afterwards.
        const QString name = boxText(findControl<QWidget>(dialog, "nj"));
        QTest::mouseClick(oui, Qt::LeftButton);
        processEvents();
        QWidget* mainWindow = shownWindow(QStringLiteral("Tavrine"));
        followNewGame(mainWindow);
        ++replays;
        if (!mainWindow)
            note("OUI did not open a new game");
        else if (boxText(findControl<QWidget>(mainWindow, "Joueur")) != qs(name))
            note("the new game does not propose the name in nj");
        return "click oui";
    }

    // NON, or the close box of the window shown: the program must end by itself, and then starts afresh.
    std::string endProgram(QWidget* window) {
        // The action runs later, inside the event loop, and the window could be deleted before
        // then; the QPointer turns null in that case.
        QPointer<QWidget> target = window;
        QPushButton* non = findControl<QPushButton>(window, "non");
        // The draw happens only when a visible non exists, so a window without one is always
        // closed by its close box.
        const bool byNon = non && non->isVisible() && between(0, 1) == 0;
        const std::string done = byNon ? "click non" : "close " + window->objectName().toStdString();
        ++(byNon ? endsByNon : endsByCloseBox);
        // Qt's quit requests take effect only while an event loop runs, so the click or close must
        // happen inside one. A code other than 0 means that the program did not end by itself.
        const int code = test_support::runEventLoop(
            [target, non, byNon] {
                if (byNon)
                    QTest::mouseClick(non, Qt::LeftButton);
                else if (target)
                    target->close();
            },
            2000);
        processEvents();
        if (code != 0) note("the program did not end (code " + std::to_string(code) + ")");
        if (activeWindow()) note("a window is still shown after the program ended");
        session_.reset();
        processEvents();
        if (!topLevelWindows(QStringLiteral("Tavrine")).empty() ||
            !topLevelWindows(QStringLiteral("Rejouer")).empty())
            note("windows outlive the program");
        ++restarts;
        startSession();
        return done;
    }

    std::string checkMainWindow(QWidget* mainWindow, const game::partie& p) {
        if (started_) {
            if (p.nbreste > lastLeft_) return "the count rose within one game";
            if (p.nbreste < 0) return "the count went below zero";
            if (p.nom != name_) return "the player's name changed during the game";
            // The check moves the ceiling down: after 14 then 12, a return to 13 is a fault. An
            // equal count passes, as with a Tab or a refused entry.
            lastLeft_ = p.nbreste;
        }
        const QString compteur = boxText(findControl<QWidget>(mainWindow, "Compteur"));
        if (compteur != expectedCompteur_)
            return "Compteur shows " + quoted(compteur) + ", not " + quoted(expectedCompteur_);
        for (int number = 1; number <= game::startingMatches; ++number) {
            auto* match = findControl<QWidget>(mainWindow, ("Al" + std::to_string(number)).c_str());
            // With 5 matches left, Al1 to Al5 must be visible and Al6 onwards hidden; before a
            // game starts, all must be hidden.
            const bool expected = started_ && number <= p.nbreste;
            if (!match || match->isVisible() != expected)
                return "Al" + std::to_string(number) + (expected ? " is hidden" : " is shown") + " with " +
                       std::to_string(p.nbreste) + " matches left";
        }
        auto* enter = findControl<QPushButton>(mainWindow, "Entree");
        if (enter->isVisible()) {
            if (!started_ || p.nbreste <= 0) return "the turn button is shown with no game running";
            if (enter->text() != (p.qui == "O" ? computerCaption : playerCaption))
                return "the turn button's caption names the wrong side";
        }
        if (findControl<QWidget>(mainWindow, "Encore")->isVisible() != (started_ && p.nbreste == 0))
            return "Suite ou FIN is shown when the game is not over, or hidden when it is";
        return {};
    }

    std::mt19937 dice_;
    game::MersenneRandom random_;
    test_support::CountedBeep beep_;
    test_support::MessageBoxCloser boxes_;
    const std::vector<QString> pieces_;
    std::unique_ptr<app::GameSession> session_;

    // What the monkey knows of the game in the main window it follows.
    QPointer<QWidget> followed_;
    bool started_ = false;
    int lastLeft_ = 0;
    std::string name_;
    QString expectedCompteur_;
    std::string fault_;  // found during the action itself
    int actions_ = 0;
};

TEST(Monkey, TheScreenAgreesWithTheGameAfterEveryAction) {
    const auto seed =
        static_cast<std::uint32_t>(test_support::intFromEnvironment("ALLUMETTES_MONKEY_SEED", 20240611));
    const int events = test_support::intFromEnvironment("ALLUMETTES_MONKEY_EVENTS", 10000);
    // One seed drives the actions, the ways of closing boxes and the game's own random source, so
    // it is enough to replay a run.
    Monkey monkey(seed);
    for (int i = 0; i < events; ++i) {
        const std::string done = monkey.act();
        const std::string fault = monkey.check();
        // i counts from 0, so a failure at event 999 asks for a rerun of 1000 events, which ends
        // on the failing action. The assertion leaves the test at once, before the summary and the
        // coverage counts.
        ASSERT_TRUE(fault.empty()) << "seed " << seed << ", event " << i << " (" << done << "): " << fault
                                   << "\nrerun: ALLUMETTES_MONKEY_SEED=" << seed
                                   << " ALLUMETTES_MONKEY_EVENTS=" << i + 1;
        ++monkey.events;
    }
    std::printf(
        "seed %u: %d events, %d clicks, %d moves, %d refused entries, %d games over, %d replays, "
        "%d program ends (%d by NON), %d pastes, %d one-megabyte texts\n",
        seed, monkey.events, monkey.clicks, monkey.movesPlayed, monkey.refusedEntries, monkey.gamesOver,
        monkey.replays, monkey.restarts, monkey.endsByNon, monkey.pastes, monkey.giantTexts);
    // A monkey stuck on one screen would pass everything above; these say it went everywhere.
    if (events >= 10000) {
        // These minimums apply only to runs of 10000 events or more, so that a short rerun does
        // not fail on them. The two giant texts fall at actions 1000 and 6000.
        EXPECT_GE(monkey.gamesOver, 20);
        EXPECT_GE(monkey.replays, 10);
        EXPECT_GE(monkey.refusedEntries, 100);
        EXPECT_GE(monkey.endsByNon, 3);
        EXPECT_GE(monkey.endsByCloseBox, 3);
        EXPECT_GE(monkey.giantTexts, 2);
    }
}

}  // namespace
