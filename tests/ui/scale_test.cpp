// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window at QT_SCALE_FACTOR=2 (set by CTest): laid out as at 96 dpi, every length doubled, and
// every text still whole inside its control.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTextEdit>
#include <string>
#include <vector>

#include "game/random_source.h"
#include "main_window/tavrine.h"
#include "main_window/tavrine_design.h"
#include "support/ui.h"

namespace {

using test_support::control;

// Why a shown control's text does not fit, or empty when it does; the same sums as Qt's painting.
std::string cutOff(QWidget* widget) {
    const QString name = widget->objectName();
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        QStyleOptionFrame option;
        option.initFrom(line);
        // initFrom copies the widget's general state but not its frame width, and the style works
        // out SE_LineEditContents from that width, so it has to be filled in first.
        option.lineWidth = line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, line);
        QRect inside = line->style()->subElementRect(QStyle::SE_LineEditContents, &option, line);
        inside = inside.marginsRemoved(line->textMargins()).adjusted(2, 0, -2, 0);  // QLineEdit's own margin
        const QFontMetricsF metrics(line->font());
        const double width = metrics.horizontalAdvance(line->text()) + 1;  // and the caret
        // Both directions are checked and an exact fit passes. For a contents rectangle 50 wide
        // with no text margins, inside is 46 wide, so text advancing 45.5 needs 46.5 with the
        // caret and is reported.
        if (width > inside.width() || metrics.height() > inside.height())
            return QStringLiteral("%1: \"%2\" needs %3x%4 in %5x%6")
                .arg(name, line->text())
                .arg(width)
                .arg(metrics.height())
                .arg(inside.width())
                .arg(inside.height())
                .toStdString();
        return {};
    }
    if (auto* multi = qobject_cast<QTextEdit*>(widget)) {
        // The document's bottom margin is blank, and may be cut.
        const double height = multi->document()->size().height() - multi->document()->documentMargin();
        // The document's size counts a margin above and below the text, and just one is taken off:
        // a height of 100 with a margin of 4 needs 96.
        if (height > multi->viewport()->height())
            return QStringLiteral("%1: needs %2 pixels high in %3")
                .arg(name)
                .arg(height)
                .arg(multi->viewport()->height())
                .toStdString();
        return {};
    }
    QRect inside;
    QString text;
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        inside = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        text = button->text();
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        inside = label->contentsRect();
        text = label->text();
    } else {
        return {};  // a picture
    }
    // TextWordWrap breaks the text at the width of inside, so a long text shows up as too much
    // height; the width overflows when a single word is wider than the rectangle.
    const QRect needed =
        QFontMetrics(widget->font()).boundingRect(inside, Qt::AlignCenter | Qt::TextWordWrap, text);
    if (needed.width() > inside.width() || needed.height() > inside.height())
        return QStringLiteral("%1: \"%2\" needs %3x%4 in %5x%6")
            .arg(name, text)
            .arg(needed.width())
            .arg(needed.height())
            .arg(inside.width())
            .arg(inside.height())
            .toStdString();
    return {};
}

// Hands each designed control that is on screen to cutOff and reports all the cut texts of that
// moment, not just the first. A row whose control is absent or hidden is passed over.
void expectEveryShownTextWhole(QWidget& form, const char* moment) {
    SCOPED_TRACE(moment);
    int checked = 0;
    for (const toolkit::ControlDesign& row : main_window::tavrineDesign().controls) {
        QWidget* widget = control(&form, row.name.c_str());
        if (!widget || !widget->isVisible()) continue;
        ++checked;
        const std::string problem = cutOff(widget);
        EXPECT_TRUE(problem.empty()) << problem;
    }
    // Guards against an empty check: if no row matched a visible control, the loop above would
    // pass without having measured anything.
    EXPECT_GT(checked, 0);
}

class Scale : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so at another scale the tests
        // stop with this message.
        ASSERT_EQ(tavrine.devicePixelRatioF(), 2.0) << "QT_SCALE_FACTOR=2 is not in force";
        tavrine.showForm();
    }

    // Members are built in this order and destroyed in reverse, so random and beep exist for as
    // long as tavrine, which is constructed with them.
    game::MersenneRandom random{7};
    test_support::CountedBeep beep;
    main_window::Tavrine tavrine{random, beep};
};

TEST_F(Scale, TheWindowIsDrawnAtTwiceItsSize) {
    // size() counts device-independent pixels, so it stays the same at any scale; the grabbed
    // picture counts real ones, 743 x 2 = 1486 by 465 x 2 = 930.
    EXPECT_EQ(tavrine.size(), QSize(743, 465));
    const QPixmap picture = tavrine.grab();
    EXPECT_EQ(picture.devicePixelRatio(), 2.0);
    EXPECT_EQ(picture.size(), QSize(1486, 930));

    // Compteur's pale yellow box is at twice its 96 dpi place, and not at that place itself.
    const QImage image = picture.toImage();
    const QWidget* compteur = control(&tavrine, "Compteur");
    const QPoint centre = compteur->geometry().center();
    // A centre at (100, 40) in the window is pixel (200, 80) of the image.
    EXPECT_EQ(image.pixelColor(centre * 2), QColor(255, 255, 192));
    EXPECT_NE(image.pixelColor(centre), QColor(255, 255, 192));
}

// From the name to the end of a game, the player taking one match a turn.
TEST_F(Scale, EveryTextFitsItsControlThroughAWholeGame) {
    expectEveryShownTextWhole(tavrine, "on opening");
    test_support::typeText(control(&tavrine, "Joueur"), QStringLiteral("Lucas"));
    ASSERT_NO_FATAL_FAILURE(test_support::pressButton(&tavrine, "Envoi"));
    expectEveryShownTextWhole(tavrine, "choosing who starts");
    ASSERT_NO_FATAL_FAILURE(test_support::pressButton(&tavrine, "toi"));
    expectEveryShownTextWhole(tavrine, "the player's first turn");

    auto* entree = control<QPushButton>(&tavrine, "Entree");
    auto* nbj = control<QLineEdit>(&tavrine, "nbj");
    // Entree disappears when the game ends, which stops the loop. The limit of 30 clicks stops it
    // too if the game gets stuck, and the check on Victoire then fails.
    for (int turn = 0; turn < 30 && entree->isVisible(); ++turn) {
        // nbj is on screen for the player's turns only; on the computer's turn the click on Entree
        // is enough.
        if (nbj->isVisible()) QTest::keyClicks(nbj, QStringLiteral("1"));
        QTest::mouseClick(entree, Qt::LeftButton);
        expectEveryShownTextWhole(tavrine, ("after move " + std::to_string(turn + 1)).c_str());
    }
    EXPECT_TRUE(control(&tavrine, "Victoire")->isVisible()) << "the game did not end";
}

}  // namespace
