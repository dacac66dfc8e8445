// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

// The scalable icon is written from the same strokes as the PNG icons: drawn by an SVG renderer at
// 128 pixels it must look like icon128.png.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdlib>

namespace {

const QString imagesDir = QStringLiteral(ALLUMETTES_IMAGES_DIR);

TEST(IconSvg, IsAWellFormedSvgDocumentOn128Units) {
    QFile file(imagesDir + QStringLiteral("/icon.svg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    ASSERT_TRUE(xml.readNextStartElement()) << xml.errorString().toStdString();
    EXPECT_EQ(xml.name(), QStringLiteral("svg"));
    EXPECT_EQ(xml.namespaceUri(), QStringLiteral("http://www.w3.org/2000/svg"));
    while (!xml.atEnd()) xml.readNext();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " at line " << xml.lineNumber();

    QSvgRenderer renderer(imagesDir + QStringLiteral("/icon.svg"));
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBoxF(), QRectF(0, 0, 128, 128));
}

TEST(IconSvg, RenderedAt128PixelsLooksLikeIcon128Png) {
    const QImage png = QImage(imagesDir + QStringLiteral("/icon128.png"))
                           .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(png.size(), QSize(128, 128));
    QSvgRenderer renderer(imagesDir + QStringLiteral("/icon.svg"));
    ASSERT_TRUE(renderer.isValid());
    QImage svg(128, 128, QImage::Format_ARGB32_Premultiplied);
    svg.fill(Qt::transparent);
    QPainter p(&svg);
    p.setRenderHint(QPainter::Antialiasing);
    renderer.render(&p, QRectF(0, 0, 128, 128));
    p.end();

    // Anti-aliased edges may differ a little between the two renderings; a shape left out or moved
    // changes whole areas.
    long total = 0;
    int largest = 0, farOff = 0;
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x) {
            const QRgb a = png.pixel(x, y), b = svg.pixel(x, y);
            const int difference = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                             std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            total += difference;
            largest = std::max(largest, difference);
            if (difference > 48) ++farOff;
        }
    }
    const double mean = static_cast<double>(total) / (128 * 128);
    RecordProperty("mean_difference", std::to_string(mean));
    RecordProperty("largest_difference", largest);
    EXPECT_LT(mean, 1.0) << "largest difference " << largest << ", " << farOff
                         << " pixels off by more than 48";
    EXPECT_LE(farOff, 16) << "mean difference " << mean << ", largest " << largest;
}

}  // namespace
