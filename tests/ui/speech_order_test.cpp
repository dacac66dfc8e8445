// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

// The order in which a screen reader learns what each click did. A screen reader takes a text box whose
// text changed just before the focus came as already read and stays silent, so within a click: first the
// focus goes where the click leaves it, then the texts change, in the order the window writes them, and
// last the texts are told through the control that has the focus.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>
#include <ostream>
#include <string>
#include <vector>

#include "main_window/tavrine.h"
#include "support/announcements.h"
#include "support/game.h"
#include "support/shown_tavrine.h"
#include "support/ui.h"

namespace {

using test_support::control;

enum class What { focus, text, told };

struct Event {
    What what;
    std::string control;
    friend bool operator==(const Event&, const Event&) = default;
    friend void PrintTo(const Event& e, std::ostream* os) {
        *os << (e.what == What::focus ? "focus " : e.what == What::text ? "text " : "told ") << e.control;
    }
};

QWidget* window = nullptr;
std::vector<Event>* recorded = nullptr;

// The control of the window under test, or empty.
std::string controlOf(QObject* object) {
    for (; object; object = object->parent())
        if (object->parent() == window) return object->objectName().toStdString();
    return {};
}

void heard(What what, QObject* object) {
    const std::string name = controlOf(object);
    if (!recorded || name.empty()) return;
    // One write of a multi-line box may come as a removal and an insertion.
    if (what == What::text && !recorded->empty() && recorded->back() == Event{what, name}) return;
    recorded->push_back({what, name});
}

// One click: what is typed into nbj first, the button clicked (with the keyboard, the button having the
// focus), and what the screen reader must learn, in order.
struct Click {
    const char* what;
    std::string typed;
    const char* button;
    std::vector<Event> heard;
};

Event focus(const char* name) {
    return {What::focus, name};
}
Event text(const char* name) {
    return {What::text, name};
}
Event told(const char* name) {
    return {What::told, name};
}

// The texts of a move in the order the window writes them: the counter, the count, the move sentence,
// then the prompt.
const std::vector<Event> moveTexts = {text("Compteur"), text("Reste"), text("jeuordi"), text("Choix")};

std::vector<Event> joined(std::vector<std::vector<Event>> pieces) {
    std::vector<Event> all;
    for (const auto& piece : pieces) all.insert(all.end(), piece.begin(), piece.end());
    return all;
}

class SpeechOrder : public ::testing::Test {
  protected:
    void SetUp() override { recorded = &heard_; }
    void TearDown() override {
        recorded = nullptr;
        window = nullptr;
    }

    // The moments at which Qt tells a screen reader of a focus change and of a text change.
    void listen(QWidget& form) {
        window = &form;
        QObject::connect(qApp, &QApplication::focusChanged, &form, [](QWidget*, QWidget* now) {
            if (now) heard(What::focus, now);
        });
        for (auto* line : form.findChildren<QLineEdit*>())
            QObject::connect(line, &QLineEdit::textChanged, &form, [line] { heard(What::text, line); });
        for (auto* box : form.findChildren<QTextEdit*>())
            QObject::connect(box, &QTextEdit::textChanged, &form, [box] { heard(What::text, box); });
    }

    void play(main_window::Tavrine& tavrine, const std::vector<Click>& clicks) {
        listen(tavrine);
        for (const Click& click : clicks) {
            SCOPED_TRACE(click.what);
            if (!click.typed.empty()) {
                control(&tavrine, "nbj")->setFocus();
                test_support::typeText(control(&tavrine, "nbj"), QString::fromStdString(click.typed));
            }
            QWidget* button = control(&tavrine, click.button);
            ASSERT_NE(button, nullptr);
            ASSERT_TRUE(button->isVisible());
            tavrine.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&tavrine));
            button->setFocus();
            test_support::processEvents();
            heard_.clear();
            QTest::keyClick(button, Qt::Key_Space);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
            for (QWidget* described : tavrine.findChildren<QWidget*>())
                if (!described->accessibleDescription().isEmpty()) heard(What::told, described);
#endif
            EXPECT_EQ(heard_, click.heard);
            test_support::processEvents();
        }
    }

    std::vector<Event> heard_;
    // From Qt 6.8 on the texts are announced. Before, they become a description, whose change reaches the
    // screen reader without its text: the description is read after the click instead.
    test_support::Announcements announcements_{[](QObject* on, const QString&) { heard(What::told, on); }};
};

// The player starts, has one entry refused, and takes 1 each time; the computer leaves 11, 8, 5 and 2,
// then takes the last match.
TEST_F(SpeechOrder, APlayerFirstGameLostToTheComputer) {
    test_support::ShownTavrine shown({}, "Lucas");
    ASSERT_TRUE(shown.active);
    main_window::Tavrine& tavrine = shown.tavrine;
    test_support::MessageBoxCloser closer;

    std::vector<Click> clicks{
        {"Validation",
         {},
         "Envoi",
         {focus("Accueil"), text("Accueil"), text("Compteur"), text("Choix"), told("Accueil")}},
        {"TOI", {}, "toi", {focus("PC"), focus("Al1"), focus("nbj"), text("Choix"), told("nbj")}},
        // The focus comes back to nbj with the window, once the message box has gone; the prompt is
        // written again as it was, which changes nothing.
        {"a refused entry", "3", "Entree", {text("nbj"), told("nbj")}},
    };
    for (int left = 14; left > 2; left -= 3) {
        clicks.push_back({"the player's move", "1", "Entree", joined({moveTexts, {told("Entree")}})});
        clicks.push_back({"the computer's move",
                          {},
                          "Entree",
                          joined({{focus("nbj"), text("nbj")}, moveTexts, {told("nbj")}})});
    }
    clicks.push_back({"the player's move", "1", "Entree", joined({moveTexts, {told("Entree")}})});
    clicks.push_back(
        // The counter, written 0 with the move, is written 0 again at the end, which changes nothing.
        {"the computer's winning move",
         {},
         "Entree",
         {focus("Reste"), text("nbj"), text("Compteur"), text("Reste"), text("jeuordi"), text("Choix"),
          text("jeuordi"), text("Victoire"), text("Reste"), told("Reste")}});
    ASSERT_NO_FATAL_FAILURE(play(tavrine, clicks));
    EXPECT_EQ(closer.shown(), 1);
}

// The computer starts; the player leaves it 11, 8, 5 and 2 and takes the last match.
TEST_F(SpeechOrder, AComputerFirstGameWonByThePlayer) {
    // The computer takes 1 at 14, 11, 8 and 5.
    test_support::ShownTavrine shown({0.0f, 0.0f, 0.0f, 0.0f}, "Lucas");
    ASSERT_TRUE(shown.active);
    main_window::Tavrine& tavrine = shown.tavrine;

    std::vector<Click> clicks{
        {"Validation",
         {},
         "Envoi",
         {focus("Accueil"), text("Accueil"), text("Compteur"), text("Choix"), told("Accueil")}},
        // The button goes, and the focus with it to the first match picture.
        {"L'ordinateur", {}, "PC", {focus("Al1"), text("Choix"), told("Al1")}},
        // nbj is emptied while it is empty still.
        {"the computer's first move", {}, "Entree", joined({{focus("nbj")}, moveTexts, {told("nbj")}})},
    };
    for (int left = 13; left > 2; left -= 3) {
        clicks.push_back({"the player's move", "2", "Entree", joined({moveTexts, {told("Entree")}})});
        clicks.push_back({"the computer's move",
                          {},
                          "Entree",
                          joined({{focus("nbj"), text("nbj")}, moveTexts, {told("nbj")}})});
    }
    clicks.push_back({"the player's winning move",
                      "1",
                      "Entree",
                      {focus("Reste"), text("Compteur"), text("Choix"), text("jeuordi"), text("Victoire"),
                       text("Reste"), told("Reste")}});
    ASSERT_NO_FATAL_FAILURE(play(tavrine, clicks));
    EXPECT_EQ(shown.random.draws(), 4);
}

}  // namespace
