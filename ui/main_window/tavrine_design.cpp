// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window/tavrine_design.h"

namespace main_window {

namespace {

using toolkit::Kind::CommandButton;
using toolkit::Kind::Label;
using toolkit::Kind::PictureBox;
using toolkit::Kind::TextBox;
using enum toolkit::Orientation;

constexpr bool shown = true;
constexpr bool hidden = false;

constexpr toolkit::Rgb darkBlue{0, 0, 192}, darkRed{192, 0, 0}, navy{0, 0, 128}, red{255, 0, 0},
    lightGrey{224, 224, 224}, paleYellow{255, 255, 192}, purple{128, 0, 128}, yellow{255, 255, 0},
    black{0, 0, 0};

toolkit::Font times(double points) {
    return {"Times New Roman", points, 700};
}
toolkit::Font arialBlack(double points) {
    return {"Arial Black", points, 900};
}
const toolkit::Font noFont{};
const std::string noText;

constexpr bool multiLine = true;

// A match picture: 33 pixels high, the drawing in one of its four orientations, spoken as "Allumette" and
// its number.
toolkit::ControlDesign match(const char* name, int tab, int left, int top, int width,
                             toolkit::Orientation orientation) {
    toolkit::ControlDesign row{name,
                               PictureBox,
                               tab,
                               left,
                               top,
                               width,
                               495,
                               hidden,
                               ":/images/match.png",
                               noFont,
                               toolkit::systemColours,
                               "Allumette " + std::string(name).substr(2)};
    row.orientation = orientation;
    return row;
}

const std::string caption =
    "Jeu des allumettes  - Stratégie mathématique" + std::string(64, ' ') + "par Quenord";

}  // namespace

const toolkit::DesignOf<Row>& tavrineDesign() {
    // clang-format off
    static const toolkit::DesignOf<Row> design{{
        "Tavrine", caption,
        6810, 2670, 11145, 6975,  // client area: left, top, width, height
        std::nullopt,             // the system's face colour
        {":/images/icon16.png", ":/images/icon32.png"},
        {
#define CONTROL(name, kind, ...) toolkit::ControlDesign{#name, kind, __VA_ARGS__},
#define PICTURE(name, ...) match(#name, __VA_ARGS__),
#include "main_window/tavrine_controls.def"
#undef CONTROL
#undef PICTURE
        }}};
    // clang-format on
    return design;
}

}  // namespace main_window
