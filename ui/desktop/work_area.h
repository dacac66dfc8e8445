// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The part of a screen that windows may use, off the desktop's panels.
//
// What it answers: with several monitors, Qt's X11 platform has one work area for the whole desktop
// (_NET_WORKAREA) and no answer per monitor, so a panel along one monitor is not kept off. Proved by
// end_to_end.monitors_panel_openbox, and on a monitor of another scale by
// end_to_end.monitors_scales_openbox. Qt has no per-monitor work area on X11 up to 6.8, so there is no
// version to gate on; without libxcb's headers the build leaves the struts out (ALLUMETTES_X11).

#include <QRect>
#include <vector>

class QScreen;

namespace desktop {

// A strip that a panel reserves along one edge of the whole desktop, in the desktop's pixels, as docks
// publish it (_NET_WM_STRUT_PARTIAL): how far in from each edge, and where along that edge.
struct Strut {
    int left = 0, right = 0, top = 0, bottom = 0;
    int leftStartY = 0, leftEndY = 0, rightStartY = 0, rightEndY = 0;
    int topStartX = 0, topEndX = 0, bottomStartX = 0, bottomEndX = 0;
};

// The monitor with the strips that the struts reserve on it taken off its sides. `desktop` is the whole
// desktop, which the struts count from.
QRect areaOffStruts(const QRect& monitor, const QRect& desktop, const std::vector<Strut>& struts);

// Qt's available area of the screen, unless Qt gives the whole monitor while the desktop's docks reserve
// part of it: with several monitors, Qt 6.4 on X11 takes the desktop's one work area, which spans them all,
// as no answer. There each monitor's area is the monitor less its docks' struts.
QRect availableArea(const QScreen& screen);

}  // namespace desktop
