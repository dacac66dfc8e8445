// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/design.h"

namespace replay_dialog {

// The names of the controls, numbering the design's rows.
enum class Row {
#define CONTROL(name, ...) name,
#include "replay_dialog/rejouer_controls.def"
#undef CONTROL
};

// The handle of each control: Control::nj is a text box, Control::oui a button.
namespace Control {
#define CONTROL(name, kind, ...) inline constexpr toolkit::Handle<Row, toolkit::kind> name{Row::name};
#include "replay_dialog/rejouer_controls.def"
#undef CONTROL
}  // namespace Control

// The replay dialog as it is loaded: pink, five controls, hidden.
const toolkit::DesignOf<Row>& rejouerDesign();

}  // namespace replay_dialog
