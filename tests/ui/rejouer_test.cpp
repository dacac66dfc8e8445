// The replay dialog and the run of games one after another, through the real buttons.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstddef>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "outils.h"
#include "programme.h"
#include "rejouer.h"
#include "tavrine.h"
#include "ui_support.h"

namespace {

using fenetre::Programme;
using jeu::essai::HasardScripte;
using testsupport::control;

// An unloaded window goes once the event loop handles deferred deletes.
void traiterLesSuppressions() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

std::vector<QWidget*> fenetresMontrees() {
    std::vector<QWidget*> montrees;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) montrees.push_back(w);
    return montrees;
}

int fenetresPrincipales(bool seulementMontrees) {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Tavrine") && (!seulementMontrees || w->isVisible())) ++n;
    return n;
}

std::set<std::string> controlesMontres(QWidget* form) {
    std::set<std::string> noms;
    for (QWidget* c : form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (c->isVisible()) noms.insert(c->objectName().toStdString());
    return noms;
}

std::string texte(QWidget* form, const char* nom) {
    QWidget* c = control(form, nom);
    if (auto* b = qobject_cast<QAbstractButton*>(c)) return b->text().toStdString();
    if (auto* l = qobject_cast<QLabel*>(c)) return l->text().toStdString();
    return testsupport::textOf(form, nom).toStdString();
}

void cliquer(QWidget* form, const char* bouton) {
    auto* b = control<QPushButton>(form, bouton);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isVisible()) << bouton << " is hidden";
    QTest::mouseClick(b, Qt::LeftButton);
}

// Selects what the box holds and types over it, as a person would.
void remplacer(QWidget* form, const char* boite, const std::string& par) {
    auto* line = control<QLineEdit>(form, boite);
    ASSERT_NE(line, nullptr);
    QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
    testsupport::typeText(line, QString::fromStdString(par));
    ASSERT_EQ(line->text().toStdString(), par);
}

// TOI, then 1 each time: the computer takes 2 four times and then the last match, without drawing.
void jouerUnePartie(QWidget* tavrine, const std::string& nom) {
    remplacer(tavrine, "Joueur", nom);
    cliquer(tavrine, "Envoi");
    cliquer(tavrine, "toi");
    testsupport::FailOnMessageBox garde;
    for (int tour = 0; tour < 5; ++tour) {
        testsupport::typeText(control(tavrine, "nbj"), "1");
        cliquer(tavrine, "Entree");
        cliquer(tavrine, "Entree");
    }
    ASSERT_TRUE(control(tavrine, "Encore")->isVisible()) << "the game did not end";
}

// A run of the program whose computer never draws.
class Deroulement : public testing::Test {
protected:
    void SetUp() override {
        programme.demarrer();
        ASSERT_NE(programme.tavrine(), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(programme.tavrine()));
    }

    // Plays the current main window's game to its end and clicks "Suite ou FIN".
    fenetre::Rejouer* finirUnePartie(const std::string& nom) {
        QPointer<fenetre::Tavrine> tavrine = programme.tavrine();
        EXPECT_NE(tavrine, nullptr);
        if (!tavrine) return nullptr;
        jouerUnePartie(tavrine, nom);
        cliquer(tavrine, "Encore");
        EXPECT_LE(fenetresPrincipales(true), 1);
        traiterLesSuppressions();
        EXPECT_TRUE(tavrine.isNull()) << "the main window of the game over was not unloaded";
        EXPECT_EQ(fenetresPrincipales(false), 0);
        return programme.rejouer();
    }

    HasardScripte hasard;
    Programme programme{hasard};
};

using ReplayDialog = Deroulement;

TEST_F(ReplayDialog, AfterSuiteOuFinIsTheOnlyWindowShownAsDesigned) {
    fenetre::Rejouer* dialogue = finirUnePartie("Zoé");
    ASSERT_NE(dialogue, nullptr);
    EXPECT_EQ(fenetresMontrees(), std::vector<QWidget*>{dialogue});
    EXPECT_EQ(dialogue->objectName().toStdString(), "Rejouer");
    EXPECT_EQ(dialogue->windowTitle().toStdString(), "     Rejouer une partie ");
    EXPECT_EQ(texte(dialogue, "nj"), "Zoé");
    EXPECT_EQ(dialogue->geometry(), QRect(170, 357, 259, 182));

    struct Place {
        const char* nom;
        QRect rect;
        std::string texte;
    };
    for (const Place& p : {Place{"oui", {48, 96, 57, 41}, "OUI"}, Place{"non", {144, 96, 57, 41}, "NON"},
                           Place{"Label1", {8, 144, 249, 33}, "Jeu des allumettes"},
                           Place{"nj", {0, 8, 257, 33}, "Zoé"},
                           Place{"Label2", {0, 48, 257, 41}, "Veux-tu rejouer ?"}}) {
        QWidget* c = control(dialogue, p.nom);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->geometry(), p.rect) << p.nom;
        EXPECT_TRUE(c->isVisible()) << p.nom;
        EXPECT_EQ(texte(dialogue, p.nom), p.texte) << p.nom;
    }

    // Between the controls, what the player sees is the pink of the window.
    const QImage vue = dialogue->grab().toImage();
    for (const QPoint libre : {QPoint(20, 120), QPoint(230, 120), QPoint(128, 2)})
        EXPECT_EQ(vue.pixelColor(libre), QColor(255, 192, 192)) << libre.x() << "," << libre.y();

    const QList<QSize> tailles = dialogue->windowIcon().availableSizes();
    EXPECT_TRUE(tailles.contains(QSize(16, 16)));
    EXPECT_TRUE(tailles.contains(QSize(32, 32)));

    ASSERT_TRUE(QTest::qWaitForWindowActive(dialogue));
    for (const char* attendu : {"oui", "non", "nj", "oui"}) {
        EXPECT_EQ(QApplication::focusWidget(), control(dialogue, attendu)) << "expected " << attendu;
        QTest::keyClick(dialogue->windowHandle(), Qt::Key_Tab);
    }
}

TEST_F(ReplayDialog, OuiOpensAFreshMainWindowWithTheNameFromTheDialog) {
    QPointer<fenetre::Rejouer> dialogue = finirUnePartie("Zoé");
    ASSERT_NE(dialogue, nullptr);
    remplacer(dialogue, "nj", "Léa");
    cliquer(dialogue, "oui");
    traiterLesSuppressions();

    fenetre::Tavrine* nouvelle = programme.tavrine();
    ASSERT_NE(nouvelle, nullptr);
    ASSERT_FALSE(dialogue.isNull());
    EXPECT_EQ(programme.rejouer(), dialogue.data());
    EXPECT_FALSE(dialogue->isVisible());
    EXPECT_EQ(fenetresMontrees(), std::vector<QWidget*>{nouvelle});
    EXPECT_EQ(controlesMontres(nouvelle),
              (std::set<std::string>{"identite", "Joueur", "Envoi", "Compteur", "Label1"}));
    EXPECT_EQ(texte(nouvelle, "Joueur"), "Léa");
    EXPECT_EQ(texte(nouvelle, "Compteur"), "");

    cliquer(nouvelle, "Envoi");
    EXPECT_EQ(texte(nouvelle, "Compteur"), " 14");
    EXPECT_EQ(texte(nouvelle, "Choix"), "Léa, choisis qui commence à jouer >>>");
    EXPECT_TRUE(control(nouvelle, "toi")->isVisible());
}

TEST_F(ReplayDialog, ThreeGamesInARowShareOneDialogThatShowsEachName) {
    QPointer<fenetre::Rejouer> dialogue = finirUnePartie("Zoé");
    ASSERT_NE(dialogue, nullptr);
    EXPECT_EQ(texte(dialogue, "nj"), "Zoé");
    cliquer(dialogue, "oui");
    traiterLesSuppressions();
    EXPECT_EQ(fenetresPrincipales(false), 1);
    EXPECT_EQ(texte(programme.tavrine(), "Joueur"), "Zoé");

    // The second player changes the name in the main window, the third one in the dialog.
    EXPECT_EQ(finirUnePartie("Léa"), dialogue.data());
    EXPECT_EQ(texte(dialogue, "nj"), "Léa");
    remplacer(dialogue, "nj", "Max");
    cliquer(dialogue, "oui");
    traiterLesSuppressions();
    EXPECT_EQ(fenetresPrincipales(false), 1);
    ASSERT_NE(programme.tavrine(), nullptr);
    EXPECT_EQ(texte(programme.tavrine(), "Joueur"), "Max");

    QPointer<fenetre::Tavrine> troisieme = programme.tavrine();
    jouerUnePartie(troisieme, "Max");
    EXPECT_EQ(troisieme->partie().nom, "Max");
    cliquer(troisieme, "Encore");
    traiterLesSuppressions();
    EXPECT_TRUE(troisieme.isNull());
    EXPECT_EQ(programme.rejouer(), dialogue.data());
    EXPECT_TRUE(dialogue->isVisible());
    EXPECT_EQ(texte(dialogue, "nj"), "Max");
    EXPECT_EQ(fenetresMontrees(), std::vector<QWidget*>{dialogue.data()});
}

// ---- What ends the program, inside the real event loop ----

// Runs the steps one after another inside the application's event loop, a few milliseconds apart so
// that a loop told to end does not go on to the next step. Returns how many steps ran.
std::size_t derouler(const std::vector<std::function<void()>>& etapes, int& code) {
    QObject contexte;  // takes the pending steps with it if the loop ended early
    std::size_t faites = 0;
    std::function<void()> suivante = [&] {
        if (faites == etapes.size()) return;
        QTimer::singleShot(20, &contexte, [&] {
            etapes[faites]();
            ++faites;
            suivante();
        });
    };
    code = testsupport::execApplication(suivante);
    return faites;
}

using Etape = std::function<void(Programme&)>;

struct CasFin {
    std::string cas;
    std::vector<Etape> apresLaPartie;  // each its own event, after the first game and "Suite ou FIN"
    friend void PrintTo(const CasFin& c, std::ostream* os) { *os << c.cas; }
};

class ReplayProgramEnd : public Deroulement, public testing::WithParamInterface<CasFin> {};

TEST_P(ReplayProgramEnd, EndsTheEventLoopAfterTheLastStepOnly) {
    std::vector<std::function<void()>> etapes{[this] { ASSERT_NE(finirUnePartie("Zoé"), nullptr); }};
    for (const Etape& e : GetParam().apresLaPartie) etapes.push_back([this, e] { e(programme); });
    int code = -1;
    EXPECT_EQ(derouler(etapes, code), etapes.size()) << "the event loop ended before the last step";
    EXPECT_EQ(code, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ReplayProgramEnd,
    testing::Values(CasFin{"non", {[](Programme& p) { cliquer(p.rejouer(), "non"); }}},
                    CasFin{"dialog_close_box", {[](Programme& p) { p.rejouer()->close(); }}},
                    CasFin{"later_main_window_closed",
                           {[](Programme& p) { cliquer(p.rejouer(), "oui"); },
                            [](Programme& p) {
                                ASSERT_NE(p.tavrine(), nullptr);
                                EXPECT_TRUE(p.tavrine()->isVisible());
                                EXPECT_FALSE(p.rejouer()->isVisible());
                                p.tavrine()->close();
                            }}}),
    [](const testing::TestParamInfo<CasFin>& info) { return info.param.cas; });

}  // namespace
