// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/design.h"

namespace replay_dialog {

// The replay dialog as it is loaded: pink, five controls, hidden.
const toolkit::FormDesign& rejouerDesign();

}  // namespace replay_dialog
