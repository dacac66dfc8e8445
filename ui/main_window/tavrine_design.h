// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/design.h"

namespace main_window {

// The main window as it is loaded: every control at its place, five of them shown.
const toolkit::FormDesign& tavrineDesign();

}  // namespace main_window
