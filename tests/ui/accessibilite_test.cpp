// What a screen reader gets from both windows, through Qt's accessibility interface.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "hasard.h"
#include "partie.h"
#include "rejouer.h"
#include "rejouer_design.h"
#include "tavrine.h"
#include "tavrine_design.h"
#include "ui_support.h"

namespace {

using testsupport::control;

QAccessibleInterface* accessibleOf(QWidget* form, const std::string& name) {
    QWidget* widget = control(form, name.c_str());
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

QString nameOf(QWidget* form, const std::string& name) {
    QAccessibleInterface* a = accessibleOf(form, name);
    return a ? a->text(QAccessible::Name) : QString();
}

// What a screen reader reads of a text box: its value, and the text it walks through character by character.
QString valueOf(QWidget* form, const std::string& name) {
    QAccessibleInterface* a = accessibleOf(form, name);
    if (!a) return {};
    QAccessibleTextInterface* text = a->textInterface();
    EXPECT_NE(text, nullptr) << name << " has no text interface";
    if (text) {
        EXPECT_EQ(text->text(0, text->characterCount()), a->text(QAccessible::Value)) << name;
    }
    return a->text(QAccessible::Value);
}

QAccessible::Role roleFor(tk::Kind kind) {
    switch (kind) {
        case tk::Kind::TextBox:
            return QAccessible::EditableText;
        case tk::Kind::CommandButton:
            return QAccessible::Button;
        case tk::Kind::Label:
            return QAccessible::StaticText;
        case tk::Kind::PictureBox:
            return QAccessible::Graphic;
    }
    return QAccessible::NoRole;
}

// Every control has the role of its kind. Buttons and labels say their captions and nothing else; text
// boxes and pictures have a name of their own, no two alike in the window.
void checkEveryControl(QWidget* form, const tk::FormDesign& design) {
    std::map<QString, std::string> owners;
    for (const tk::ControlDesign& row : design.controls) {
        SCOPED_TRACE(row.name);
        QAccessibleInterface* a = accessibleOf(form, row.name);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), roleFor(row.kind));
        const QString name = a->text(QAccessible::Name);
        if (row.kind == tk::Kind::CommandButton || row.kind == tk::Kind::Label) {
            EXPECT_EQ(name, QString::fromStdString(row.text));
            continue;
        }
        EXPECT_FALSE(name.trimmed().isEmpty());
        const auto [owner, fresh] = owners.emplace(name, row.name);
        EXPECT_TRUE(fresh) << "named like " << owner->second << ": " << name.toStdString();
    }
}

TEST(Accessibilite, EveryControlOfTheMainWindowHasItsRoleAndAName) {
    jeu::HasardMersenne hasard(1);
    fenetre::Tavrine tavrine(hasard);
    checkEveryControl(&tavrine, fenetre::tavrineDesign());
}

TEST(Accessibilite, EveryControlOfTheReplayDialogHasItsRoleAndAName) {
    fenetre::Rejouer rejouer([](const std::string&) {});
    checkEveryControl(&rejouer, fenetre::rejouerDesign());
    EXPECT_EQ(nameOf(&rejouer, "nj"), QStringLiteral("Nom du joueur"));
}

// The names a player asks for by ear: the two entries, the counter and the matches on the table.
TEST(Accessibilite, TheMainWindowsEntriesCounterAndMatchesSayWhatTheyAre) {
    jeu::HasardMersenne hasard(1);
    fenetre::Tavrine tavrine(hasard);
    std::vector<std::pair<std::string, QString>> expected{
        {"Joueur", QStringLiteral("Nom du joueur")},
        {"nbj", QStringLiteral("Nombre d'allumettes à enlever")},
        {"Compteur", QStringLiteral("Nombre d'allumettes restantes")},
        {"Picture1", QStringLiteral("Tas d'allumettes")},
        {"Picture2", QStringLiteral("Boîte d'allumettes")},
    };
    for (int numero = 1; numero <= jeu::allumettesAuDepart; ++numero)
        expected.emplace_back("Al" + std::to_string(numero), QStringLiteral("Allumette %1").arg(numero));
    for (const auto& [name, accessibleName] : expected)
        EXPECT_EQ(nameOf(&tavrine, name), accessibleName) << name;
}

// One move by the real buttons: the texts the game wrote, and the turn button's new caption, are what a
// screen reader reads.
TEST(Accessibilite, AMovePlayedThroughTheButtonsIsReadBack) {
    jeu::HasardMersenne hasard(1);
    fenetre::Tavrine tavrine(hasard);
    tavrine.showForm();

    QTest::keyClicks(control(&tavrine, "Joueur"), QStringLiteral("Lucas"));
    QTest::mouseClick(control(&tavrine, "Envoi"), Qt::LeftButton);
    QTest::mouseClick(control(&tavrine, "toi"), Qt::LeftButton);
    EXPECT_EQ(nameOf(&tavrine, "Entree"), QStringLiteral("Clique ici pour confirmer ton nombre !"));
    QTest::keyClicks(control(&tavrine, "nbj"), QStringLiteral("1"));
    QTest::mouseClick(control(&tavrine, "Entree"), Qt::LeftButton);

    const QString un = QString::fromStdString(jeu::textenombre(1));
    const QString treize = QString::fromStdString(jeu::textenombre(13));
    EXPECT_EQ(valueOf(&tavrine, "Compteur"), treize);
    EXPECT_EQ(valueOf(&tavrine, "Reste"), QStringLiteral("Il ne reste plus que %1 allumettes !").arg(treize));
    EXPECT_EQ(valueOf(&tavrine, "jeuordi"),
              QStringLiteral("Lucas, tu viens d'enlever %1  allumette").arg(un));
    EXPECT_EQ(valueOf(&tavrine, "Choix"),
              QStringLiteral("Lucas, clique sur le bouton pour faire jouer l'ordinateur >>>"));
    EXPECT_EQ(nameOf(&tavrine, "Entree"), QStringLiteral("Clique ici pour que l'ordinateur joue"));
}

// The rules fill a multi-line box: a screen reader reads them whole, as shown.
TEST(Accessibilite, TheRulesAreReadWhole) {
    jeu::HasardMersenne hasard(1);
    fenetre::Tavrine tavrine(hasard);
    tavrine.showForm();
    QTest::keyClicks(control(&tavrine, "Joueur"), QStringLiteral("Lucas"));
    QTest::mouseClick(control(&tavrine, "Envoi"), Qt::LeftButton);
    const QString accueil = valueOf(&tavrine, "Accueil");
    EXPECT_TRUE(accueil.startsWith(QStringLiteral("Bonjour Lucas, il y a 14 allumettes")))
        << accueil.toStdString();
    EXPECT_TRUE(accueil.endsWith(QStringLiteral("toutes les deux à la fois."))) << accueil.toStdString();
    EXPECT_EQ(accueil, testsupport::textOf(&tavrine, "Accueil"));
}

tk::FormDesign smallForm() {
    return {"Essai",
            "Essai",
            0,
            0,
            3000,
            3000,
            std::nullopt,
            {},
            {
                {"boite", tk::Kind::TextBox, 0, 0, 0, 1500, 400, true, "", {}, tk::systemColours},
                {"bouton", tk::Kind::CommandButton, 1, 0, 500, 1500, 400, true, "OK", {}, tk::systemColours},
                {"etiquette", tk::Kind::Label, 2, 0, 1000, 1500, 400, true, "Titre", {}, tk::systemColours},
            }};
}

// A name on a button or a label would hide its caption from the screen reader, and a misspelt control name
// would leave a control unnamed: both are refused.
TEST(Accessibilite, NamingAButtonALabelOrAnUnknownControlIsRefused) {
    const std::vector<std::string> refused{"bouton", "etiquette", "inconnu"};
    for (const std::string& name : refused) {
        tk::Form form(smallForm());
        EXPECT_THROW(form.nameForAccessibility({{name, "Un nom"}}), std::logic_error) << name;
    }
    tk::Form form(smallForm());
    form.nameForAccessibility({{"boite", "Une boîte"}});
    EXPECT_EQ(nameOf(&form, "boite"), QStringLiteral("Une boîte"));
}

}  // namespace
