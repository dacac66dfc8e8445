// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

// No include guard: included inside a window's namespace, after toolkit/design.h, with WINDOW_CONTROLS
// naming the window's .def file, it makes of the rows
//   Row           the rows' numbers, in the design's order;
//   handle::name  each control's handle, typed by its kind: handle::Joueur is a text box.
// A row is CONTROL(name, kind, ...), or PICTURE(name, ...) for a picture box that the design writes
// short. form_controls.h makes of the same rows the window's references to its controls.

enum class Row {
#define CONTROL(name, ...) name,
#define PICTURE(name, ...) name,
#include WINDOW_CONTROLS
#undef CONTROL
#undef PICTURE
};

namespace handle {
#define CONTROL(name, kind, ...) inline constexpr toolkit::Handle<Row, toolkit::kind> name{Row::name};
#define PICTURE(name, ...) inline constexpr toolkit::Handle<Row, toolkit::PictureBox> name{Row::name};
#include WINDOW_CONTROLS
#undef CONTROL
#undef PICTURE
}  // namespace handle
