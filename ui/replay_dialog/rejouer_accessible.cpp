// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#include "replay_dialog/rejouer_accessible.h"

namespace replay_dialog {

const toolkit::AccessibleNames& rejouerAccessibleNames() {
    static const toolkit::AccessibleNames names{
        {"nj", "Nom du joueur"},
    };
    return names;
}

}  // namespace replay_dialog
