// Any bytes as the text of nbj, against every count of matches a game can have.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "coups.h"
#include "partie.h"

namespace {

// Fields no move writes hold values no rule would write, so a stray write shows.
jeu::partie avant(std::int16_t reste) {
    jeu::partie p;
    p.nom = "Zoé";
    p.qui = "J";
    p.nbpris = 7;
    p.nbreste = reste;
    p.motpris = "mot-pris";
    p.motreste = "mot-reste";
    return p;
}

bool pareilles(const jeu::partie& a, const jeu::partie& b) {
    return a.nom == b.nom && a.qui == b.qui && a.nbpris == b.nbpris && a.nbreste == b.nbreste &&
           a.motpris == b.motpris && a.motreste == b.motreste;
}

[[noreturn]] void echec(const char* quoi, int reste, std::string_view entree) {
    std::fprintf(stderr, "%s, with %d matches left, for an entry of %zu bytes\n", quoi, reste, entree.size());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string entree(reinterpret_cast<const char*>(data), size);
    for (std::int16_t reste = 1; reste <= jeu::allumettesAuDepart; ++reste) {
        const jeu::partie origine = avant(reste);
        jeu::partie p = origine;
        const jeu::Issue issue = jeu::coupjoueur(p, entree);

        const int pris = entree == "1" ? 1 : entree == "2" && reste >= 3 ? 2 : 0;
        const jeu::Issue attendu = pris > 0         ? jeu::Issue::accepte
                                   : entree.empty() ? jeu::Issue::vide
                                                    : jeu::Issue::triche;
        if (issue != attendu) echec("accepted exactly for 1, or 2 with three left: not so", reste, entree);

        jeu::partie attendue = origine;
        if (pris > 0) {
            attendue.nbpris = static_cast<std::int16_t>(pris);
            attendue.nbreste = static_cast<std::int16_t>(reste - pris);
        }
        if (!pareilles(p, attendue))
            echec(pris > 0 ? "the move did not take exactly its count" : "a refused entry changed the game",
                  reste, entree);
    }
    return 0;
}
