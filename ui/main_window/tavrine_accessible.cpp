// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window/tavrine_accessible.h"

#include "game/partie.h"

namespace main_window {

// Builds the table of spoken names on the first call, fixed entries first and then one per match,
// and returns a reference to that same table on later calls.
const toolkit::AccessibleNames& tavrineAccessibleNames() {
    // Filling the table inside a lambda lets a loop extend it before it becomes const.
    static const toolkit::AccessibleNames names = [] {
        toolkit::AccessibleNames table{
            {"identite", "Question"},
            {"Joueur", "Nom du joueur"},
            {"Accueil", "Règles du jeu"},
            {"Compteur", "Nombre d'allumettes restantes"},
            {"Choix", "Consigne"},
            {"nbj", "Nombre d'allumettes à enlever"},
            {"jeuordi", "Dernier coup"},
            {"Reste", "Allumettes sur la table"},
            {"Victoire", "Résultat de la partie"},
            {"Picture1", "Tas d'allumettes"},
            {"Picture2", "Boîte d'allumettes"},
        };
        // Counts from 1, startingMatches included: 3 adds "Al3" with "Allumette 3", the words
        // match() in the design derives from that name.
        for (int number = 1; number <= game::startingMatches; ++number)
            table.emplace_back("Al" + std::to_string(number), "Allumette " + std::to_string(number));
        return table;
    }();
    return names;
}

}  // namespace main_window
