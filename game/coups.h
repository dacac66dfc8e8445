#pragma once

#include <string>
#include <string_view>

#include "hasard.h"
#include "partie.h"

namespace jeu {

// What became of the player's entry.
enum class Issue { vide, triche, accepte };

// A refused entry's message box: prompt, button style and title.
struct MessageRefus {
    std::string invite;
    int style;
    std::string titre;
};

// The message for vide or triche.
const MessageRefus& messagerefus(Issue issue);

// Checks the text typed in the entry box; on accepte the move is made, otherwise nothing changes.
Issue coupjoueur(partie& p, std::string_view entree);

// The computer's move: leaves 11, 8, 5 or 2 when it can, otherwise draws 1 or 2.
void coupordi(partie& p, Hasard& hasard);

// Whose move a click of the turn button resolves.
enum class Camp { joueur, ordinateur };
Camp aquiletour(const partie& p);

// Gives the next move to a side: the start buttons do, and so does every move that leaves matches.
void donnerletour(partie& p, Camp camp);

// A move that leaves no match ends the game; qui then names the winner.
bool partiefinie(const partie& p);

// What one click of the turn button did to the game.
struct Clic {
    Camp camp;    // the side whose move the click resolved
    Issue issue;  // accepte for every computer move
    bool fin;     // the move took the last match: camp has won
};

// Resolves one click of the turn button: dispatch, move, end test, and the turn passing on.
Clic jouerclic(partie& p, std::string_view entree, Hasard& hasard);

}  // namespace jeu
