// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the X server itself says of the desktop and of the program's windows, read through Qt's own
// connection to it: Qt's idea of a window's place is the place it asked for, which a window manager may
// not have granted, and Qt tells nothing of the window manager or of the mouse outside its windows.
//
// What it answers: under icewm a move that the manager refuses is never told back; no window manager
// frames a window on a bare X server; Qt drops a key sent to a window it has destroyed since. Proved by
// end_to_end.screen_*_icewm, end_to_end.first_drag_*, end_to_end.screen_* (bare) and end_to_end.bursts*.
// Every answer is empty away from X11, or in a build without libxcb's headers (ALLUMETTES_X11).
// All places and sizes here are the X server's own pixels.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace desktop::x11 {

// The program runs on an X server that these functions can read.
bool available();

// The whole desktop (the root window), or an empty rectangle.
QRect desktop();

enum class Type : std::uint32_t { cardinal = 6, window = 33 };

// The 32-bit values of a property of `window` (the root's when 0), at most `most` of them, or none.
std::vector<std::uint32_t> property32(std::uint32_t window, const char* name, Type type, std::uint32_t most);

// A window manager runs: the root names a check window, and that window names itself, as managers
// publish it (_NET_SUPPORTING_WM_CHECK). True away from X11, where there is no way to tell.
bool windowManagerRuns();

// A mouse button is held down anywhere on the desktop: a title bar may be being dragged.
bool buttonHeld();

// Where a shown window is, as the X server has it.
struct WindowPlace {
    QPoint client;   // its client area's top-left corner on the desktop
    QMargins frame;  // the window manager's frame around it, none while it has not framed it
    bool framed = false;
};
std::optional<WindowPlace> placeOf(const QWidget& window);

// The frame that the window manager will put around `window`, which is not shown yet, asked of it before
// the window is mapped (_NET_REQUEST_FRAME_EXTENTS), waiting `waitMs` at most for its answer; none when no
// manager that answers runs.
std::optional<QMargins> frameAhead(QWidget& window, int waitMs);

// Runs `pressed` once the current event is handled whenever Ctrl+Q reaches the program, taking the key
// before Qt hands it to a window: Qt drops a key that the X server sent to a window the program has
// destroyed since, as it does when a handler has just closed that window. Set once; does nothing away
// from X11.
void onControlQ(std::function<void()> pressed);

}  // namespace desktop::x11
