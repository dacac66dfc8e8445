// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

// The coloured buttons of both windows as they are painted: a flat face in exactly the button's colour, a
// caption that reads on it, and other shades of the same colour under the mouse and when pressed.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QPalette>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

#include "main_window/tavrine.h"
#include "replay_dialog/rejouer.h"
#include "support/case_name.h"
#include "support/game.h"
#include "support/ui.h"

namespace {

using test_support::control;

// Relative luminance and contrast ratio as WCAG 2 defines them.
double luminance(QRgb colour) {
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

double contrast(QRgb a, QRgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::string hex(QRgb colour) {
    return QColor(colour).name().toStdString();
}

// What a person sees of a button: the commonest colour inside its edge and how much of the inside it
// covers, and the colour that stands out most from it, which is the caption's ink where the letters'
// edges do not blend it into the face.
struct Seen {
    QRgb face = 0;
    double faceShare = 0;
    QRgb caption = 0;
    int captionPixels = 0;
};

Seen seenOf(QWidget& button) {
    const QImage image = button.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    int inside = 0;
    for (int y = 2; y < image.height() - 2; ++y) {
        for (int x = 2; x < image.width() - 2; ++x) {
            ++counts[image.pixel(x, y)];
            ++inside;
        }
    }
    Seen seen;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            seen.face = it.key();
        }
    }
    seen.faceShare = inside ? static_cast<double>(most) / inside : 0;
    seen.caption = seen.face;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (contrast(it.key(), seen.face) > contrast(seen.caption, seen.face)) seen.caption = it.key();
    seen.captionPixels = counts.value(seen.caption);
    return seen;
}

// A shade of a colour is the colour mixed with white or with black, by the same amount in every channel.
bool isShadeOf(QRgb shade, QRgb colour) {
    for (const QRgb toward : {qRgb(255, 255, 255), qRgb(0, 0, 0)}) {
        double amount = -1;
        bool fits = true;
        for (const int shift : {16, 8, 0}) {
            auto channel = [shift](QRgb c) { return static_cast<int>((c >> shift) & 0xff); };
            const int from = channel(colour), to = channel(toward), got = channel(shade);
            if (from == to) {
                fits = fits && std::abs(got - from) <= 1;
                continue;
            }
            const double t = static_cast<double>(got - from) / (to - from);
            if (amount < 0) amount = t;
            fits = fits && t >= 0.05 && t <= 0.95 && std::abs(t - amount) < 0.02;
        }
        if (fits && amount > 0) return true;
    }
    return false;
}

using WindowMaker = std::function<std::unique_ptr<toolkit::Form>(game::RandomSource&)>;

std::unique_ptr<toolkit::Form> mainWindow(game::RandomSource& random) {
    static test_support::CountedBeep beep;
    return std::make_unique<main_window::Tavrine>(random, beep);
}

std::unique_ptr<toolkit::Form> replayDialog(game::RandomSource&) {
    return std::make_unique<replay_dialog::Rejouer>([](const std::string&) {});
}

struct FaceCase {
    std::string name;
    WindowMaker window;
    QRgb colour;
    bool whiteCaption;  // else the system's button text colour
    friend void PrintTo(const FaceCase& c, std::ostream* os) { *os << c.name; }
};

class ButtonFace : public testing::TestWithParam<FaceCase> {};

TEST_P(ButtonFace, IsFlatInItsColourWithACaptionThatReadsInEveryState) {
    const FaceCase& c = GetParam();
    test_support::ScriptedRandom random;
    const std::unique_ptr<toolkit::Form> window = c.window(random);
    window->showForm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    auto* button = control<QPushButton>(window.get(), c.name.c_str());
    ASSERT_NE(button, nullptr);
    button->show();
    const QRgb caption =
        c.whiteCaption ? qRgb(255, 255, 255) : QApplication::palette().color(QPalette::ButtonText).rgb();
    ASSERT_NE(caption, c.colour) << "the system's caption colour is the face's own: this row cannot tell";

    const Seen still = seenOf(*button);
    EXPECT_EQ(hex(still.face), hex(c.colour));
    EXPECT_GT(still.faceShare, 0.6) << "the face is not one flat colour";
    EXPECT_EQ(hex(still.caption), hex(caption));
    EXPECT_GT(still.captionPixels, 30) << "hardly any caption";
    EXPECT_GE(contrast(still.caption, still.face), 4.5);

    QTest::mouseMove(button);
    const Seen hovered = seenOf(*button);
    QTest::mousePress(button, Qt::LeftButton);
    const Seen pressed = seenOf(*button);
    // Let go away from the button, as a person changing their mind does: no click, no handler run.
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-5, -5));
    EXPECT_FALSE(button->isDown());
    for (const auto& [state, seen] : {std::pair{"under the mouse", hovered}, std::pair{"pressed", pressed}}) {
        SCOPED_TRACE(state);
        EXPECT_NE(hex(seen.face), hex(c.colour)) << "looks the same as at rest";
        EXPECT_TRUE(isShadeOf(seen.face, c.colour)) << hex(seen.face) << " is no shade of " << hex(c.colour);
        EXPECT_GT(seen.faceShare, 0.6) << "the face is not one flat colour";
        EXPECT_EQ(hex(seen.caption), hex(caption));
        EXPECT_GE(contrast(seen.caption, seen.face), 4.5);
    }
    EXPECT_NE(hex(hovered.face), hex(pressed.face)) << "pressing does not show";
}

INSTANTIATE_TEST_SUITE_P(Table, ButtonFace,
                         testing::Values(FaceCase{"Envoi", mainWindow, qRgb(255, 0, 0), false},
                                         FaceCase{"Entree", mainWindow, qRgb(0, 0, 0), true},
                                         FaceCase{"non", replayDialog, qRgb(0, 0, 255), true}),
                         test_support::caseName<FaceCase>);

// The buttons without a colour of their own keep the style's shaded face (Fusion's, offscreen).
TEST(ButtonFaceWithoutColour, KeepsTheStylesShadedFace) {
    test_support::ScriptedRandom random;
    for (const auto& [maker, names] : {std::pair{WindowMaker(mainWindow), std::vector{"toi", "PC", "Encore"}},
                                       std::pair{WindowMaker(replayDialog), std::vector{"oui"}}}) {
        const std::unique_ptr<toolkit::Form> window = maker(random);
        window->showForm();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        for (const char* name : names) {
            auto* button = control<QPushButton>(window.get(), name);
            ASSERT_NE(button, nullptr);
            button->show();
            const Seen seen = seenOf(*button);
            EXPECT_LT(seen.faceShare, 0.5) << name << " is painted flat";
            EXPECT_GE(contrast(seen.caption, seen.face), 4.5) << name;
        }
    }
}

}  // namespace
