// The main window played through its real controls: set-up, every kind of turn, and the end of a game.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QWindow>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "outils.h"
#include "services.h"
#include "tavrine.h"
#include "ui_support.h"

namespace {

using jeu::essai::HasardScripte;
using testsupport::control;
using Noms = std::set<std::string>;

// Starts with a comma because the greeting is built as "Bonjour ", the name, then this text. The
// other constants that begin with a comma follow the name in the same way.
const std::string regles =
    ", il y a 14 allumettes posées sur la table et chaque joueur doit enlever à tour de rôle 1 ou 2 allumettes "
    "(sauf à la fin), jusqu'à ce qu'il n'en reste plus. Celui qui enlève la dernière allumette a gagné ! NB - "
    "Lorsqu'il ne reste plus que 2 allumettes, il est interdit de les enlever toutes les deux à la fois.";
const std::string choisis = ", choisis qui commence à jouer >>>";
const std::string inviteJoueur = ", combien d'allumette(s) enlèves-tu ? >>>";
const std::string inviteOrdi = ", clique sur le bouton pour faire jouer l'ordinateur >>>";
const std::string legendeJoueur = "Clique ici pour confirmer ton nombre !";
const std::string legendeOrdi = "Clique ici pour que l'ordinateur joue";
const std::string plusAucune = "Il ne reste plus aucune allumette !!!";
const std::string ordiDerniere = "Moi, l'ordinateur, j'ai enlevé la dernière allumette !";
const std::string ordiGagne = "Euréka, moi l'ordinateur, j'ai gagné !";

std::string al(int numero) { return "Al" + std::to_string(numero); }

// The matches on the table are Al1 up to the count, the highest numbers going first: with 12 left,
// Al1 to Al12 are shown. A count of 0 gives the empty set, which is what the end of a game
// expects.
Noms allumettes(int jusqua) {
    Noms noms;
    for (int i = 1; i <= jusqua; ++i) noms.insert(al(i));
    return noms;
}

Noms unis(std::initializer_list<Noms> parts) {
    Noms tout;
    for (const Noms& part : parts) tout.insert(part.begin(), part.end());
    return tout;
}

// The default list for montres and the list walked by instantane. A control left out of it would
// go unnoticed by the tests that expect an exact set of visible controls.
const Noms tousLesControles = unis({{"identite", "Joueur", "Envoi", "Accueil", "Compteur", "Label1", "Picture1",
                                      "Picture2", "Choix", "toi", "PC", "nbj", "Entree", "Reste", "ou", "jeuordi",
                                      "Victoire", "Encore"},
                                     allumettes(14)});
// What stays up once a game has started.
const Noms enJeu = {"identite", "Joueur", "Compteur", "Label1", "Accueil", "Picture1", "Picture2", "Choix"};

// The plural starts at 3 in this sentence: 3 gives "3 allumettes !" but 2 gives "2 allumette !".
// The sentences about matches taken differ, using the plural from 2. The two blanks before the
// number are part of the expected text.
std::string resteAttendu(int k) {
    if (k == 0) return plusAucune;
    return "Il ne reste plus que  " + std::to_string(k) + (k > 2 ? " allumettes !" : " allumette !");
}

// One click of the game: the player's entry typed then Entree, or Entree alone for the computer.
struct Pas {
    // When true, the move is a bare click on Entree and entree is ignored.
    bool ordi;
    std::string entree;
};
Pas J(std::string entree) { return {false, std::move(entree)}; }
const Pas O{true, {}};

// A main window on screen, its computer drawing the numbers it is given.
class Jeu {
public:
    // Waiting for activation matters because the tests check where the keyboard goes. The check is
    // not a fatal one, as a constructor cannot use the ASSERT macros.
    explicit Jeu(std::vector<float> tirages = {}) : hasard(std::move(tirages)), fenetre(hasard) {
        fenetre.showForm();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    }

    QWidget* w() { return &fenetre; }

    // What a control shows: a text box's text, a button's caption or a label's text; nothing for a picture.
    std::string affiche(const std::string& nom) {
        // Gives a comparison something to fail on, where an empty string could pass for a control
        // with no text.
        QWidget* c = control(w(), nom.c_str());
        if (!c) return "<missing>";
        if (auto* b = qobject_cast<QAbstractButton*>(c)) return b->text().toStdString();
        if (auto* l = qobject_cast<QLabel*>(c)) return l->text().toStdString();
        if (!qobject_cast<QLineEdit*>(c) && !qobject_cast<QTextEdit*>(c)) return {};  // a picture
        return testsupport::textOf(w(), nom.c_str()).toStdString();
    }

    // A control that does not exist counts as hidden. The result holds names from parmi only, so a
    // test can leave controls out of its verdict by narrowing that set.
    Noms montres(const Noms& parmi = tousLesControles) {
        Noms vus;
        for (const std::string& nom : parmi) {
            QWidget* c = control(w(), nom.c_str());
            if (c && c->isVisible()) vus.insert(nom);
        }
        return vus;
    }

    // The control the window's keys go to; the application's too while the window is the active one.
    // (Offscreen, nothing gives the window back its activation when a message box closes.)
    bool aLeClavier(const char* nom) {
        QWidget* c = control(w(), nom);
        return fenetre.focusWidget() == c && (!fenetre.isActiveWindow() || QApplication::focusWidget() == c);
    }

    // Nobody clicks a button that is not on screen.
    void cliquer(const char* bouton) {
        // A failed ASSERT leaves this method only, not the test that called it. Callers that
        // depend on the click have to look at HasFatalFailure afterwards, as the tests below do.
        auto* b = control<QPushButton>(w(), bouton);
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isVisible()) << bouton << " is hidden";
        QTest::mouseClick(b, Qt::LeftButton);
    }

    // Keys go wherever the window sends them: to the control that has its keyboard.
    void taper(const std::string& touches) {
        // Typing into the window instead of a given control is what tests the focus: if the wrong
        // control has it, the keys land there and nbj does not show them. The window handle exists
        // because the constructor has already shown the form.
        testsupport::typeText(fenetre.windowHandle(), QString::fromStdString(touches));
    }

    void ecrireNom(const std::string& nom) {
        // Goes straight to Joueur whatever has the focus, and adds to the text already there:
        // "Zoé" followed by "Max" reads "ZoéMax".
        testsupport::typeText(control<QLineEdit>(w(), "Joueur"), QString::fromStdString(nom));
    }

    // premier names the button that decides who starts, "toi" or "PC". The game then waits for its
    // first click on Entree; no match has been taken yet.
    void commencer(const std::string& nom, const char* premier) {
        ecrireNom(nom);
        cliquer("Envoi");
        cliquer(premier);
    }

    // An accepted move: no message box may come up.
    void jouer(const Pas& pas) {
        if (!pas.ordi) {
            ASSERT_TRUE(control(w(), "nbj")->isVisible()) << "nbj is hidden";
            taper(pas.entree);
            // Since typing adds to what is there, this also proves that nbj was empty before the
            // move. It must hold before the click, or another number would be played.
            ASSERT_EQ(affiche("nbj"), pas.entree) << "the keys typed did not reach nbj";
        }
        // Declared before the click so that it is in force while the click is handled; it goes
        // when the method returns.
        testsupport::FailOnMessageBox garde;
        cliquer("Entree");
    }

    // Stops at the first move that fails fatally, since the moves after it would start from the
    // wrong count. An empty list plays nothing and leaves the window as it was after the choice of
    // who starts.
    void jouer(const std::vector<Pas>& pas) {
        for (const Pas& p : pas) {
            jouer(p);
            if (testing::Test::HasFatalFailure()) return;
        }
    }

    // Must stay declared before fenetre, which is constructed with it: members are built in
    // declaration order and destroyed in reverse.
    HasardScripte hasard;
    fenetre::Tavrine fenetre;
};

// Moves that reach a given count with the player to move (TOI: the computer never draws).
const std::vector<Pas> versDeuxAuJoueur = {J("1"), O, J("1"), O, J("1"), O, J("1"), O};
// With "L'ordinateur" first and every draw below one half, the computer takes 1 each time it draws.
const std::vector<float> quatreTirages = {0.0f, 0.0f, 0.0f, 0.0f};
// Leaves 13, 11, 10, 8, 7, 5, 4, 2 and then 1. The computer draws at 14, 11, 8 and 5, using up
// quatreTirages; at 2 it takes the one match allowed without drawing.
const std::vector<Pas> versUnAuJoueur = {O, J("2"), O, J("2"), O, J("2"), O, J("2"), O};

// ---- Set-up: the four states before the first move, control by control ----

struct EtatDepart {
    std::string cas;
    // Takes a window that has just been shown to the state under test; it does nothing for the
    // state on loading.
    std::function<void(Jeu&)> atteindre;
    // The exact set of visible controls: one too many fails just as one too few does.
    Noms montres;
    // Control names with their expected texts. Hidden controls may be listed as well, since
    // affiche reads them whether or not they are on screen.
    std::vector<std::pair<std::string, std::string>> textes;
    const char* clavier;  // the control that must have the keyboard, or nullptr
    // True once a player has been chosen, when jeuordi must have been moved and widened; false
    // while it must still have the geometry it was loaded with.
    bool jeuordiDeplace;
    friend void PrintTo(const EtatDepart& c, std::ostream* os) { *os << c.cas; }
};

class JeuDepart : public testing::TestWithParam<EtatDepart> {};

TEST_P(JeuDepart, ShowsExactlyTheseControlsWithTheseTexts) {
    const EtatDepart& e = GetParam();
    Jeu jeu;
    // Read before atteindre runs, because reaching the state may move the control.
    const QRect jeuordiAvant = control(jeu.w(), "jeuordi")->geometry();
    e.atteindre(jeu);
    // The clicks are made inside a lambda, so a fatal failure there only leaves the lambda; this
    // check ends the test.
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_EQ(jeu.montres(), e.montres);
    for (const auto& [nom, texte] : e.textes) EXPECT_EQ(jeu.affiche(nom), texte) << nom;
    if (e.clavier) {
        EXPECT_TRUE(jeu.aLeClavier(e.clavier)) << e.clavier << " does not have the keyboard";
        // Holding the focus is not taken as proof: a real key must arrive. The control is empty in
        // this state, so its text must be exactly the key typed.
        jeu.taper("2");
        EXPECT_EQ(jeu.affiche(e.clavier), "2") << "keys typed went elsewhere";
    }
    const QRect jeuordi = control(jeu.w(), "jeuordi")->geometry();
    // Position and width are fixed by the move, while the height must be the one the control had
    // on loading.
    if (e.jeuordiDeplace)
        EXPECT_EQ(jeuordi, QRect(8, 288, 569, jeuordiAvant.height()));
    else
        EXPECT_EQ(jeuordi, jeuordiAvant);
    // Choosing who starts must not make the computer draw, even when it is the one to start; it
    // draws on a click on Entree.
    EXPECT_EQ(jeu.hasard.tirages(), 0);
}

// Envoi is absent because it goes once the name is validated. The three controls for choosing who
// starts take its place and go in turn once one of them is clicked, so enJeu does not have them.
const Noms apresValidation = unis({enJeu, allumettes(14), {"toi", "PC", "ou"}});

// The last argument turns cas into the end of the test's name, so each cas must be unique and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    States, JeuDepart,
    testing::Values(
        EtatDepart{"loaded",
                   [](Jeu&) {},
                   {"identite", "Joueur", "Envoi", "Compteur", "Label1"},
                   {{"identite", "Bonjour, quel est ton nom ?"},
                    {"Joueur", ""},
                    {"Envoi", "Validation"},
                    {"Compteur", ""},
                    {"Label1", "TOTAL >"}},
                   nullptr,
                   false},
        EtatDepart{"validated",
                   [](Jeu& j) {
                       j.ecrireNom("Zoé");
                       j.cliquer("Envoi");
                   },
                   apresValidation,
                   {{"Joueur", "Zoé"},
                    {"Accueil", "Bonjour Zoé" + regles},
                    {"Compteur", " 14"},
                    {"Choix", "Zoé" + choisis},
                    {"toi", "TOI"},
                    {"PC", "L'ordinateur"},
                    {"nbj", ""}},
                   nullptr,
                   false},
        EtatDepart{"player_first",
                   [](Jeu& j) { j.commencer("Zoé", "toi"); },
                   unis({enJeu, allumettes(14), {"nbj", "Entree"}}),
                   {{"Accueil", "Bonjour Zoé" + regles},
                    {"Compteur", " 14"},
                    {"Choix", "Zoé" + inviteJoueur},
                    {"nbj", ""},
                    {"Entree", legendeJoueur}},
                   "nbj",
                   true},
        EtatDepart{"computer_first",
                   [](Jeu& j) { j.commencer("Zoé", "PC"); },
                   unis({enJeu, allumettes(14), {"Entree"}}),
                   {{"Accueil", "Bonjour Zoé" + regles},
                    {"Compteur", " 14"},
                    {"Choix", "Zoé" + inviteOrdi},
                    {"nbj", ""},
                    {"Entree", legendeOrdi}},
                   nullptr,
                   true}),
    [](const testing::TestParamInfo<EtatDepart>& info) { return info.param.cas; });

// ---- The name, used exactly as typed, and only as it was at "Validation" ----

struct CasNom {
    std::string cas;
    std::string nom;
    friend void PrintTo(const CasNom& c, std::ostream* os) { *os << c.cas; }
};

class JeuNom : public testing::TestWithParam<CasNom> {
protected:
    // Types the name, validates, then types more into Joueur: no later text may pick that up.
    static void valider(Jeu& jeu, const std::string& nom) {
        // The name is fixed by the click on Envoi. Joueur still accepts keys afterwards, so with
        // "Zoé" it ends up showing "ZoéMax" while the greeting and the prompt keep "Zoé".
        jeu.ecrireNom(nom);
        jeu.cliquer("Envoi");
        jeu.ecrireNom("Max");
        EXPECT_EQ(jeu.affiche("Joueur"), nom + "Max");
        EXPECT_EQ(jeu.affiche("Accueil"), "Bonjour " + nom + regles);
        EXPECT_EQ(jeu.affiche("Choix"), nom + choisis);
    }
};

// The player takes 1 each time and the computer 2, leaving 13, 11, 10, 8, 7, 5, 4, 2 and 1, then
// the computer takes the last match. It has no need to draw, so Jeu is given no numbers.
TEST_P(JeuNom, EveryTextOfALostGameNamesThePlayerAsTyped) {
    const std::string& nom = GetParam().nom;
    Jeu jeu;
    valider(jeu, nom);
    jeu.cliquer("toi");
    EXPECT_EQ(jeu.affiche("Choix"), nom + inviteJoueur);
    jeu.jouer(J("1"));
    EXPECT_EQ(jeu.affiche("jeuordi"), nom + ", tu viens d'enlever  1  allumette");
    EXPECT_EQ(jeu.affiche("Choix"), nom + inviteOrdi);
    jeu.jouer(O);
    EXPECT_EQ(jeu.affiche("Choix"), nom + inviteJoueur);
    jeu.jouer({J("1"), O, J("1"), O, J("1"), O, J("1"), O});
    EXPECT_EQ(jeu.affiche("Choix"), "Hélas, " + nom + " a été vaincu(e) par un ordinateur !");
    // The game's own record must hold the name unchanged too, with its surrounding blanks if it
    // has some, and not only the texts on screen.
    EXPECT_EQ(jeu.fenetre.partie().nom, nom);
}

// The computer starts and versUnAuJoueur leaves one match to the player, whose final 1 wins. That
// brings up the three winning sentences that the lost game cannot show.
TEST_P(JeuNom, EveryTextOfAWonGameNamesThePlayerAsTyped) {
    const std::string& nom = GetParam().nom;
    Jeu jeu(quatreTirages);
    valider(jeu, nom);
    jeu.cliquer("PC");
    EXPECT_EQ(jeu.affiche("Choix"), nom + inviteOrdi);
    jeu.jouer(versUnAuJoueur);
    EXPECT_EQ(jeu.affiche("Choix"), nom + inviteJoueur);
    jeu.jouer(J("1"));
    EXPECT_EQ(jeu.affiche("Choix"), "Moi, " + nom + ", j'ai enlevé la dernière allumette !");
    EXPECT_EQ(jeu.affiche("jeuordi"), "Félicitations " + nom + ", tu m'as vaincu !");
    EXPECT_EQ(jeu.affiche("Victoire"), "Euréka, moi " + nom + ", j'ai gagné !");
}

// The empty name and the one with blanks around it would show up a default name or a trim: "  Zoé
// " must come back with its four blanks in each sentence.
INSTANTIATE_TEST_SUITE_P(Names, JeuNom,
                         testing::Values(CasNom{"ordinary", "Zoé"}, CasNom{"empty", ""},
                                         CasNom{"blanks_around", "  Zoé  "}),
                         [](const testing::TestParamInfo<CasNom>& info) { return info.param.cas; });

// ---- A refused entry: the real message box, then the same turn again ----

struct CasRefus {
    std::string cas;
    std::vector<float> tirages;
    const char* premier;
    // Accepted moves played first, to bring the count to where entree is refused; empty for a
    // refusal on the very first turn.
    std::vector<Pas> avant;
    std::string entree;
    std::string titre;
    std::string message;
    friend void PrintTo(const CasRefus& c, std::ostream* os) { *os << c.cas; }
};

// Used when nothing was typed; other refused entries get the text below, under another window
// title.
const std::string vide = "Erreur, tu n'as donné aucun chiffre !";
const std::string triche = "Erreur, tu triches !\nRespecte les consignes données...";

// Everything the window shows, but nbj.
std::vector<std::string> instantane(Jeu& jeu) {
    std::vector<std::string> lignes;
    for (const std::string& nom : tousLesControles) {
        // nbj is the one control that the refused entry passes through; the test checks its text,
        // visibility and focus separately.
        if (nom == "nbj") continue;
        QWidget* c = control(jeu.w(), nom.c_str());
        const QRect g = c->geometry();
        // Each line begins with the control's name, so a mismatch tells which one changed and
        // whether it was its visibility, text, position or size.
        lignes.push_back(nom + (c->isVisible() ? " shown " : " hidden ") + "[" + jeu.affiche(nom) + "] " +
                         std::to_string(g.x()) + "," + std::to_string(g.y()) + " " + std::to_string(g.width()) +
                         "x" + std::to_string(g.height()));
    }
    return lignes;
}

class JeuRefus : public testing::TestWithParam<CasRefus> {};

TEST_P(JeuRefus, ShowsTheBoxThenAsksAgainWithNothingElseChanged) {
    const CasRefus& c = GetParam();
    Jeu jeu(c.tirages);
    jeu.commencer("Zoé", c.premier);
    jeu.jouer(c.avant);
    ASSERT_FALSE(HasFatalFailure());
    // The window, the game's fields, the draws and the beeps are all recorded before the entry is
    // typed, to be compared once the box has closed.
    const auto avant = instantane(jeu);
    const auto partieAvant = jeu::essai::champs(jeu.fenetre.partie());
    const int tirages = jeu.hasard.tirages();
    const int bips = tk::beepCount();

    jeu.taper(c.entree);
    testsupport::SeenMessageBox vu;
    // Cannot be mistaken for an entry: left at the empty string, it would satisfy the "empty"
    // cases even if the box had not been seen.
    std::string nbjPendant = "<box not seen>";
    // Must be set up before the click, because a modal message box holds up the click until it is
    // closed. The callback reads nbj while the box is still open, when the refused entry must
    // still be there.
    testsupport::closeNextMessageBox(vu, [&] { nbjPendant = jeu.affiche("nbj"); });
    jeu.cliquer("Entree");

    // Fatal, because the fields of vu checked next mean nothing if no box came up.
    ASSERT_TRUE(vu.seen) << "no message box";
    EXPECT_EQ(vu.title.toStdString(), c.titre);
    EXPECT_EQ(vu.text.toStdString(), c.message);
    EXPECT_EQ(vu.buttons, 1);
    EXPECT_EQ(vu.standardButtons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(vu.icon, QMessageBox::NoIcon);
    EXPECT_EQ(nbjPendant, c.entree) << "while the box is open";

    EXPECT_EQ(jeu.affiche("nbj"), "");
    EXPECT_TRUE(control(jeu.w(), "nbj")->isVisible());
    EXPECT_TRUE(jeu.aLeClavier("nbj"));
    EXPECT_EQ(jeu.affiche("Entree"), legendeJoueur);
    EXPECT_EQ(jeu.affiche("Choix"), "Zoé" + inviteJoueur);
    // A refusal costs nothing: no match, text, draw or beep may differ from before, and the turn
    // stays with the player.
    EXPECT_EQ(instantane(jeu), avant);
    EXPECT_EQ(jeu::essai::champs(jeu.fenetre.partie()), partieAvant);
    EXPECT_EQ(jeu.hasard.tirages(), tirages);
    EXPECT_EQ(tk::beepCount(), bips);
    // The text must be "1" alone, which shows both that the focus came back and that the refused
    // entry was cleared.
    jeu.taper("1");
    EXPECT_EQ(jeu.affiche("nbj"), "1") << "the next keys typed went elsewhere";
}

// An entry is judged as a whole: "12" is refused although it begins with an allowed digit. "2" is
// accepted at 14 but refused in the last two cases, where versDeuxAuJoueur leaves 2 matches and
// versUnAuJoueur leaves 1.
INSTANTIATE_TEST_SUITE_P(
    Entries, JeuRefus,
    testing::Values(CasRefus{"empty", {}, "toi", {}, "", "Mauvaise entrée", vide},
                    CasRefus{"three", {}, "toi", {}, "3", "Erreur", triche},
                    CasRefus{"zero", {}, "toi", {}, "0", "Erreur", triche},
                    CasRefus{"twelve", {}, "toi", {}, "12", "Erreur", triche},
                    CasRefus{"letter", {}, "toi", {}, "a", "Erreur", triche},
                    CasRefus{"empty_after_a_move", {}, "toi", {J("1"), O}, "", "Mauvaise entrée", vide},
                    CasRefus{"both_of_the_last_two", {}, "toi", versDeuxAuJoueur, "2", "Erreur", triche},
                    CasRefus{"two_with_one_left", quatreTirages, "PC", versUnAuJoueur, "2", "Erreur", triche}),
    [](const testing::TestParamInfo<CasRefus>& info) { return info.param.cas; });

// ---- One accepted click of each kind, control by control ----

struct CasCoup {
    std::string cas;
    // Must hold exactly as many numbers as the computer draws in avant and coup together, since
    // the test compares the number of draws with the size of this list.
    std::vector<float> tirages;
    const char* premier;
    std::vector<Pas> avant;
    Pas coup;
    Noms parmi;  // the controls whose visibility is checked
    // The controls of parmi that must be visible after coup; the rest of parmi must be hidden.
    Noms montres;
    std::vector<std::pair<std::string, std::string>> textes;
    const char* clavier;
    // Beeps expected from coup alone, not from the moves before it.
    int bips;
    friend void PrintTo(const CasCoup& c, std::ostream* os) { *os << c.cas; }
};

class JeuCoup : public testing::TestWithParam<CasCoup> {};

TEST_P(JeuCoup, ShowsTheMoveControlByControl) {
    const CasCoup& c = GetParam();
    Jeu jeu(c.tirages);
    jeu.commencer("Zoé", c.premier);
    jeu.jouer(c.avant);
    ASSERT_FALSE(HasFatalFailure());
    // The counter does not belong to jeu, so the test compares the change across the one click
    // instead of the total.
    const int bips = tk::beepCount();

    jeu.jouer(c.coup);

    EXPECT_EQ(jeu.montres(c.parmi), c.montres);
    for (const auto& [nom, texte] : c.textes) EXPECT_EQ(jeu.affiche(nom), texte) << nom;
    EXPECT_EQ(tk::beepCount() - bips, c.bips);
    EXPECT_EQ(jeu.hasard.tirages(), static_cast<int>(c.tirages.size()));
    if (c.clavier) {
        EXPECT_TRUE(jeu.aLeClavier(c.clavier)) << c.clavier << " does not have the keyboard";
        jeu.taper("1");
        EXPECT_EQ(jeu.affiche(c.clavier), "1") << "keys typed went elsewhere";
    }
}

// The end screens leave Picture1 and Picture2 out: nothing says what becomes of them.
Noms saufImages() {
    Noms noms = tousLesControles;
    noms.erase("Picture1");
    noms.erase("Picture2");
    return noms;
}

// The count goes 14 to 12 in the first case, and 13 to 11 in the second. A player's entry stays in
// nbj after the move, even once nbj is hidden, and is cleared by the computer's move. The two
// moves that end a game each beep once; the others are silent.
INSTANTIATE_TEST_SUITE_P(
    Clicks, JeuCoup,
    testing::Values(
        CasCoup{"player_moves",
                {},
                "toi",
                {},
                J("2"),
                tousLesControles,
                unis({enJeu, allumettes(12), {"Entree", "Reste", "jeuordi"}}),
                {{"nbj", "2"},
                 {"Compteur", " 12"},
                 {"Reste", "Il ne reste plus que  12 allumettes !"},
                 {"jeuordi", "Zoé, tu viens d'enlever  2  allumettes"},
                 {"Choix", "Zoé" + inviteOrdi},
                 {"Entree", legendeOrdi}},
                nullptr,
                0},
        CasCoup{"computer_moves",
                {},
                "toi",
                {J("1")},
                O,
                tousLesControles,
                unis({enJeu, allumettes(11), {"nbj", "Entree", "Reste", "jeuordi"}}),
                {{"nbj", ""},
                 {"Compteur", " 11"},
                 {"Reste", "Il ne reste plus que  11 allumettes !"},
                 {"jeuordi", " Moi, l'ordinateur, j'ai enlevé  2 allumettes !"},
                 {"Choix", "Zoé" + inviteJoueur},
                 {"Entree", legendeJoueur}},
                "nbj",
                0},
        CasCoup{"player_wins",
                quatreTirages,
                "PC",
                versUnAuJoueur,
                J("1"),
                saufImages(),
                {"identite", "Joueur", "Compteur", "Label1", "Accueil", "Choix", "nbj", "Reste", "jeuordi",
                 "Victoire", "Encore"},
                {{"Compteur", " 0"},
                 {"nbj", "1"},
                 {"Choix", "Moi, Zoé, j'ai enlevé la dernière allumette !"},
                 {"jeuordi", "Félicitations Zoé, tu m'as vaincu !"},
                 {"Reste", plusAucune},
                 {"Victoire", "Euréka, moi Zoé, j'ai gagné !"},
                 {"Encore", "Suite ou FIN"}},
                nullptr,
                1},
        CasCoup{"computer_wins",
                {},
                "toi",
                {J("1"), O, J("1"), O, J("1"), O, J("1"), O, J("1")},
                O,
                saufImages(),
                {"identite", "Joueur", "Compteur", "Label1", "Accueil", "Choix", "Reste", "jeuordi", "Victoire",
                 "Encore"},
                {{"Compteur", " 0"},
                 {"nbj", ""},
                 {"Choix", "Hélas, Zoé a été vaincu(e) par un ordinateur !"},
                 {"jeuordi", ordiDerniere},
                 {"Reste", plusAucune},
                 {"Victoire", ordiGagne},
                 {"Encore", "Suite ou FIN"}},
                nullptr,
                1}),
    [](const testing::TestParamInfo<CasCoup>& info) { return info.param.cas; });

// ---- Whole games: after every move, the count, the sentence and exactly the matches left ----

struct Coup {
    Pas pas;
    // The count after this move, from which the visible matches, Compteur and Reste are all worked
    // out.
    int reste;
    std::string jeuordi;
};

struct PartieEntiere {
    std::string cas;
    const char* premier;
    // Read in order, a number below one half making the computer take 1, and others 2. In
    // "computer_first_draws", 0.25 takes 14 to 13, 0.75 takes 11 to 9, 0.4999 takes 8 to 7 and 0.5
    // takes 5 to 3; at 2 it takes 1 without drawing.
    std::vector<float> tirages;
    std::vector<Coup> coups;
    friend void PrintTo(const PartieEntiere& c, std::ostream* os) { *os << c.cas; }
};

class JeuPartie : public testing::TestWithParam<PartieEntiere> {};

TEST_P(JeuPartie, AfterEachMoveShowsExactlyTheMatchesLeft) {
    const PartieEntiere& p = GetParam();
    Jeu jeu(p.tirages);
    jeu.commencer("Zoé", p.premier);
    for (const Coup& coup : p.coups) {
        SCOPED_TRACE("move leaving " + std::to_string(coup.reste));
        jeu.jouer(coup.pas);
        // Ends the game here, as the counts expected for later moves all depend on this one having
        // been played.
        ASSERT_FALSE(HasFatalFailure());
        // Compares names, not just a number: after the move leaving 11, Al1 to Al11 must be
        // visible and Al12 to Al14 hidden.
        EXPECT_EQ(jeu.montres(allumettes(14)), allumettes(coup.reste));
        EXPECT_EQ(jeu.affiche("Compteur"), " " + std::to_string(coup.reste));
        EXPECT_EQ(jeu.affiche("Reste"), resteAttendu(coup.reste));
        EXPECT_EQ(jeu.affiche("jeuordi"), coup.jeuordi);
    }
    // Equality catches a draw where the computer has a winning or forced move as well as a missing
    // one: the two games started by the player expect none.
    EXPECT_EQ(jeu.hasard.tirages(), static_cast<int>(p.tirages.size()));
    EXPECT_TRUE(control(jeu.w(), "Encore")->isVisible());
}

// Comparisons are exact, so the doubled blanks around the number belong to the text, as does the
// blank that opens the computer's sentences below.
const std::string un = "Zoé, tu viens d'enlever  1  allumette";
const std::string deux = "Zoé, tu viens d'enlever  2  allumettes";
const std::string ordiUn = " Moi, l'ordinateur, j'ai enlevé  1 allumette !";
const std::string ordiDeux = " Moi, l'ordinateur, j'ai enlevé  2 allumettes !";

// The first two games pass through every count from 13 to 0 between them.
INSTANTIATE_TEST_SUITE_P(
    Games, JeuPartie,
    testing::Values(PartieEntiere{"player_takes_one",
                                  "toi",
                                  {},
                                  {{J("1"), 13, un},
                                   {O, 11, ordiDeux},
                                   {J("1"), 10, un},
                                   {O, 8, ordiDeux},
                                   {J("1"), 7, un},
                                   {O, 5, ordiDeux},
                                   {J("1"), 4, un},
                                   {O, 2, ordiDeux},
                                   {J("1"), 1, un},
                                   {O, 0, ordiDerniere}}},
                    PartieEntiere{"player_takes_two",
                                  "toi",
                                  {},
                                  {{J("2"), 12, deux},
                                   {O, 11, ordiUn},
                                   {J("2"), 9, deux},
                                   {O, 8, ordiUn},
                                   {J("2"), 6, deux},
                                   {O, 5, ordiUn},
                                   {J("2"), 3, deux},
                                   {O, 2, ordiUn},
                                   {J("1"), 1, un},
                                   {O, 0, ordiDerniere}}},
                    // Draws on each side of one half, where the computer has no better move.
                    PartieEntiere{"computer_first_draws",
                                  "PC",
                                  {0.25f, 0.75f, 0.4999f, 0.5f},
                                  {{O, 13, ordiUn},
                                   {J("2"), 11, deux},
                                   {O, 9, ordiDeux},
                                   {J("1"), 8, un},
                                   {O, 7, ordiUn},
                                   {J("2"), 5, deux},
                                   {O, 3, ordiDeux},
                                   {J("1"), 2, un},
                                   {O, 1, ordiUn},
                                   {J("1"), 0, "Félicitations Zoé, tu m'as vaincu !"}}}),
    [](const testing::TestParamInfo<PartieEntiere>& info) { return info.param.cas; });

}  // namespace
