// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows build their icons from the pixel maps; the PNG files are what the maps were drawn as.
// Edited maps without a redraw, or a redraw gone wrong, show here.

#include "assets/pixel_icons.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

namespace {

TEST(PixelIcons, AreThePixelsOfTheirPngFiles) {
    for (const char* name : {"icon16", "icon32", "arrow16", "arrow32"}) {
        SCOPED_TRACE(name);
        const QImage built = assets::pixelIcon(":/images/" + std::string(name) + ".png");
        const QImage file(QStringLiteral(ALLUMETTES_IMAGES_DIR "/%1.png").arg(QLatin1String(name)));
        ASSERT_FALSE(built.isNull());
        ASSERT_FALSE(file.isNull());
        EXPECT_EQ(built.convertToFormat(QImage::Format_ARGB32), file.convertToFormat(QImage::Format_ARGB32));
    }
    EXPECT_TRUE(assets::pixelIcon(":/images/match.png").isNull());
}

}  // namespace
