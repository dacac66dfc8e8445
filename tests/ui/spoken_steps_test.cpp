// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told after each step of a game played by keyboard alone: which control has
// the focus, its accessible name, and what it tells: from Qt 6.8 on an announcement on it, before that its
// description.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "main_window/tavrine.h"
#include "replay_dialog/rejouer.h"
#include "support/announcements.h"
#include "support/game.h"
#include "support/shown_tavrine.h"
#include "support/ui.h"
#include "toolkit/spoken_step.h"

namespace {

using test_support::control;

const QString playerPrompt = QStringLiteral("Lucas, combien d'allumette(s) enlèves-tu ? >>>");
const QString computerPrompt =
    QStringLiteral("Lucas, clique sur le bouton pour faire jouer l'ordinateur >>>");

QString lines(const std::vector<QString>& texts) {
    QStringList joined;
    for (const QString& text : texts) joined << text;
    return joined.join(QLatin1Char('\n'));
}

QString leftSentence(int left) {
    return QStringLiteral("Il ne reste plus que  %1 %2 !")
        .arg(left)
        .arg(left > 2 ? QStringLiteral("allumettes") : QStringLiteral("allumette"));
}

QString playerMove(int taken, int left) {
    return lines({QStringLiteral("Lucas, tu viens d'enlever  %1  %2")
                      .arg(taken)
                      .arg(taken > 1 ? QStringLiteral("allumettes") : QStringLiteral("allumette")),
                  leftSentence(left), computerPrompt});
}

QString computerMove(int taken, int left) {
    return lines({QStringLiteral(" Moi, l'ordinateur, j'ai enlevé  %1 %2 !")
                      .arg(taken)
                      .arg(taken > 1 ? QStringLiteral("allumettes") : QStringLiteral("allumette")),
                  leftSentence(left), playerPrompt});
}

// One step of the table: the keys pressed, then where the focus must be and what it must say.
struct Step {
    const char* what;
    std::vector<QString> keys;  // a key name ("Tab", "Space", "Shift+Tab") or text typed as is
    const char* focus;
    QString name;
    QString told;  // the texts the step tells through that control
};

class SpokenSteps : public ::testing::Test {
  protected:
    // The key goes to the control of the window that has the focus, as a keyboard's would.
    void press(QWidget& window, const QString& key) {
        QWidget* focused = window.focusWidget();
        ASSERT_NE(focused, nullptr) << "no control has the focus for " << key.toStdString();
        if (key == QLatin1String("Tab"))
            QTest::keyClick(focused, Qt::Key_Tab);
        else if (key == QLatin1String("Shift+Tab"))
            QTest::keyClick(focused, Qt::Key_Backtab, Qt::ShiftModifier);
        else if (key == QLatin1String("Space"))
            QTest::keyClick(focused, Qt::Key_Space);
        else
            test_support::typeText(focused, key);
        test_support::processEvents();
    }

    // Plays the steps in order; after each, the focused control must say what the row says, and after a
    // click no other control of the window may still hold a description.
    void play(QWidget& window, const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            // What the row's last key made the window tell.
            for (std::size_t key = 0; key < step.keys.size(); ++key) {
                if (key + 1 == step.keys.size()) announced.clear();
                ASSERT_NO_FATAL_FAILURE(press(window, step.keys[key]));
            }
            QWidget* focused = window.focusWidget();
            ASSERT_NE(focused, nullptr);
            EXPECT_EQ(focused->objectName().toStdString(), step.focus);
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(focused);
            ASSERT_NE(accessible, nullptr);
            EXPECT_EQ(accessible->text(QAccessible::Name), step.name);
            EXPECT_EQ(toldBy(*focused), step.told);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
            // A click rewrites what the window says; moving the focus leaves it as the last click left it.
            if (step.keys.back() != QLatin1String("Space")) continue;
            for (QWidget* other : window.findChildren<QWidget*>()) {
                if (other == focused) continue;
                EXPECT_TRUE(other->accessibleDescription().isEmpty())
                    << other->objectName().toStdString() << " still says "
                    << other->accessibleDescription().toStdString();
            }
#endif
        }
    }

    // What the last step told through `control`: what was announced on it, or (before Qt 6.8) its
    // description. Anything announced on another control is a fault.
    QString toldBy(QWidget& control) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        EXPECT_TRUE(control.accessibleDescription().isEmpty());
        EXPECT_LE(announced.size(), 1u);
        for (const auto& [target, message] : announced) {
            EXPECT_EQ(target, &control) << message.toStdString();
            return message;
        }
        return {};
#else
        return control.accessibleDescription();
#endif
    }

    // What was announced, and on which control.
    std::vector<std::pair<QObject*, QString>> announced;
    test_support::Announcements announcements_{
        [this](QObject* on, const QString& message) { announced.emplace_back(on, message); }};
};

// The player starts and takes 1 each time, with one refused entry; the computer leaves 11, 8, 5 and 2
// without drawing, then takes the last match.
TEST_F(SpokenSteps, APlayerFirstGameLostToTheComputer) {
    test_support::ShownTavrine shown;
    ASSERT_TRUE(shown.active);
    main_window::Tavrine& tavrine = shown.tavrine;
    test_support::MessageBoxCloser closer;
    const QString rulesTail = QStringLiteral("toutes les deux à la fois.");

    ASSERT_NO_FATAL_FAILURE(
        play(tavrine, {
                          {"Tab to the name", {"Tab"}, "Joueur", QStringLiteral("Nom du joueur"), {}},
                          {"Tab to Validation", {"Lucas", "Tab"}, "Envoi", QStringLiteral("Validation"), {}},
                      }));
    // Validation: the screen reader reads the rules box's first line itself; the rest of the greeting
    // and the start prompt are what the box tells.
    announced.clear();
    ASSERT_NO_FATAL_FAILURE(press(tavrine, "Space"));
    QWidget* rules = tavrine.focusWidget();
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->objectName(), QStringLiteral("Accueil"));
    const QString rest = toolkit::withoutCaretLine(*rules);
    EXPECT_EQ(toldBy(*rules), lines({rest, QStringLiteral("Lucas, choisis qui commence à jouer >>>")}));
    EXPECT_TRUE(rest.endsWith(rulesTail)) << rest.toStdString();
    EXPECT_FALSE(rest.contains(QStringLiteral("Bonjour Lucas"))) << "the first line is said twice";
    EXPECT_TRUE(test_support::textOf(&tavrine, "Accueil").endsWith(rest));

    ASSERT_NO_FATAL_FAILURE(play(
        tavrine, {
                     {"Tab to TOI", {"Tab", "Tab", "Tab", "Tab", "Tab"}, "toi", QStringLiteral("TOI"), {}},
                     {"TOI", {"Space"}, "nbj", QStringLiteral("Nombre d'allumettes à enlever"), playerPrompt},
                     {"Tab to the turn button",
                      {"3", "Tab"},
                      "Entree",
                      QStringLiteral("Clique ici pour confirmer ton nombre !"),
                      {}},
                     {"a refused entry",
                      {"Space"},
                      "nbj",
                      QStringLiteral("Nombre d'allumettes à enlever"),
                      playerPrompt},
                 }));
    EXPECT_TRUE(closer.last().text.startsWith(QStringLiteral("Erreur, tu triches !")));
    // The window manager gives the window the keyboard back once the box has gone.
    tavrine.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tavrine));

    std::vector<Step> moves;
    for (int left = 14; left > 1; left -= 3) {
        moves.push_back({"Tab to the turn button",
                         {"1", "Tab"},
                         "Entree",
                         QStringLiteral("Clique ici pour confirmer ton nombre !"),
                         {}});
        moves.push_back({"the player's move",
                         {"Space"},
                         "Entree",
                         QStringLiteral("Clique ici pour que l'ordinateur joue"),
                         playerMove(1, left - 1)});
        if (left - 1 > 1)
            moves.push_back({"the computer's move",
                             {"Space"},
                             "nbj",
                             QStringLiteral("Nombre d'allumettes à enlever"),
                             computerMove(2, left - 3)});
    }
    moves.push_back(
        {"the computer's winning move",
         {"Space"},
         "Reste",
         QStringLiteral("Allumettes sur la table"),
         lines({QStringLiteral("Hélas, Lucas a été vaincu(e) par un ordinateur !"),
                QStringLiteral("Moi, l'ordinateur, j'ai enlevé la dernière allumette !"),
                QStringLiteral("Euréka, moi l'ordinateur, j'ai gagné !"), QStringLiteral("Suite ou FIN")})});
    moves.push_back(
        {"Tab to Suite ou FIN", {"Tab", "Tab", "Tab"}, "Encore", QStringLiteral("Suite ou FIN"), {}});
    ASSERT_NO_FATAL_FAILURE(play(tavrine, moves));
    EXPECT_EQ(test_support::textOf(&tavrine, "Compteur"), QStringLiteral(" 0"));
}

// The computer starts; the player leaves it 11, 8, 5 and 2 and takes the last match.
TEST_F(SpokenSteps, AComputerFirstGameWonByThePlayer) {
    // The computer takes 1 at 14, 11, 8 and 5.
    test_support::ShownTavrine shown({0.0f, 0.0f, 0.0f, 0.0f}, "Lucas");
    ASSERT_TRUE(shown.active);
    main_window::Tavrine& tavrine = shown.tavrine;

    std::vector<Step> steps{
        {"Tab to the name", {"Tab"}, "Joueur", QStringLiteral("Nom du joueur"), {}},
        {"Tab to Validation", {"Tab"}, "Envoi", QStringLiteral("Validation"), {}},
        {"Validation, and Tab to L'ordinateur",
         {"Space", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab"},
         "PC",
         QStringLiteral("L'ordinateur"),
         {}},
        // The button goes, and the focus with it to the first match picture.
        {"L'ordinateur", {"Space"}, "Al1", QStringLiteral("Allumette 1"), computerPrompt},
        {"Shift+Tab to the turn button",
         {"Shift+Tab"},
         "Entree",
         QStringLiteral("Clique ici pour que l'ordinateur joue"),
         {}},
        {"the computer's first move",
         {"Space"},
         "nbj",
         QStringLiteral("Nombre d'allumettes à enlever"),
         computerMove(1, 13)},
    };
    for (int left = 13; left > 2; left -= 3) {
        steps.push_back({"Tab to the turn button",
                         {"2", "Tab"},
                         "Entree",
                         QStringLiteral("Clique ici pour confirmer ton nombre !"),
                         {}});
        steps.push_back({"the player's move",
                         {"Space"},
                         "Entree",
                         QStringLiteral("Clique ici pour que l'ordinateur joue"),
                         playerMove(2, left - 2)});
        steps.push_back({"the computer's move",
                         {"Space"},
                         "nbj",
                         QStringLiteral("Nombre d'allumettes à enlever"),
                         computerMove(1, left - 3)});
    }
    steps.push_back({"Tab to the turn button",
                     {"1", "Tab"},
                     "Entree",
                     QStringLiteral("Clique ici pour confirmer ton nombre !"),
                     {}});
    steps.push_back(
        {"the player's winning move",
         {"Space"},
         "Reste",
         QStringLiteral("Allumettes sur la table"),
         lines({QStringLiteral("Moi, Lucas, j'ai enlevé la dernière allumette !"),
                QStringLiteral("Félicitations Lucas, tu m'as vaincu !"),
                QStringLiteral("Euréka, moi Lucas, j'ai gagné !"), QStringLiteral("Suite ou FIN")})});
    ASSERT_NO_FATAL_FAILURE(play(tavrine, steps));
    EXPECT_EQ(shown.random.draws(), 4);
}

// The dialog asks its question with the name through its first button, each time it is shown.
TEST_F(SpokenSteps, TheReplayDialogSaysItsQuestionAndTheName) {
    replay_dialog::Rejouer rejouer([](const std::string&) {});
    for (const QString& name : {QStringLiteral("Lucas"), QStringLiteral("Léa")}) {
        SCOPED_TRACE(name.toStdString());
        announced.clear();
        rejouer.offer(name.toStdString());
        test_support::processEvents();
        QWidget* oui = control(&rejouer, "oui");
        ASSERT_NE(oui, nullptr);
        EXPECT_EQ(rejouer.focusWidget(), oui);
        EXPECT_EQ(toldBy(*oui), lines({QStringLiteral("Veux-tu rejouer ?"), name}));
        rejouer.hideForm();
    }
}

}  // namespace
