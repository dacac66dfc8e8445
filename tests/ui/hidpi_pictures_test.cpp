// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures at QT_SCALE_FACTOR=2 and 3 (set by CTest): each picture box shows the picture drawn for
// that many device pixels to a pixel, at its 1x place and logical size, so that in the window's picture
// the match's edges are as sharp, in device pixels, as the drawing is at 1x. The 1x bitmap scaled up
// would be as many times softer: the same measure on it shows that the measure tells them apart.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "game/random_source.h"
#include "main_window/tavrine.h"
#include "support/ui.h"
#include "toolkit/appearance.h"
#include "toolkit/controls.h"

namespace {

using test_support::control;

bool white(QRgb c) {
    return std::min({qRed(c), qGreen(c), qBlue(c)}) >= 240;
}
// The head's outline and its crimson, with no white mixed in.
bool ink(QRgb c) {
    return std::min({qRed(c), qGreen(c), qBlue(c)}) < 70;
}

// How wide the head's right edge is drawn, in pixels of the image: along each row from `top` to
// `bottom`, going left from `right`, the pixels that are neither the white around the head nor its
// outline, on average over the rows that reach the outline.
double edgeWidth(const QImage& image, int left, int right, int top, int bottom) {
    int rows = 0, soft = 0;
    for (int y = top; y < bottom; ++y) {
        int x = right - 1;
        while (x >= left && white(image.pixel(x, y))) --x;
        int run = 0;
        while (x >= left && !ink(image.pixel(x, y))) --x, ++run;
        if (x < left) continue;
        ++rows;
        soft += run;
    }
    EXPECT_GT(rows, (bottom - top) / 2) << "the head's outline is missing from most rows";
    return rows ? static_cast<double>(soft) / rows : 99;
}

// The head's middle rows and the part of the picture it lies in, in 1x pixels of the picture.
constexpr int headTop = 9, headBottom = 21, headLeft = 60, shownWidth = 101;

class HiDpiPictures : public ::testing::Test {
  protected:
    void SetUp() override {
        scale = std::atoi(qgetenv("QT_SCALE_FACTOR").constData());
        ASSERT_TRUE(scale == 2 || scale == 3) << "QT_SCALE_FACTOR is not 2 or 3";
        ASSERT_EQ(tavrine.devicePixelRatioF(), scale);
        tavrine.showForm();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tavrine));
        test_support::pressButton(&tavrine, "Envoi");  // shows the pictures
    }

    int scale = 0;
    game::MersenneRandom random{7};
    test_support::CountedBeep beep;
    main_window::Tavrine tavrine{random, beep};
};

TEST_F(HiDpiPictures, EveryPictureBoxShowsThePictureDrawnForTheScreen) {
    for (const char* name : {"Al1", "Al2", "Al4", "Al5", "Al7", "Picture1", "Picture2"}) {
        auto* box = qobject_cast<toolkit::PictureFrame*>(control(&tavrine, name));
        ASSERT_NE(box, nullptr) << name;
        const QImage& picture = box->picture();
        EXPECT_EQ(picture.devicePixelRatio(), scale) << name;
        const QSize logical = picture.size() / scale;
        const QSize expected = QString::fromLatin1(name).startsWith(QLatin1String("Al")) ? QSize(107, 31)
                               : QString::fromLatin1(name) == QLatin1String("Picture1")  ? QSize(126, 114)
                                                                                         : QSize(193, 124);
        EXPECT_EQ(logical, expected) << name;
        EXPECT_EQ(picture.size(), expected * scale) << name;
    }
}

TEST_F(HiDpiPictures, TheMatchIsAsSharpAsItsDrawingAtOneX) {
    QWidget* box = control(&tavrine, "Al2");  // as drawn, head on the right
    ASSERT_NE(box, nullptr);
    const QRect inside = static_cast<QFrame*>(box)->contentsRect().translated(box->pos());
    const QImage shot = tavrine.grab().toImage();
    ASSERT_EQ(shot.size(), tavrine.size() * scale);
    const QPoint at = inside.topLeft() * scale;
    const double shown = edgeWidth(shot, at.x() + headLeft * scale, at.x() + shownWidth * scale,
                                   at.y() + headTop * scale, at.y() + headBottom * scale);

    // The drawing at 1x, and the same bitmap as the screen would show it scaled up.
    const QImage one = toolkit::orientedPicture(":/images/match.png", toolkit::Orientation::AsDrawn, 1);
    ASSERT_EQ(one.size(), QSize(107, 31));
    const double atOne = edgeWidth(one, headLeft, shownWidth, headTop, headBottom);
    QImage scaledUp(one.size() * scale, QImage::Format_RGB32);
    scaledUp.setDevicePixelRatio(scale);
    scaledUp.fill(Qt::white);
    QPainter(&scaledUp).drawImage(0, 0, one);
    const double soft =
        edgeWidth(scaledUp, headLeft * scale, shownWidth * scale, headTop * scale, headBottom * scale);
    std::printf(
        "edge width in device pixels at scale %d: shown %.2f, the 1x drawing %.2f at 1x, scaled up %.2f\n",
        scale, shown, atOne, soft);

    EXPECT_LT(shown, 1.5 * atOne) << "the match is softer than its drawing at 1x";
    EXPECT_GT(soft, 1.5 * shown) << "the measure does not see the 1x bitmap scaled up as softer";

    // Same place: the head's tip ends in the 1x column of the drawing's, or in the next, where the 1x
    // drawing has only a soft edge.
    auto tip = [](const QImage& image, int y, int width) {
        for (int x = width - 1; x >= 0; --x)
            if (ink(image.pixel(x, y))) return x;
        return -1;
    };
    const int middle = (headTop + headBottom) / 2;
    EXPECT_NEAR(
        tip(shot.copy(QRect(at, QSize(shownWidth, 29) * scale)), middle * scale, shownWidth * scale) / scale,
        tip(one, middle, shownWidth), 1);
}

}  // namespace
