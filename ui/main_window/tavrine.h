#pragma once

#include <array>
#include <functional>

#include "coups.h"
#include "form.h"
#include "partie.h"

namespace fenetre {

// The main window: one game, played through its buttons. The decisions are the game's;
// this class only writes them on screen.
class Tavrine final : public tk::Form {
public:
    explicit Tavrine(jeu::Hasard& hasard);

    const jeu::partie& partie() const { return partie_; }
    // Gives the name a replayed game starts with.
    void proposerNom(const std::string& nom);
    // "Suite ou FIN" leads out of this window; its owner decides where.
    void onEncore(std::function<void()> handler) { Encore.onClick(std::move(handler)); }

private:
    void Envoi_Click();
    void toi_Click();
    void PC_Click();
    void Entree_Click();

    void refuser(jeu::Issue issue);
    void affichecoup(jeu::Camp camp);
    void tourordi();
    void tourjoueur();
    void finpartie(jeu::Camp gagnant);
    void cacherAllumettesAuDela(int restantes);
    void placerJeuordi();

    jeu::partie partie_;
    jeu::Hasard& hasard_;

    tk::TextBox &Joueur, &Accueil, &Compteur, &Choix, &nbj, &Reste, &jeuordi, &Victoire;
    tk::CommandButton &Envoi, &toi, &PC, &Entree, &Encore;
    tk::Label& ou;
    tk::PictureBox &Picture1, &Picture2;
    std::array<tk::PictureBox*, jeu::allumettesAuDepart> Al{};  // Al[0] is Al1
};

}  // namespace fenetre
