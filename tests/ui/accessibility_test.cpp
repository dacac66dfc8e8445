// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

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

#include "game/partie.h"
#include "game/random_source.h"
#include "main_window/tavrine.h"
#include "main_window/tavrine_design.h"
#include "replay_dialog/rejouer.h"
#include "replay_dialog/rejouer_design.h"
#include "support/ui.h"

namespace {

using test_support::control;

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

QAccessible::Role roleFor(toolkit::Kind kind) {
    switch (kind) {
        case toolkit::Kind::TextBox:
            return QAccessible::EditableText;
        case toolkit::Kind::CommandButton:
            return QAccessible::Button;
        case toolkit::Kind::Label:
            return QAccessible::StaticText;
        case toolkit::Kind::PictureBox:
            return QAccessible::Graphic;
    }
    return QAccessible::NoRole;
}

// Every control has the role of its kind. Buttons and labels say their captions and nothing else; text
// boxes and pictures have a name of their own, no two alike in the window.
void checkEveryControl(QWidget* form, const toolkit::FormDesign& design) {
    std::map<QString, std::string> owners;
    for (const toolkit::ControlDesign& row : design.controls) {
        SCOPED_TRACE(row.name);
        QAccessibleInterface* a = accessibleOf(form, row.name);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), roleFor(row.kind));
        const QString name = a->text(QAccessible::Name);
        if (row.kind == toolkit::Kind::CommandButton || row.kind == toolkit::Kind::Label) {
            EXPECT_EQ(name, QString::fromStdString(row.text));
            continue;
        }
        EXPECT_FALSE(name.trimmed().isEmpty());
        const auto [owner, fresh] = owners.emplace(name, row.name);
        EXPECT_TRUE(fresh) << "named like " << owner->second << ": " << name.toStdString();
    }
}

// A main window, and the player Lucas.
class Accessibility : public testing::Test {
  protected:
    // Shows the window and validates the name, through the real controls.
    void validateLucas() {
        tavrine.showForm();
        test_support::typeText(control(&tavrine, "Joueur"), QStringLiteral("Lucas"));
        test_support::pressButton(&tavrine, "Envoi");
    }

    game::MersenneRandom random{1};
    test_support::CountedBeep beep;
    main_window::Tavrine tavrine{random, beep};
};

TEST_F(Accessibility, EveryControlOfTheMainWindowHasItsRoleAndAName) {
    checkEveryControl(&tavrine, main_window::tavrineDesign());
}

TEST_F(Accessibility, EveryControlOfTheReplayDialogHasItsRoleAndAName) {
    replay_dialog::Rejouer rejouer([](const std::string&) {});
    checkEveryControl(&rejouer, replay_dialog::rejouerDesign());
    EXPECT_EQ(nameOf(&rejouer, "nj"), QStringLiteral("Nom du joueur"));
}

// The names a player asks for by ear: the two entries, the counter and the matches on the table.
TEST_F(Accessibility, TheMainWindowsEntriesCounterAndMatchesSayWhatTheyAre) {
    std::vector<std::pair<std::string, QString>> expected{
        {"Joueur", QStringLiteral("Nom du joueur")},
        {"nbj", QStringLiteral("Nombre d'allumettes à enlever")},
        {"Compteur", QStringLiteral("Nombre d'allumettes restantes")},
        {"Picture1", QStringLiteral("Tas d'allumettes")},
        {"Picture2", QStringLiteral("Boîte d'allumettes")},
    };
    for (int number = 1; number <= game::startingMatches; ++number)
        expected.emplace_back("Al" + std::to_string(number), QStringLiteral("Allumette %1").arg(number));
    for (const auto& [name, accessibleName] : expected)
        EXPECT_EQ(nameOf(&tavrine, name), accessibleName) << name;
}

// One move by the real buttons: the texts the game wrote, and the turn button's new caption, are what a
// screen reader reads.
TEST_F(Accessibility, AMovePlayedThroughTheButtonsIsReadBack) {
    ASSERT_NO_FATAL_FAILURE(validateLucas());
    ASSERT_NO_FATAL_FAILURE(test_support::pressButton(&tavrine, "toi"));
    EXPECT_EQ(nameOf(&tavrine, "Entree"), QStringLiteral("Clique ici pour confirmer ton nombre !"));
    test_support::typeText(control(&tavrine, "nbj"), QStringLiteral("1"));
    ASSERT_NO_FATAL_FAILURE(test_support::pressButton(&tavrine, "Entree"));

    const QString one = QString::fromStdString(game::textenombre(1));
    const QString thirteen = QString::fromStdString(game::textenombre(13));
    EXPECT_EQ(valueOf(&tavrine, "Compteur"), thirteen);
    EXPECT_EQ(valueOf(&tavrine, "Reste"),
              QStringLiteral("Il ne reste plus que %1 allumettes !").arg(thirteen));
    EXPECT_EQ(valueOf(&tavrine, "jeuordi"),
              QStringLiteral("Lucas, tu viens d'enlever %1  allumette").arg(one));
    EXPECT_EQ(valueOf(&tavrine, "Choix"),
              QStringLiteral("Lucas, clique sur le bouton pour faire jouer l'ordinateur >>>"));
    EXPECT_EQ(nameOf(&tavrine, "Entree"), QStringLiteral("Clique ici pour que l'ordinateur joue"));
}

// The rules fill a multi-line box: a screen reader reads them whole, as shown.
TEST_F(Accessibility, TheRulesAreReadWhole) {
    ASSERT_NO_FATAL_FAILURE(validateLucas());
    const QString rules = valueOf(&tavrine, "Accueil");
    EXPECT_TRUE(rules.startsWith(QStringLiteral("Bonjour Lucas, il y a 14 allumettes")))
        << rules.toStdString();
    EXPECT_TRUE(rules.endsWith(QStringLiteral("toutes les deux à la fois."))) << rules.toStdString();
    EXPECT_EQ(rules, test_support::textOf(&tavrine, "Accueil"));
}

// A form of a text box, a button and a label, the one named `spoken` given that accessible name.
toolkit::FormDesign smallForm(const std::string& spoken) {
    toolkit::FormDesign design{
        "Test",
        "Test",
        0,
        0,
        3000,
        3000,
        std::nullopt,
        {},
        {
            {"box", toolkit::Kind::TextBox, 0, 0, 0, 1500, 400, true, "", {}, toolkit::systemColours},
            {"button",
             toolkit::Kind::CommandButton,
             1,
             0,
             500,
             1500,
             400,
             true,
             "OK",
             {},
             toolkit::systemColours},
            {"label", toolkit::Kind::Label, 2, 0, 1000, 1500, 400, true, "Titre", {}, toolkit::systemColours},
        }};
    for (auto& row : design.controls)
        if (row.name == spoken) row.accessibleName = "Un nom";
    return design;
}

// A name on a button or a label would hide its caption from the screen reader: such a design is refused.
TEST_F(Accessibility, NamingAButtonOrALabelIsRefused) {
    for (const char* name : {"button", "label"})
        EXPECT_THROW(toolkit::Form form(smallForm(name)), std::logic_error) << name;
    toolkit::Form form(smallForm("box"));
    EXPECT_EQ(nameOf(&form, "box"), QStringLiteral("Un nom"));
}

}  // namespace
