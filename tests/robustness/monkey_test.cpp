// A seeded random stream of a person's actions on the real windows; after each one the screen must agree
// with the game. Rerun a failure with ALLUMETTES_MONKEY_SEED and ALLUMETTES_MONKEY_EVENTS.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QStringDecoder>
#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "coups.h"
#include "form.h"
#include "hasard.h"
#include "partie.h"
#include "pilote.h"
#include "programme.h"

namespace {

using pilote::controle;
using pilote::fenetreMontree;
using pilote::fenetres;
using pilote::laisserTourner;
using pilote::texte;

const QString legendeJoueur = QStringLiteral("Clique ici pour confirmer ton nombre !");
const QString legendeOrdi = QStringLiteral("Clique ici pour que l'ordinateur joue");

// A text as UTF-8 carries it: an unpaired surrogate becomes "?", a leading U+FEFF stays.
QString qs(const std::string& utf8) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
}
QString qs(const QString& t) {
    return qs(t.toStdString());
}

// Pieces of what a child, or a cat on the keyboard, may type or paste.
std::vector<QString> morceaux() {
    std::vector<QString> m;
    for (const char* s : {"",        "1", "2",  "0",  "3",  "9",    "12",  "21",   "-1",  "+2",  "-",
                          "+",       " ", "  ", "1 ", " 2", "1.5",  "1,0", "2e0",  "0x1", "Zoé", "Léa-Marie",
                          "O'Brien", "é", "É",  "ç",  "œ",  "ß",    "Ж",   "日本", "حب",  "١",   "１",
                          "¹",       "½", "😀",  "𝟙",  "\t", "\r\n", "\n",  "\b"})
        m.push_back(QString::fromUtf8(s));
    for (const char16_t c : {u'\0', u'\x01', u'\x1b', u'\x7f', u'\x0301', u'\xd800', u'\xdfff', u'\xfeff'})
        m.push_back(QString(QChar(c)));
    return m;
}

// A text as a failure message shows it: controls escaped, long ones cut.
std::string montre(const QString& t) {
    std::string s = "\"";
    for (qsizetype i = 0; i < t.size() && i < 24; ++i) {
        const char16_t u = t.at(i).unicode();
        if (u < 0x20 || u == 0x7f || (u >= 0xd800 && u <= 0xdfff)) {
            char code[12];
            std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned>(u));
            s += code;
        } else {
            s += QString(t.at(i)).toStdString();
        }
    }
    if (t.size() > 24) s += "...(" + std::to_string(t.size()) + " chars)";
    return s + "\"";
}

class Singe {
  public:
    explicit Singe(std::uint32_t graine)
        : des_(graine), hasard_(graine), gardien_([this] { return facon(); }), pieces_(morceaux()) {
        demarrer();
    }
    ~Singe() {
        programme_.reset();
        laisserTourner();
    }

    // One action of a person; returns what it was, for the failure message.
    std::string jouer() {
        faute_.clear();
        QWidget* fenetre = fenetreActive();
        if (!fenetre) return "nothing: no window is shown";
        // A megabyte takes a second to lay out: two in ten thousand actions, at fixed places.
        if (++actions_ % 5000 == 1000) return texteGeant(fenetre);
        const int tirage = entre(0, 9999);
        // The dialog is up for a few actions only; NON and its close box get their share there.
        if (tirage < (estJeu(fenetre) ? 20 : 1500)) return terminer(fenetre);
        if (tirage < 3000) return cliquer(fenetre);
        if (tirage < 6000) return entrerUnNombre(fenetre);
        if (tirage < 7600) return taperTexte(fenetre);
        if (tirage < 8400) return remplacerTexte(fenetre);
        if (tirage < 9000) return collerTexte(fenetre, texteAuHasard());
        return tabulation(fenetre);
    }

    // The first disagreement between the screen and the game, or empty.
    std::string verifier() {
        if (!gardien_.faute.empty()) return gardien_.faute;
        if (!faute_.empty()) return faute_;
        if (QApplication::activeModalWidget()) return "a modal window is still open";
        const auto tavrines = fenetres(QStringLiteral("Tavrine"));
        const auto rejouers = fenetres(QStringLiteral("Rejouer"));
        if (tavrines.size() > 1) return std::to_string(tavrines.size()) + " main windows exist";
        if (rejouers.size() > 1) return std::to_string(rejouers.size()) + " replay dialogs exist";
        if (QApplication::topLevelWidgets().size() > 2) return "a window outlives its use";
        if (tk::Form::loadedCount() < 1) return "no window is loaded: the program has ended";
        QWidget* jeu = fenetreMontree(QStringLiteral("Tavrine"));
        QWidget* dialogue = fenetreMontree(QStringLiteral("Rejouer"));
        if ((jeu != nullptr) == (dialogue != nullptr))
            return jeu ? "the main window and the replay dialog are both shown" : "no window is shown";
        if (dialogue) {
            if (dialogue != programme_->rejouer()) return "the replay dialog shown is not the program's";
            if (!tavrines.empty()) return "the finished game's main window is still alive";
            return {};
        }
        if (jeu != programme_->tavrine()) return "the main window shown is not the program's";
        if (jeu != suivie_) return "a new main window appeared without OUI";
        return verifierJeu(jeu, programme_->tavrine()->partie());
    }

    int evenements = 0, clics = 0, entreesRefusees = 0, coupsJoues = 0, partiesFinies = 0, rejouees = 0,
        redemarrages = 0, finsParNon = 0, finsParFermeture = 0, textesGeants = 0, collages = 0;

  private:
    int entre(int bas, int haut) { return std::uniform_int_distribution<int>(bas, haut)(des_); }
    template <class T>
    const T& unDe(const std::vector<T>& v) {
        return v.at(static_cast<std::size_t>(entre(0, static_cast<int>(v.size()) - 1)));
    }

    pilote::GardienDesBoites::Facon facon() {
        return static_cast<pilote::GardienDesBoites::Facon>(entre(0, 3));
    }

    void demarrer() {
        programme_ = std::make_unique<fenetre::Programme>(hasard_);
        programme_->demarrer();
        laisserTourner();
        nouvellePartie(programme_->tavrine());
    }

    void nouvellePartie(QWidget* jeu) {
        suivie_ = jeu;
        commencee_ = false;
        dernierReste_ = 0;
        compteurAttendu_.clear();
        if (jeu && !texte(controle<QWidget>(jeu, "Compteur")).isEmpty())
            noter("a fresh main window's Compteur is not empty");
    }

    void noter(std::string faute) {
        if (faute_.empty()) faute_ = std::move(faute);
    }

    QWidget* fenetreActive() {
        if (QWidget* jeu = fenetreMontree(QStringLiteral("Tavrine"))) return jeu;
        return fenetreMontree(QStringLiteral("Rejouer"));
    }

    static bool estJeu(QWidget* fenetre) { return fenetre->objectName() == QLatin1String("Tavrine"); }

    template <class W>
    static std::vector<W*> montres(QWidget* fenetre) {
        std::vector<W*> v;
        for (W* w : fenetre->findChildren<W*>())
            if (w->isVisible()) v.push_back(w);
        return v;
    }

    std::vector<QWidget*> boitesMontrees(QWidget* fenetre) {
        std::vector<QWidget*> v;
        for (QLineEdit* w : montres<QLineEdit>(fenetre)) v.push_back(w);
        for (QTextEdit* w : montres<QTextEdit>(fenetre)) v.push_back(w);
        return v;
    }

    QString texteAuHasard() {
        QString t;
        for (int n = entre(0, 4); n > 0; --n) t += unDe(pieces_);
        return t;
    }

    // The program wrote its count: Compteur shows it from now on.
    void compteurEcrit(const jeu::partie& p) { compteurAttendu_ = qs(jeu::textenombre(p.nbreste)); }

    // The person wrote into a text box; Compteur then shows what they wrote until the next move.
    std::string apresSaisie(QWidget* boite, std::string fait) {
        laisserTourner();
        if (boite && boite->objectName() == QLatin1String("Compteur")) compteurAttendu_ = texte(boite);
        return fait;
    }

    std::string taperTexte(QWidget* fenetre) {
        const auto boites = boitesMontrees(fenetre);
        if (boites.empty()) return tabulation(fenetre);
        QWidget* boite = unDe(boites);
        // Each key in a box that holds a megabyte lays the whole text out again: a person clears it first.
        if (texte(boite).size() > 65536) {
            QTest::keyClick(boite, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(boite, Qt::Key_Backspace);
            return apresSaisie(boite, "clear the megabyte in " + boite->objectName().toStdString());
        }
        const QString t = texteAuHasard();
        pilote::taper(boite, t);
        return apresSaisie(boite, "type " + montre(t) + " into " + boite->objectName().toStdString());
    }

    std::string remplacerTexte(QWidget* fenetre) {
        const auto boites = boitesMontrees(fenetre);
        if (boites.empty()) return tabulation(fenetre);
        QWidget* boite = unDe(boites);
        const QString t = texteAuHasard();
        pilote::mettreTexte(boite, t);
        return apresSaisie(boite, "set " + montre(t) + " in " + boite->objectName().toStdString());
    }

    std::string collerTexte(QWidget* fenetre, const QString& t) {
        const auto boites = boitesMontrees(fenetre);
        if (boites.empty()) return tabulation(fenetre);
        QWidget* boite = unDe(boites);
        QGuiApplication::clipboard()->setText(t);
        QTest::keyClick(boite, Qt::Key_V, Qt::ControlModifier);
        ++collages;
        return apresSaisie(boite, "paste " + montre(t) + " into " + boite->objectName().toStdString());
    }

    // Rare, and slow: a megabyte pasted or set in a box.
    std::string texteGeant(QWidget* fenetre) {
        static const std::array<const char*, 3> motifs{"1", "Zoé 12 ", "жёлтый "};
        const QString motif = QString::fromUtf8(motifs.at(static_cast<std::size_t>(entre(0, 2))));
        QString t;
        while (t.toUtf8().size() < (1 << 20)) t += motif.repeated(4096);
        ++textesGeants;
        if (entre(0, 1) == 0) return collerTexte(fenetre, t);
        const auto boites = boitesMontrees(fenetre);
        if (boites.empty()) return tabulation(fenetre);
        QWidget* boite = unDe(boites);
        pilote::mettreTexte(boite, t);
        return apresSaisie(boite, "set " + montre(t) + " in " + boite->objectName().toStdString());
    }

    std::string tabulation(QWidget* fenetre) {
        QWidget* cible = QApplication::focusWidget();
        if (!cible || cible->window() != fenetre) cible = fenetre;
        QTest::keyClick(cible, entre(0, 3) == 0 ? Qt::Key_Backtab : Qt::Key_Tab);
        laisserTourner();
        return "Tab from " + cible->objectName().toStdString();
    }

    // A clean entry in nbj, so that games move on and end.
    std::string entrerUnNombre(QWidget* fenetre) {
        auto* nbj = controle<QLineEdit>(fenetre, "nbj");
        if (!estJeu(fenetre) || !nbj || !nbj->isVisible()) return taperTexte(fenetre);
        static const std::vector<QString> nombres{"1", "2", "1", "2", "1", "2", "3", "0", "", " 1", "2 "};
        const QString t = unDe(nombres);
        QTest::keyClick(nbj, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(nbj, Qt::Key_Backspace);
        pilote::taper(nbj, t);
        laisserTourner();
        if (nbj->text() != t) noter("nbj shows " + montre(nbj->text()) + " after typing " + montre(t));
        return "enter " + montre(t) + " in nbj";
    }

    std::string cliquer(QWidget* fenetre) {
        std::vector<QPushButton*> boutons;
        for (QPushButton* b : montres<QPushButton>(fenetre))
            if (b->objectName() != QLatin1String("non")) boutons.push_back(b);
        if (boutons.empty()) return tabulation(fenetre);
        QPushButton* bouton = unDe(boutons);
        const std::string nom = bouton->objectName().toStdString();
        ++clics;
        if (nom == "Entree") return cliquerEntree(fenetre, bouton);
        if (nom == "oui") return cliquerOui(fenetre, bouton);
        const std::string joueur =
            estJeu(fenetre) ? texte(controle<QWidget>(fenetre, "Joueur")).toStdString() : "";
        const int boitesAvant = gardien_.ouvertes;
        QTest::mouseClick(bouton, Qt::LeftButton);
        laisserTourner();
        if (gardien_.ouvertes != boitesAvant) noter("a click on " + nom + " opened a message box");
        if (nom == "Envoi") {
            const jeu::partie& p = programme_->tavrine()->partie();
            if (p.nbreste != jeu::allumettesAuDepart) noter("Validation did not put 14 matches on the table");
            if (p.nom != joueur) noter("Validation did not take the name typed in Joueur");
            commencee_ = true;
            dernierReste_ = p.nbreste;
            nom_ = p.nom;
            compteurEcrit(p);
        } else if (nom == "toi" || nom == "PC") {
            const char* qui = nom == "toi" ? "J" : "O";
            if (programme_->tavrine()->partie().qui != qui)
                noter(nom + " did not give the first move to " + qui);
        } else if (nom == "Encore") {
            QWidget* dialogue = fenetreMontree(QStringLiteral("Rejouer"));
            if (!dialogue)
                noter("Suite ou FIN did not show the replay dialog");
            else if (texte(controle<QWidget>(dialogue, "nj")) != qs(nom_))
                noter("the replay dialog does not offer the name of the game just played");
        }
        return "click " + nom;
    }

    // The turn button, against what the rules say of the entry and the count.
    std::string cliquerEntree(QWidget* fenetre, QPushButton* entree) {
        const jeu::partie avant = programme_->tavrine()->partie();
        const std::string saisie = texte(controle<QWidget>(fenetre, "nbj")).toStdString();
        const int boitesAvant = gardien_.ouvertes;
        QTest::mouseClick(entree, Qt::LeftButton);
        laisserTourner();
        const std::string fait = "click Entree with " + montre(qs(saisie)) + " in nbj";
        if (!programme_->tavrine()) {
            noter("the main window went away during a move");
            return fait;
        }
        const jeu::partie& p = programme_->tavrine()->partie();
        const int boites = gardien_.ouvertes - boitesAvant;
        const int n = avant.nbreste;
        if (avant.qui == "O") {
            if (boites != 0) noter("the computer's move opened a message box");
            if (n - p.nbreste != 1 && n - p.nbreste != 2) noter("the computer did not take 1 or 2 matches");
        } else {
            const int pris = saisie == "1" ? 1 : saisie == "2" && n >= 3 ? 2 : 0;
            if (pris == 0) {
                ++entreesRefusees;
                const jeu::MessageRefus& attendu =
                    jeu::messagerefus(saisie.empty() ? jeu::Issue::vide : jeu::Issue::triche);
                QString invite = qs(attendu.invite);
                invite.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
                if (boites != 1) {
                    noter("a refused entry opened " + std::to_string(boites) + " message boxes");
                } else {
                    const auto& vue = gardien_.derniere;
                    if (vue.titre != qs(attendu.titre) || vue.texte != invite || vue.boutons != 1)
                        noter("the message box of a refused entry is not the rules' one");
                }
                if (p.nbreste != n) noter("a refused entry changed the count");
                if (!texte(controle<QWidget>(fenetre, "nbj")).isEmpty())
                    noter("a refused entry stays in nbj");
            } else {
                if (boites != 0) noter("an accepted entry opened a message box");
                if (p.nbreste != n - pris) noter("the move did not take the number entered");
            }
        }
        if (p.nbreste != n) {
            ++coupsJoues;
            compteurEcrit(p);
            if (p.nbreste == 0) ++partiesFinies;
        }
        return fait;
    }

    std::string cliquerOui(QWidget* dialogue, QPushButton* oui) {
        const QString nom = texte(controle<QWidget>(dialogue, "nj"));
        QTest::mouseClick(oui, Qt::LeftButton);
        laisserTourner();
        QWidget* jeu = fenetreMontree(QStringLiteral("Tavrine"));
        nouvellePartie(jeu);
        ++rejouees;
        if (!jeu)
            noter("OUI did not open a new game");
        else if (texte(controle<QWidget>(jeu, "Joueur")) != qs(nom))
            noter("the new game does not propose the name in nj");
        return "click oui";
    }

    // NON, or the close box of the window shown: the program must end by itself, and then starts afresh.
    std::string terminer(QWidget* fenetre) {
        QPointer<QWidget> cible = fenetre;
        QPushButton* non = controle<QPushButton>(fenetre, "non");
        const bool parNon = non && non->isVisible() && entre(0, 1) == 0;
        const std::string fait = parNon ? "click non" : "close " + fenetre->objectName().toStdString();
        ++(parNon ? finsParNon : finsParFermeture);
        const int code = pilote::executer([cible, non, parNon] {
            if (parNon)
                QTest::mouseClick(non, Qt::LeftButton);
            else if (cible)
                cible->close();
        });
        laisserTourner();
        if (code != 0) noter("the program did not end (code " + std::to_string(code) + ")");
        if (fenetreActive()) noter("a window is still shown after the program ended");
        programme_.reset();
        laisserTourner();
        if (!fenetres(QStringLiteral("Tavrine")).empty() || !fenetres(QStringLiteral("Rejouer")).empty())
            noter("windows outlive the program");
        ++redemarrages;
        demarrer();
        return fait;
    }

    std::string verifierJeu(QWidget* jeu, const jeu::partie& p) {
        if (commencee_) {
            if (p.nbreste > dernierReste_) return "the count rose within one game";
            if (p.nbreste < 0) return "the count went below zero";
            if (p.nom != nom_) return "the player's name changed during the game";
            dernierReste_ = p.nbreste;
        }
        const QString compteur = texte(controle<QWidget>(jeu, "Compteur"));
        if (compteur != compteurAttendu_)
            return "Compteur shows " + montre(compteur) + ", not " + montre(compteurAttendu_);
        for (int numero = 1; numero <= jeu::allumettesAuDepart; ++numero) {
            auto* allumette = controle<QWidget>(jeu, ("Al" + std::to_string(numero)).c_str());
            const bool attendu = commencee_ && numero <= p.nbreste;
            if (!allumette || allumette->isVisible() != attendu)
                return "Al" + std::to_string(numero) + (attendu ? " is hidden" : " is shown") + " with " +
                       std::to_string(p.nbreste) + " matches left";
        }
        auto* entree = controle<QPushButton>(jeu, "Entree");
        if (entree->isVisible()) {
            if (!commencee_ || p.nbreste <= 0) return "the turn button is shown with no game running";
            if (entree->text() != (p.qui == "O" ? legendeOrdi : legendeJoueur))
                return "the turn button's caption names the wrong side";
        }
        if (controle<QWidget>(jeu, "Encore")->isVisible() != (commencee_ && p.nbreste == 0))
            return "Suite ou FIN is shown when the game is not over, or hidden when it is";
        return {};
    }

    std::mt19937 des_;
    jeu::HasardMersenne hasard_;
    pilote::GardienDesBoites gardien_;
    const std::vector<QString> pieces_;
    std::unique_ptr<fenetre::Programme> programme_;

    // What the monkey knows of the game in the main window it follows.
    QPointer<QWidget> suivie_;
    bool commencee_ = false;
    int dernierReste_ = 0;
    std::string nom_;
    QString compteurAttendu_;
    std::string faute_;  // found during the action itself
    int actions_ = 0;
};

TEST(Singe, TheScreenAgreesWithTheGameAfterEveryAction) {
    const auto graine = static_cast<std::uint32_t>(pilote::variable("ALLUMETTES_MONKEY_SEED", 20240611));
    const int evenements = pilote::variable("ALLUMETTES_MONKEY_EVENTS", 10000);
    Singe singe(graine);
    for (int i = 0; i < evenements; ++i) {
        const std::string fait = singe.jouer();
        const std::string faute = singe.verifier();
        ASSERT_TRUE(faute.empty()) << "seed " << graine << ", event " << i << " (" << fait << "): " << faute
                                   << "\nrerun: ALLUMETTES_MONKEY_SEED=" << graine
                                   << " ALLUMETTES_MONKEY_EVENTS=" << i + 1;
        ++singe.evenements;
    }
    std::printf(
        "seed %u: %d events, %d clicks, %d moves, %d refused entries, %d games over, %d replays, "
        "%d program ends (%d by NON), %d pastes, %d one-megabyte texts\n",
        graine, singe.evenements, singe.clics, singe.coupsJoues, singe.entreesRefusees, singe.partiesFinies,
        singe.rejouees, singe.redemarrages, singe.finsParNon, singe.collages, singe.textesGeants);
    // A monkey stuck on one screen would pass everything above; these say it went everywhere.
    if (evenements >= 10000) {
        EXPECT_GE(singe.partiesFinies, 20);
        EXPECT_GE(singe.rejouees, 10);
        EXPECT_GE(singe.entreesRefusees, 100);
        EXPECT_GE(singe.finsParNon, 3);
        EXPECT_GE(singe.finsParFermeture, 3);
        EXPECT_GE(singe.textesGeants, 2);
    }
}

}  // namespace
