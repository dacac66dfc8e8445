// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "toolkit/design.h"

namespace main_window {

// Row, the rows' numbers, and handle::Joueur, handle::Envoi..., the controls' handles.
#define WINDOW_CONTROLS "main_window/tavrine_controls.def"
#include "toolkit/design_names.h"
#undef WINDOW_CONTROLS

// The match pictures Al1 to Al14, in their order: matches[0] is Al1.
namespace handle {
inline constexpr std::array matches{
#define CONTROL(...)
#define PICTURE(name, ...) name,
#include "main_window/tavrine_controls.def"
#undef CONTROL
#undef PICTURE
};
}  // namespace handle

// The main window as it is loaded: every control at its place, five of them shown.
const toolkit::DesignOf<Row>& tavrineDesign();

}  // namespace main_window
