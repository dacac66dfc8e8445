// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

namespace app {

// The scale factors at which the windows can be drawn whole and placed on a screen.
inline constexpr double smallestScaleFactor = 1;
inline constexpr double largestScaleFactor = 8;

// Whether QT_SCALE_FACTOR's text, read as Qt reads it, is a factor in that range.
bool usableScaleFactor(QStringView text);

// QT_SCREEN_SCALE_FACTORS's text as Qt reads it: entries split at ';', each a factor for the screen of
// that rank or NAME=factor. What is kept of it, and whether anything was left out.
struct ScreenScaleFactors {
    QString kept;  // the entries kept, as written, joined by ';'
    bool dropped = false;
    // Entries in range left out all the same: each entry takes the next rank, so once one is left out,
    // those without a name that follow it would fall on another screen than the one they were meant for.
    bool followersDropped = false;
};
ScreenScaleFactors usableScreenScaleFactors(QStringView text);

// Takes out of the environment, before Qt reads it, what the windows could not be shown at, saying it in
// one line on standard error for each variable: QT_SCALE_FACTOR goes whole, QT_SCREEN_SCALE_FACTORS
// keeps its usable entries.
void dropUnusableScaleFactors(const char* program);

}  // namespace app
