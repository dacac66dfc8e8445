// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/form.h"

namespace replay_dialog {

// What a screen reader calls the replay dialog's text box; its buttons and labels are read by their captions.
const toolkit::AccessibleNames& rejouerAccessibleNames();

}  // namespace replay_dialog
