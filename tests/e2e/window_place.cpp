// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints where the program puts a window, by the program's own placement rule, so that the end-to-end
// tests judge a real window against that rule rather than a copy of it: "LEFT TOP WIDTH HEIGHT" of its
// client area, in screen pixels. Every argument is in screen pixels too, as the X server tells them: the
// work area, the window's frame (as _NET_FRAME_EXTENTS gives it) and, for a message box, its window's
// client area and the box's size. SCALE is Qt's scale factor.
// Usage: window_place SCALE AREA_LEFT AREA_TOP AREA_WIDTH AREA_HEIGHT FRAME_LEFT FRAME_RIGHT FRAME_TOP
//        FRAME_BOTTOM (Tavrine | Rejouer | box OWNER_LEFT OWNER_TOP OWNER_WIDTH OWNER_HEIGHT WIDTH HEIGHT)
#include <QMargins>
#include <QRect>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "desktop/placement.h"
#include "main_window/tavrine_design.h"
#include "replay_dialog/rejouer_design.h"
#include "toolkit/design.h"
#include "toolkit/services.h"

namespace {

// Screen pixels to the program's and back, rounded to the nearest as Qt rounds them at a scale factor.
int toProgram(int screen, double scale) {
    return static_cast<int>(std::lround(screen / scale));
}
int toScreen(int program, double scale) {
    return static_cast<int>(std::lround(program * scale));
}
QRect toProgram(const QRect& r, double scale) {
    return {toProgram(r.x(), scale), toProgram(r.y(), scale), toProgram(r.width(), scale),
            toProgram(r.height(), scale)};
}

bool readInts(char** args, int count, int* into) {
    for (int i = 0; i < count; ++i) {
        char* end = nullptr;
        const long value = std::strtol(args[i], &end, 10);
        if (end == args[i] || *end != '\0') return false;
        into[i] = static_cast<int>(value);
    }
    return true;
}

QRect designPlace(const toolkit::FormDesign& form) {
    using toolkit::pixels;
    return {pixels(form.left), pixels(form.top), pixels(form.width), pixels(form.height)};
}

}  // namespace

int main(int argc, char** argv) {
    const auto usage = [argv] {
        std::fprintf(stderr,
                     "usage: %s SCALE AREA_LEFT AREA_TOP AREA_WIDTH AREA_HEIGHT FRAME_LEFT FRAME_RIGHT "
                     "FRAME_TOP FRAME_BOTTOM (Tavrine | Rejouer | box OWNER_LEFT OWNER_TOP OWNER_WIDTH "
                     "OWNER_HEIGHT WIDTH HEIGHT)\n",
                     argv[0]);
        return 2;
    };
    if (argc < 11) return usage();
    char* end = nullptr;
    const double scale = std::strtod(argv[1], &end);
    int a[8] = {};
    if (end == argv[1] || *end != '\0' || !(scale > 0) || !readInts(argv + 2, 8, a)) return usage();
    const QRect area = toProgram(QRect(a[0], a[1], a[2], a[3]), scale);
    // left, right, top, bottom, as the window manager lists them.
    const QMargins frame(toProgram(a[4], scale), toProgram(a[6], scale), toProgram(a[5], scale),
                         toProgram(a[7], scale));

    const std::string window = argv[10];
    QRect wanted;
    if (window == "Tavrine" && argc == 11) {
        wanted = designPlace(main_window::tavrineDesign());
    } else if (window == "Rejouer" && argc == 11) {
        wanted = designPlace(replay_dialog::rejouerDesign());
    } else if (window == "box" && argc == 17) {
        int b[6] = {};
        if (!readInts(argv + 11, 6, b)) return usage();
        wanted = toolkit::centredOn(toProgram(QRect(b[0], b[1], b[2], b[3]), scale),
                                    QSize(toProgram(b[4], scale), toProgram(b[5], scale)));
    } else {
        return usage();
    }

    const QRect placed = desktop::placedOn(wanted, frame, area, scale);
    std::printf("%d %d %d %d\n", toScreen(placed.x(), scale), toScreen(placed.y(), scale),
                toScreen(placed.width(), scale), toScreen(placed.height(), scale));
    return std::fflush(stdout) == 0 ? 0 : 1;
}
