// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#include "replay_dialog/rejouer_design.h"

namespace replay_dialog {

namespace {

using toolkit::Kind::CommandButton;
using toolkit::Kind::Label;
using toolkit::Kind::TextBox;

constexpr bool shown = true;

constexpr toolkit::Rgb pink{255, 192, 192}, blue{0, 0, 255}, red{255, 0, 0}, darkBlue{0, 0, 192};

toolkit::Font arialBlack(double points) {
    return {"Arial Black", points, 900};
}
toolkit::Font script(double points) {
    return {"Script MT Bold", points, 700};
}
toolkit::Font times(double points) {
    return {"Times New Roman", points, 700};
}

}  // namespace

const toolkit::DesignOf<Row>& rejouerDesign() {
    // clang-format off
    static const toolkit::DesignOf<Row> design{{
        "Rejouer", "     Rejouer une partie ",
        2550, 5355, 3885, 2730,  // client area: left, top, width, height
        pink,
        {":/images/arrow16.png", ":/images/arrow32.png"},
        {
#define CONTROL(name, kind, ...) toolkit::ControlDesign{#name, kind, __VA_ARGS__},
#include "replay_dialog/rejouer_controls.def"
#undef CONTROL
        }}};
    // clang-format on
    return design;
}

}  // namespace replay_dialog
