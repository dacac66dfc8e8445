#include "tavrine.h"

#include "services.h"
#include "tavrine_accessible.h"
#include "tavrine_design.h"

namespace fenetre {

namespace {

using jeu::Camp;
using jeu::textenombre;

const std::string regles =
    ", il y a 14 allumettes posées sur la table et chaque joueur doit enlever à tour de rôle 1 ou 2 "
    "allumettes (sauf à la fin), jusqu'à ce qu'il n'en reste plus. Celui qui enlève la dernière allumette a "
    "gagné ! NB - Lorsqu'il ne reste plus que 2 allumettes, il est interdit de les enlever toutes les deux à "
    "la fois.";

const std::string legendeJoueur = "Clique ici pour confirmer ton nombre !";
const std::string legendeOrdi = "Clique ici pour que l'ordinateur joue";

}  // namespace

Tavrine::Tavrine(jeu::Hasard& hasard)
    : tk::Form(tavrineDesign()),
      hasard_(hasard),
      Joueur(textBox("Joueur")),
      Accueil(textBox("Accueil")),
      Compteur(textBox("Compteur")),
      Choix(textBox("Choix")),
      nbj(textBox("nbj")),
      Reste(textBox("Reste")),
      jeuordi(textBox("jeuordi")),
      Victoire(textBox("Victoire")),
      Envoi(button("Envoi")),
      toi(button("toi")),
      PC(button("PC")),
      Entree(button("Entree")),
      Encore(button("Encore")),
      ou(label("ou")),
      Picture1(pictureBox("Picture1")),
      Picture2(pictureBox("Picture2")) {
    for (std::size_t i = 0; i < Al.size(); ++i) Al[i] = &pictureBox("Al" + std::to_string(i + 1));
    nameForAccessibility(tavrineAccessibleNames());
    Envoi.onClick([this] { Envoi_Click(); });
    toi.onClick([this] { toi_Click(); });
    PC.onClick([this] { PC_Click(); });
    Entree.onClick([this] { Entree_Click(); });
}

void Tavrine::proposerNom(const std::string& nom) {
    Joueur.show();
    Joueur.setText(nom);
}

void Tavrine::Envoi_Click() {
    jeu::commencer(partie_, Joueur.text());
    Accueil.show();
    Accueil.setText("Bonjour " + partie_.nom + regles);
    Compteur.setText(textenombre(partie_.nbreste));
    Envoi.hide();
    Picture1.show();
    Picture2.show();
    for (tk::PictureBox* allumette : Al) allumette->show();
    Choix.setText(partie_.nom + ", choisis qui commence à jouer >>>");
    Choix.show();
    toi.show();
    PC.show();
    ou.show();
    Victoire.hide();
    Reste.hide();
    Entree.hide();
}

void Tavrine::toi_Click() {
    jeu::donnerletour(partie_, Camp::joueur);
    Choix.setText(partie_.nom + ", combien d'allumette(s) enlèves-tu ? >>>");
    toi.hide();
    PC.hide();
    ou.hide();
    nbj.show();
    placerJeuordi();
    Entree.setCaption(legendeJoueur);
    Entree.show();
    nbj.setFocus();
}

void Tavrine::PC_Click() {
    jeu::donnerletour(partie_, Camp::ordinateur);
    toi.hide();
    ou.hide();
    PC.hide();
    Choix.setText(partie_.nom + ", clique sur le bouton pour faire jouer l'ordinateur >>>");
    Entree.setCaption(legendeOrdi);
    Entree.show();
    placerJeuordi();
}

// The move sentence takes the width of the prompt line once the start buttons have gone.
void Tavrine::placerJeuordi() {
    jeuordi.setWidth(8535);
    jeuordi.setLeft(120);
}

void Tavrine::Entree_Click() {
    const jeu::Clic clic = jeu::jouerclic(partie_, nbj.text(), hasard_);
    if (clic.camp == Camp::ordinateur) {
        nbj.setText("");
        nbj.hide();
        affichecoup(Camp::ordinateur);
        if (clic.fin) finpartie(Camp::ordinateur);
        else tourjoueur();
        return;
    }
    if (clic.issue != jeu::Issue::accepte) return refuser(clic.issue);
    if (clic.fin) return finpartie(Camp::joueur);  // the winning entry stays in nbj
    nbj.hide();
    affichecoup(Camp::joueur);
    tourordi();
}

void Tavrine::refuser(jeu::Issue issue) {
    const jeu::MessageRefus& message = jeu::messagerefus(issue);
    tk::messageBox(this, message.invite, message.titre);
    nbj.setText("");
    tourjoueur();
}

// The game has already agreed motpris and motreste with the move.
void Tavrine::affichecoup(Camp camp) {
    Compteur.setText(textenombre(partie_.nbreste));
    Reste.setText("Il ne reste plus que " + textenombre(partie_.nbreste) + " " + partie_.motreste + " !");
    Reste.show();
    if (camp == Camp::ordinateur)
        jeuordi.setText(" Moi, l'ordinateur, j'ai enlevé " + textenombre(partie_.nbpris) + " " + partie_.motpris +
                        " !");
    else
        jeuordi.setText(partie_.nom + ", tu viens d'enlever " + textenombre(partie_.nbpris) + "  " +
                        partie_.motpris);
    jeuordi.show();
    cacherAllumettesAuDela(partie_.nbreste);
}

// Hides Al14 down to the picture after the last match left.
void Tavrine::cacherAllumettesAuDela(int restantes) {
    for (int numero = jeu::allumettesAuDepart; numero > restantes; --numero) Al[numero - 1]->hide();
}

void Tavrine::tourordi() {
    Choix.setText(partie_.nom + ", clique sur le bouton pour faire jouer l'ordinateur >>>");
    Entree.setCaption(legendeOrdi);
    Entree.show();
}

void Tavrine::tourjoueur() {
    Choix.setText(partie_.nom + ", combien d'allumette(s) enlèves-tu ? >>>");
    nbj.show();
    Entree.setCaption(legendeJoueur);
    Entree.show();
    nbj.setFocus();
}

void Tavrine::finpartie(Camp gagnant) {
    cacherAllumettesAuDela(0);
    Entree.hide();
    Compteur.setText(textenombre(partie_.nbreste));
    if (gagnant == Camp::joueur) {
        Choix.setText("Moi, " + partie_.nom + ", j'ai enlevé la dernière allumette !");
        Choix.show();
        jeuordi.setText("Félicitations " + partie_.nom + ", tu m'as vaincu !");
        Victoire.setText("Euréka, moi " + partie_.nom + ", j'ai gagné !");
    } else {
        Choix.setText("Hélas, " + partie_.nom + " a été vaincu(e) par un ordinateur !");
        jeuordi.setText("Moi, l'ordinateur, j'ai enlevé la dernière allumette !");
        Victoire.setText("Euréka, moi l'ordinateur, j'ai gagné !");
    }
    Reste.setText("Il ne reste plus aucune allumette !!!");
    Victoire.show();
    tk::beep();
    Encore.show();
}

}  // namespace fenetre
