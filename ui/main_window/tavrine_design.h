// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "toolkit/design.h"

namespace main_window {

// The names of the controls, numbering the design's rows.
enum class Row {
#define CONTROL(name, ...) name,
#define MATCH(name, ...) name,
#include "main_window/tavrine_controls.def"
#undef CONTROL
#undef MATCH
};

// The handle of each control: Control::Joueur is a text box, Control::Envoi a button.
namespace Control {
#define CONTROL(name, kind, ...) inline constexpr toolkit::Handle<Row, toolkit::kind> name{Row::name};
#define MATCH(name, ...) inline constexpr toolkit::Handle<Row, toolkit::PictureBox> name{Row::name};
#include "main_window/tavrine_controls.def"
#undef CONTROL
#undef MATCH

// The match pictures Al1 to Al14, in their order: matches[0] is Al1.
inline constexpr std::array matches{
#define CONTROL(...)
#define MATCH(name, ...) name,
#include "main_window/tavrine_controls.def"
#undef CONTROL
#undef MATCH
};
}  // namespace Control

// The main window as it is loaded: every control at its place, five of them shown.
const toolkit::DesignOf<Row>& tavrineDesign();

}  // namespace main_window
