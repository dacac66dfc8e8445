// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

// No include guard: included inside a window's namespace, after toolkit/form.h and the window's
// design_names.h, with WINDOW_CONTROLS naming the window's .def file, it makes of the rows `Controls`: a
// typed reference to each control of a loaded window, named as its row, bound once by
// Controls::of(window), as a form designer's generated class is. The window's class takes them as its
// own members.

struct Controls {
#define CONTROL(name, kind, ...) toolkit::kind& name;
#define PICTURE(name, ...) toolkit::PictureBox& name;
#include WINDOW_CONTROLS
#undef CONTROL
#undef PICTURE

    static Controls of(toolkit::FormOf<Row>& window) {
        return {
#define CONTROL(name, ...) window.control(handle::name),
#define PICTURE(name, ...) window.control(handle::name),
#include WINDOW_CONTROLS
#undef CONTROL
#undef PICTURE
        };
    }
};
