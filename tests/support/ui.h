// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Driving the windows as a person does, for the window tests: controls found by name, buttons pressed,
// text typed key by key, the real message boxes read and closed, and the event loop run under a watchdog.

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QObject>
#include <QPalette>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "toolkit/services.h"

class QEvent;
class QWindow;

namespace test_support {

// A window's control by its name, or nullptr, for a test that asks whether the window has it.
template <class W = QWidget>
W* findControl(QWidget* window, const char* name) {
    return window ? window->findChild<W*>(QString::fromLatin1(name)) : nullptr;
}

// A control the window must have: a missing one fails the test.
template <class W = QWidget>
W* control(QWidget* window, const char* name) {
    W* found = findControl<W>(window, name);
    EXPECT_NE(found, nullptr) << "no control " << name;
    return found;
}

// The text a text box holds, single-line or multi-line; empty for any other widget.
QString boxText(QWidget* box);

// The text of a text box the window must have; any other control fails the test.
QString textOf(QWidget* window, const char* name);

// What a control shows, in UTF-8 like the tests' own texts: a text box's text, a button's caption, a
// label's text; empty for a picture.
std::string shownText(QWidget* window, const char* name);

// The names of the window's own controls that are on screen.
std::set<std::string> shownControls(QWidget* window);

// Clicks a button with the mouse. Nobody clicks a button that is not on screen: a missing or hidden one
// fails the test instead (fatally: callers that go on check HasFatalFailure or ASSERT_NO_FATAL_FAILURE).
void pressButton(QWidget* window, const char* name);

// One key press per character, as a keyboard sends it: accents and other letters outside ASCII too,
// which QTest::keyClicks drops, and a character outside the BMP as one press of its surrogate pair.
// To a window, the keys go to whichever of its controls has the keyboard, as a person's would.
void typeText(QWidget* target, const QString& text);
void typeText(QWindow* target, const QString& text);

// Presses a key, with its modifiers, on the keyboard of a window (Qt's shortcuts included), the way the
// window system hands it over: a window behind a modal box gets nothing.
void pressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Input that the window system had queued: each event goes straight to the window, as the platform hands
// it over, and nothing else is handled between them (no deletion either), as when every event of a burst
// was queued before the first was handled. A click is a press and a release; `count` clicks at one place
// come as Qt makes them, the second press of each pair followed by a double-click event.
void queuedClicks(QWindow* window, QPoint at, int count);
void queuedKeys(QWindow* window, Qt::Key key, int count, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The deletions that unloaded windows asked for; the event loop does them once back at its top.
void processDeferredDeletes();

// What happens between two actions of a person: paints and other pending events, then the deletions.
void processEvents();

// Top-level windows alive with that object name, shown or hidden.
std::vector<QWidget*> topLevelWindows(const QString& name);

// The shown top-level window of that name, or nullptr.
QWidget* shownWindow(const QString& name);

// Every top-level window on screen, message boxes included.
std::vector<QWidget*> shownWindows();

// What runEventLoop returns when its watchdog had to end the loop.
inline constexpr int loopTimedOut = 99;

// Runs the application's event loop with `first` as its first event and returns the code it ended with.
// Close or unload a program's last form only in here: QCoreApplication::exit outside a running loop
// makes the next modal box of the test program return at once. If nothing ends the loop within
// watchdogMs, the watchdog fails the test and ends the loop with loopTimedOut, so a fault cannot hang
// the run.
int runEventLoop(std::function<void()> first, int watchdogMs = 5000);

// What a message box showed.
struct SeenMessageBox {
    QString title, text;
    int buttons = 0;
    QMessageBox::StandardButtons standardButtons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// The ways a person closes a message box.
enum class CloseBy { okButton, escape, enter, closeBox };

// While alive, reads every message box that comes up and closes it from inside its own modal loop, the
// way `closeBy` picks for each box. A box that the way picked does not close is a fault: it is noted,
// then closed so the test goes on. One at a time: two alive together would both close each box.
class MessageBoxCloser final : public QObject {
  public:
    explicit MessageBoxCloser(std::function<CloseBy()> closeBy = [] { return CloseBy::okButton; });
    ~MessageBoxCloser() override;
    MessageBoxCloser(const MessageBoxCloser&) = delete;
    MessageBoxCloser& operator=(const MessageBoxCloser&) = delete;

    // Runs as each box comes up, before it is closed: for what the window behind it shows meanwhile.
    void whileShown(std::function<void(const SeenMessageBox&)> action) { whileShown_ = std::move(action); }

    int shown() const { return shown_; }                  // boxes shown so far
    const SeenMessageBox& last() const { return last_; }  // what the last one showed
    const std::string& fault() const { return fault_; }   // empty while every box closed as asked

    bool eventFilter(QObject* object, QEvent* event) override;

  private:
    void close(QMessageBox* box, CloseBy way);

    std::function<CloseBy()> closeBy_;
    std::function<void(const SeenMessageBox&)> whileShown_;
    int shown_ = 0;
    SeenMessageBox last_;
    std::string fault_;
};

// While alive, any message box fails the test with its title and text, so that a move refused by
// mistake cannot leave the test waiting for a click that never comes.
class FailOnMessageBox {
  public:
    FailOnMessageBox();

  private:
    MessageBoxCloser closer_;
};

// Counts the beeps instead of sounding them.
class CountedBeep final : public toolkit::Beep {
  public:
    void sound() override { ++count_; }
    int count() const { return count_; }

  private:
    int count_ = 0;
};

// A row of a window's table of fonts: the face a control asks for, bold (700) or black (900), at a
// size in pixels.
struct FontRow {
    const char* name;
    const char* family;
    int pixelSize;
    int weight;
};
void PrintTo(const FontRow& row, std::ostream* out);
// The control of the window asks for that face, upright, behind the face that draws it; an empty
// single-line box is given a text first.
void expectFont(QWidget* window, const FontRow& row);

// A row of a window's table of colours: one role of a control's palette.
struct ColourRow {
    const char* name;
    const char* roleName;
    QPalette::ColorRole role;
    QRgb colour;
};
void PrintTo(const ColourRow& row, std::ostream* out);
// Its test's name: the control's and the role's.
std::string colourCaseName(const testing::TestParamInfo<ColourRow>& info);
// The control of the window has that colour; for a background (Base, Window) it is also what the player
// sees of it: the commonest colour inside its frame.
void expectColour(QWidget* window, const ColourRow& row);

// A whole number from the environment, or the fallback when the variable is unset or empty.
int intFromEnvironment(const char* name, int fallback);

}  // namespace test_support
