// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The application's look whatever the desktop: the Fusion style and a palette of the program's own.
//
// What it answers: a desktop's platform theme (GTK's through Qt's gtk3 theme, KDE's colour scheme) hands
// Qt its style and palette, and the controls that keep the system's colours would take a dark theme's.
// Proved by end_to_end.themes, and by theme_change_tests for a theme that changes while the game is open.
// It stays with every Qt version: the windows' colours are their design's.

namespace desktop {

// Once the application object exists, before any window is made.
void prepareApplication();

}  // namespace desktop
