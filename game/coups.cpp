#include "coups.h"

namespace jeu {

namespace {

void prendre(partie& p, int nombre) {
    p.nbpris = static_cast<std::int16_t>(nombre);
    p.nbreste = static_cast<std::int16_t>(p.nbreste - p.nbpris);
}

}  // namespace

const MessageRefus& messagerefus(Issue issue) {
    static const MessageRefus vide{"Erreur, tu n'as donné aucun chiffre !", 0, "Mauvaise entrée"};
    static const MessageRefus triche{"Erreur, tu triches !\r\nRespecte les consignes données...", 0, "Erreur"};
    return issue == Issue::vide ? vide : triche;
}

Issue coupjoueur(partie& p, std::string_view entree) {
    if (entree.empty()) return Issue::vide;
    // Length before any conversion, so no entry of any length can overflow. Counting bytes is enough:
    // a single character that takes several bytes is no digit, and is refused just the same.
    if (entree.size() > 1) return Issue::triche;
    const char c = entree.front();
    const int nombre = (c >= '0' && c <= '9') ? c - '0' : 0;  // any other character counts as 0
    if (nombre < 1) return Issue::triche;
    if (nombre > 2) return Issue::triche;
    if (nombre == 2 && p.nbreste == 2) return Issue::triche;
    if (nombre > p.nbreste) return Issue::triche;
    prendre(p, nombre);
    return Issue::accepte;
}

void coupordi(partie& p, Hasard& hasard) {
    const int n = p.nbreste;
    if (n == 2 || n == 1) {
        prendre(p, 1);
        return;
    }
    for (int cible = 14; cible >= 2; cible -= 3) {
        if (n > cible && n < cible + 3) {
            prendre(p, n - cible);
            return;
        }
        if (n == cible) break;
    }
    // Doubling a float is exact, so the split at 0.5 is exact too.
    prendre(p, static_cast<int>(2.0f * hasard.tirage()) + 1);
}

Camp aquiletour(const partie& p) { return p.qui == "O" ? Camp::ordinateur : Camp::joueur; }

// assign(1, c) rather than a one-letter literal: g++ 12 warns falsely (-Wrestrict) on the latter.
void donnerletour(partie& p, Camp camp) { p.qui.assign(1, camp == Camp::ordinateur ? 'O' : 'J'); }

bool partiefinie(const partie& p) { return p.nbreste == 0; }

Clic jouerclic(partie& p, std::string_view entree, Hasard& hasard) {
    const Camp camp = aquiletour(p);
    if (camp == Camp::ordinateur) {
        coupordi(p, hasard);
        accorder(p);
    } else {
        const Issue issue = coupjoueur(p, entree);
        if (issue != Issue::accepte) return {camp, issue, false};
        // The player's winning move is not reported, so the words are not agreed.
        if (partiefinie(p)) return {camp, issue, true};
        accorder(p);
    }
    if (partiefinie(p)) return {camp, Issue::accepte, true};
    donnerletour(p, camp == Camp::ordinateur ? Camp::joueur : Camp::ordinateur);
    return {camp, Issue::accepte, false};
}

}  // namespace jeu
