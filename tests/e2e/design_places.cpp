// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints where the design puts both windows and their controls, in pixels, so that the end-to-end tests
// click a control by its name instead of a place retyped by hand. One line per window, its client area
// on the screen: "WINDOW LEFT TOP WIDTH HEIGHT"; then one per control, inside that client area:
// "WINDOW CONTROL LEFT TOP WIDTH HEIGHT". With the argument "captions", the windows' titles instead, by
// which the tests find them: "WINDOW<tab>CAPTION", the caption as it stands, blanks included.
#include <cstdio>
#include <cstring>

#include "main_window/tavrine_design.h"
#include "replay_dialog/rejouer_design.h"
#include "toolkit/design.h"

namespace {

void print(const toolkit::FormDesign& form) {
    using toolkit::pixels;
    std::printf("%s %d %d %d %d\n", form.name.c_str(), pixels(form.left), pixels(form.top),
                pixels(form.width), pixels(form.height));
    for (const auto& row : form.controls)
        std::printf("%s %s %d %d %d %d\n", form.name.c_str(), row.name.c_str(), pixels(row.left),
                    pixels(row.top), pixels(row.width), pixels(row.height));
}

void printCaption(const toolkit::FormDesign& form) {
    std::printf("%s\t%s\n", form.name.c_str(), form.caption.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    const auto show = argc == 2 && std::strcmp(argv[1], "captions") == 0 ? printCaption : print;
    show(main_window::tavrineDesign());
    show(replay_dialog::rejouerDesign());
    return std::fflush(stdout) == 0 ? 0 : 1;
}
