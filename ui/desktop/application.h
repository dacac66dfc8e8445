// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The application as the desktops need it, four adaptations set up once:
//
// - The Fusion style and a palette of the program's own. What it answers: a desktop's platform theme
//   (GTK's through Qt's gtk3 theme, KDE's colour scheme) hands Qt its style and palette, and the controls
//   that keep the system's colours would take a dark theme's. Proved by end_to_end.themes, and by
//   ThemeChange.TheThemesDarkPaletteReachesNoWindow for a theme that changes while the game is open. It stays
//   with every Qt version: the windows' colours are their design's.
// - Fusion's button bevels drawn with one palette per set of colours. What it answers: Fusion caches each
//   bevel under its palette's identity, and every new window's buttons have palettes of their own, so a
//   run of games would fill Qt's pixmap cache. Proved by Soak.FiveHundredGamesLeaveNothingBehind and
//   soak.under_x11. No Qt version gate: it goes once the soak passes without it on every Qt built for.
// - A hidden window's backing store emptied. What it answers: under X11 a hidden window keeps a shared
//   memory segment of its size with the X server, the replay dialog for the whole of each game. No test
//   fails without it, since the segment does not grow: bench/run's memory after one game, with the
//   dialog hidden, shows it. No Qt version gate either.
// - Ctrl+Q taken from the X server before Qt hands it to a window (x11.h): Qt drops a key that the X
//   server sent to a window the program has destroyed since. Proved by end_to_end.bursts*.

#include <functional>

namespace desktop {

// Once the application object exists, before any window is made. `quit` is what Ctrl+Q does, whichever
// window the key was sent to.
void prepareApplication(std::function<void()> quit);

}  // namespace desktop
