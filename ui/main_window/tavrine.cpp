// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window/tavrine.h"

#include "toolkit/services.h"

namespace main_window {

namespace {

using game::Side;
using game::textenombre;

const std::string rulesText =
    ", il y a 14 allumettes posées sur la table et chaque joueur doit enlever à tour de rôle 1 ou 2 "
    "allumettes (sauf à la fin), jusqu'à ce qu'il n'en reste plus. Celui qui enlève la dernière allumette a "
    "gagné ! NB - Lorsqu'il ne reste plus que 2 allumettes, il est interdit de les enlever toutes les deux à "
    "la fois.";

// The turn prompts and captions: the start buttons and every later turn write the same ones. The
// player's caption is the one the turn button is designed with.
const std::string playerPrompt = ", combien d'allumette(s) enlèves-tu ? >>>";
const std::string computerPrompt = ", clique sur le bouton pour faire jouer l'ordinateur >>>";
const std::string computerCaption = "Clique ici pour que l'ordinateur joue";

// F1, the desktop's key for what a program is: its version, its licence and the rules in one sentence.
const std::string aboutTitle = "À propos du jeu des allumettes";
const std::string aboutText = "Le jeu des allumettes, version " ALLUMETTES_VERSION
                              "\r\n\r\n"
                              "Chacun à son tour enlève 1 ou 2 des 14 allumettes, sans jamais prendre les 2 "
                              "dernières à la fois, et celui qui prend la dernière a gagné.\r\n\r\n"
                              "Logiciel libre sous licence GPL version 3 ou ultérieure.";

const std::string& playerCaption() {
    return tavrineDesign().control(handle::Entree).text;
}

}  // namespace

Tavrine::Tavrine(game::RandomSource& random, toolkit::Beep& beep)
    : toolkit::FormOf<Row>(tavrineDesign()), Controls(Controls::of(*this)), random_(random), beep_(beep) {
    static_assert(handle::matches.size() == game::startingMatches);
    for (std::size_t i = 0; i < Al.size(); ++i) Al[i] = &control(handle::matches[i]);
    Envoi.onClick([this] { Envoi_Click(); });
    toi.onClick([this] { toi_Click(); });
    PC.onClick([this] { PC_Click(); });
    Entree.onClick([this] { Entree_Click(); });
    onKeys("F1", [this] { toolkit::messageBox(this, aboutText, aboutTitle); });
}

void Tavrine::offerName(const std::string& nom) {
    Joueur.show();
    Joueur.setText(nom);
}

// Hiding the button moves the focus to the rules box, which tells the greeting and the prompt.
void Tavrine::Envoi_Click() {
    game::startGame(partie_, Joueur.text());
    Accueil.show();
    Accueil.setText("Bonjour " + partie_.nom + rulesText);
    Compteur.setText(textenombre(partie_.nbreste));
    Envoi.hide();
    Picture1.show();
    Picture2.show();
    for (toolkit::PictureBox* match : Al) match->show();
    Choix.setText(partie_.nom + ", choisis qui commence à jouer >>>");
    Choix.show();
    toi.show();
    PC.show();
    ou.show();
    Victoire.hide();
    Reste.hide();
    Entree.hide();
    tell(Accueil);
    tell(Choix);
}

void Tavrine::toi_Click() {
    game::giveTurn(partie_, Side::player);
    Choix.setText(partie_.nom + playerPrompt);
    toi.hide();
    PC.hide();
    ou.hide();
    nbj.show();
    moveJeuordi();
    Entree.setCaption(playerCaption());
    Entree.show();
    nbj.setFocus();
    tell(Choix);
}

void Tavrine::PC_Click() {
    game::giveTurn(partie_, Side::computer);
    toi.hide();
    ou.hide();
    PC.hide();
    Choix.setText(partie_.nom + computerPrompt);
    Entree.setCaption(computerCaption);
    Entree.show();
    moveJeuordi();
    tell(Choix);
}

// The move sentence takes the horizontal extent of the prompt line once the start buttons have gone.
void Tavrine::moveJeuordi() {
    const toolkit::ControlDesign& prompt = tavrineDesign().control(handle::Choix);
    jeuordi.setWidth(prompt.width);
    jeuordi.setLeft(prompt.left);
}

void Tavrine::Entree_Click() {
    const game::TurnResult turn = game::playTurn(partie_, nbj.text(), random_);
    if (turn.side == Side::computer) {
        nbj.setText("");
        nbj.hide();
        affichecoup(Side::computer);
        if (turn.won)
            finpartie(Side::computer);
        else
            tourjoueur();
        return tellTurn(turn);
    }
    if (turn.outcome != game::Outcome::accepte) {
        refuse(turn.outcome);
        return tellTurn(turn);
    }
    if (turn.won) {
        finpartie(Side::player);  // the winning entry stays in nbj
        return tellTurn(turn);
    }
    nbj.hide();
    affichecoup(Side::player);
    tourordi();
    tellTurn(turn);
}

// What a sighted player reads after the click, top to bottom: the move and the count, then the prompt;
// at the end the three result texts and the button that leads on. After a refused entry the message box
// has been read out, and the prompt is what is left.
void Tavrine::tellTurn(const game::TurnResult& turn) {
    if (turn.won) {
        tell(Choix);
        tell(jeuordi);
        tell(Victoire);
        tell(Reste);
        tell(Encore);
        return;
    }
    if (turn.side == Side::player && turn.outcome != game::Outcome::accepte) {
        tell(Choix);
        return;
    }
    tell(jeuordi);
    tell(Reste);
    tell(Choix);
}

void Tavrine::refuse(game::Outcome outcome) {
    const game::RefusalMessage& message = game::refusalMessage(outcome);
    toolkit::messageBox(this, message.prompt, message.title);
    nbj.setText("");
    tourjoueur();
}

// The game has already agreed motpris and motreste with the move.
void Tavrine::affichecoup(Side side) {
    Compteur.setText(textenombre(partie_.nbreste));
    Reste.setText("Il ne reste plus que " + textenombre(partie_.nbreste) + " " + partie_.motreste + " !");
    Reste.show();
    if (side == Side::computer)
        jeuordi.setText(" Moi, l'ordinateur, j'ai enlevé " + textenombre(partie_.nbpris) + " " +
                        partie_.motpris + " !");
    else
        jeuordi.setText(partie_.nom + ", tu viens d'enlever " + textenombre(partie_.nbpris) + "  " +
                        partie_.motpris);
    jeuordi.show();
    hideMatchesAbove(partie_.nbreste);
}

// Hides Al14 down to the picture after the last match left.
void Tavrine::hideMatchesAbove(int left) {
    for (int number = game::startingMatches; number > left; --number) Al[number - 1]->hide();
}

void Tavrine::tourordi() {
    Choix.setText(partie_.nom + computerPrompt);
    Entree.setCaption(computerCaption);
    Entree.show();
}

void Tavrine::tourjoueur() {
    Choix.setText(partie_.nom + playerPrompt);
    nbj.show();
    Entree.setCaption(playerCaption());
    Entree.show();
    nbj.setFocus();
}

void Tavrine::finpartie(Side winner) {
    hideMatchesAbove(0);
    Entree.hide();
    Compteur.setText(textenombre(partie_.nbreste));
    if (winner == Side::player) {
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
    beep_.sound();
    Encore.show();
}

}  // namespace main_window
