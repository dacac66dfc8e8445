// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where a top-level window opens: at its own place when it fits there, or moved just enough to be seen.
//
// What it answers: a screen smaller than the window's designed place (640 x 480, or a large scale factor);
// under X11 the frame that the window manager puts around a window is unknown until it has framed it,
// and Qt may hear of it only after the first paint; a window manager that refuses a move without saying
// so (icewm keeps a window larger than the screen with its client area at the screen's edge); screens
// that change size while a window is open; a window moved onto a monitor of another scale, which Qt 6.4
// leaves at its size in the screen's pixels. Proved by end_to_end.screen_* (each size and scale, bare,
// under openbox and under icewm), end_to_end.first_drag_*, end_to_end.monitors_resolution_* and
// end_to_end.monitors_scales_openbox. No Qt version makes it unneeded: an X11 window is framed only once
// it is mapped, and the smaller screen is the design's.

#include <QMargins>
#include <QPoint>
#include <QRect>

class QWidget;

namespace desktop {

// The client area's place for a window that wants `client`, with `frame` around it (title bar and
// borders), inside `area`: `client` itself when the framed window lies inside; otherwise moved by the least
// distance that puts it inside. Along a side where the framed window is longer than the area, its top or
// left edge goes to the area's, so that the title bar and the controls near it stay in reach.
QRect keptInside(const QRect& client, const QMargins& frame, const QRect& area);

// Where a window that wants `wanted`, with `frame` around it, goes on a screen whose available area is
// `area` (all in the program's pixels) at `devicePixelRatio` of the screen's pixels to one of the
// program's: kept inside that area, a pixel in from each side away from scale 1; `wanted` when the area
// is empty.
QRect placedOn(const QRect& wanted, const QMargins& frame, const QRect& area, qreal devicePixelRatio);

// What the window system shows of a window, at one look.
struct Look {
    bool managerRuns = true;  // a window manager runs, which will frame the window
    bool framed = false;      // it has framed it
    QPoint at;                // the client area's top-left corner, as the window system has it
    bool buttonHeld = false;  // a mouse button is down: the player may be dragging the window
};

// Whether a window placed before it was shown is placed again once its window manager has framed it.
// The place the manager gave it at framing, and a frame that leaves it partly off the screen, are put
// right; nothing the player does is undone: a window moved after it was framed and placed, or while a
// mouse button is held, stays where it is. A move the manager does not carry out is waited for a few
// looks, never asked again.
class Replacement {
  public:
    enum class Step { wait, move, letGo };

    // `asked`: where the window was put before it was shown.
    explicit Replacement(QPoint asked) : asked_(asked) {}

    // What to do after a look, `target` being where the placement rule puts the window for the frame
    // seen; after `move`, the window is to be moved to `target`.
    Step next(const Look& look, QPoint target);

    static constexpr int patience = 4;  // looks that a move asked for may take to be carried out
    static constexpr int moves = 3;

  private:
    QPoint asked_;
    QPoint before_;  // where it was when it was last moved
    bool moving_ = false;
    bool framedSeen_ = false;
    bool held_ = false;
    int waited_ = 0;
    int moved_ = 0;
};

// Places a window that is about to be shown, so that its client area is at `wanted` or kept inside the
// available area of the screen holding that place (or of the primary screen). The frame is not known
// before a window manager has framed the window: the first time, the manager is asked for it ahead, and
// then it is taken from the windows framed so far; the window is placed once more when it has been
// framed, as Replacement decides. `wanted` is taken by value: a window's own geometry() may be passed,
// which placing it changes. Later, when the screens change, a window that no longer fits is moved by the
// least distance back inside; one that still fits stays. Moved onto a screen of another scale, the window
// keeps its size in the program's pixels, around its centre, and is kept inside that screen.
void placeOnScreen(QWidget& window, QRect wanted);

}  // namespace desktop
