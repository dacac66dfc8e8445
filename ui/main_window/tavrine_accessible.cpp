#include "tavrine_accessible.h"

#include "partie.h"

namespace fenetre {

const tk::AccessibleNames& tavrineAccessibleNames() {
    static const tk::AccessibleNames names = [] {
        tk::AccessibleNames table{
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
        for (int numero = 1; numero <= jeu::allumettesAuDepart; ++numero)
            table.emplace_back("Al" + std::to_string(numero), "Allumette " + std::to_string(numero));
        return table;
    }();
    return names;
}

}  // namespace fenetre
