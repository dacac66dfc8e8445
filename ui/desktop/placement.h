// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where a top-level window opens: at its own place when it fits there, or moved just enough to be seen.
//
// What it answers: a screen smaller than the window's designed place (640 x 480, or a large scale factor);
// under X11 the frame that the window manager puts around a window is unknown until it has framed it,
// and Qt may hear of it only after the first paint; screens that change size while a window is open.
// Proved by end_to_end.screen_* (each size and scale, bare and under openbox) and
// end_to_end.monitors_resolution_*. No Qt version makes it unneeded: an X11 window is framed only once
// it is mapped, and the smaller screen is the design's.

#include <QMargins>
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

// Places a window that is about to be shown, so that its client area is at `wanted` or kept inside the
// available area of the screen holding that place (or of the primary screen). The frame is not known
// before a window manager has framed the window: it is taken from the windows framed so far, and the
// window is placed once more when it has been framed. `wanted` is taken by value: a window's own
// geometry() may be passed, which placing it changes. Later, when the screens change, a window
// that no longer fits is moved by the least distance back inside; one that still fits stays.
void placeOnScreen(QWidget& window, QRect wanted);

}  // namespace desktop
