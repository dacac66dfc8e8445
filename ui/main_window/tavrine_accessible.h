// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/form.h"

namespace main_window {

// What a screen reader calls each text box and picture of the main window; its buttons and its label
// are read by their captions.
const toolkit::AccessibleNames& tavrineAccessibleNames();

}  // namespace main_window
