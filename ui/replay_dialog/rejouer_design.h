// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/design.h"

namespace replay_dialog {

// Row, the rows' numbers, and handle::nj, handle::oui..., the controls' handles.
#define WINDOW_CONTROLS "replay_dialog/rejouer_controls.def"
#include "toolkit/design_names.h"
#undef WINDOW_CONTROLS

// The replay dialog as it is loaded: pink, five controls, hidden.
const toolkit::DesignOf<Row>& rejouerDesign();

}  // namespace replay_dialog
