// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window icons, pixel by pixel. draw_assets writes them as PNG files for the installed program's
// launchers; the windows build theirs from the same maps, so that no PNG is decoded before the first
// frame (libpng and zlib would map some 150 KiB of their code for two icons of a few hundred pixels).

#include <QImage>
#include <QList>
#include <QRgb>
#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>
#include <vector>

namespace assets {

// The sixteen colours of the Windows palette, with the letter that stands for each in the pixel maps.
// '.' is a transparent pixel.
struct PaletteColour {
    char key;
    QRgb rgb;
};
// clang-format off
inline constexpr std::array<PaletteColour, 16> windowsPalette{{
    {'k', qRgb(0, 0, 0)},       {'m', qRgb(128, 0, 0)},     {'g', qRgb(0, 128, 0)},
    {'o', qRgb(128, 128, 0)},   {'n', qRgb(0, 0, 128)},     {'p', qRgb(128, 0, 128)},
    {'t', qRgb(0, 128, 128)},   {'s', qRgb(192, 192, 192)}, {'d', qRgb(128, 128, 128)},
    {'R', qRgb(255, 0, 0)},     {'L', qRgb(0, 255, 0)},     {'Y', qRgb(255, 255, 0)},
    {'B', qRgb(0, 0, 255)},     {'F', qRgb(255, 0, 255)},   {'A', qRgb(0, 255, 255)},
    {'W', qRgb(255, 255, 255)},
}};
// clang-format on
inline constexpr int transparentIndex = 16;

// 32 x 32 and 16 x 16 icons are laid out pixel by pixel: one letter per pixel, see windowsPalette.
using PixelMap = std::vector<std::string_view>;

// clang-format off
inline const PixelMap icon32{
    ".........d...s..................",
    "..........s.d..d................",
    "........s..R..s.................",
    "..........Rd....................",
    "..........RYR...................",
    ".........RdYR...................",
    ".........RRYY...................",
    "........RRYYYR..................",
    ".......RRYYYFR..................",
    ".......RYYYYYR..................",
    "......RYYYYRYYR.................",
    "......FRYYWYYRR.................",
    ".....RRYYWWYYYR.................",
    ".....RYYWWWWYYFR................",
    ".....FRYWWWWWYRR................",
    ".....RYkkkkkYYYR................",
    ".....kkRRRRRkkRR................",
    ".....kRRRRRWWkk.................",
    ".....kRRRRRRWRkk................",
    ".....kRRRRRRRRRk................",
    ".....kmmRRRRRRRk................",
    ".....kkmmmRRRRRk................",
    "......kkmmmmRRRkkk..............",
    ".......kkmmmmmkkYYkk............",
    ".........kkkkkooYYYYkk..........",
    "..............kkooYYYYkk........",
    "................kkooYYYYkk......",
    "..................kkooYYYYkk....",
    "....................kkooYYYYkk..",
    "......................kkooYYYYkk",
    "........................kkooYYYk",
    "..........................kkooYk",
};

inline const PixelMap icon16{
    "...s...d........",
    "....d.s.........",
    ".....R..........",
    "....RYR.........",
    "....RYYR........",
    "...RYFYR........",
    "...RYYWYR.......",
    "..FYWWWYR.......",
    "..RYWWWYR.......",
    "..kkkkkkR.......",
    ".kRRRRWRk.......",
    "kRRRRRRRkk......",
    "kmRRRRRkYYkk....",
    ".kmmRRRkooYYkk..",
    "..kkmmkkkkooYYkk",
    "...kkkk...kkooYY",
};

inline const PixelMap arrow32{
    "................................",
    "................................",
    "..............BB................",
    ".............BWBn...............",
    "............BWWBn...............",
    "...........BWWWBn...............",
    "..........BWWWWBn...............",
    ".........BWWWWWBn...............",
    "........BWWWWWWBn...............",
    ".......BWWWWWWWWBBBBBBBBBBBBBB..",
    "......BWWWWWWWWWWWWWWWWWWWWWWBn.",
    ".....BWWWWWWWWWWWWWWWWWWWWWWWBn.",
    "....BWWWWWWWWWWWWWWWWWWWWWWWWBn.",
    "...BsWWWWWWWWWWWWWWWWWWWWWWWWBn.",
    "..BsWsWWWWWWWWWWWWWWWWWWWWWWWBn.",
    ".BsssWsWWWWWWWWWWWWWWWWWWWWWWBn.",
    ".nssssWsWWWWWWWWWWWWWWWWWWWWWnn.",
    "..nssssWsWWWWWWWsWsWsWsWsWsWsnn.",
    "...nssssWsWWWWWWWsWsWsWsWsWsWnn.",
    "....nssssWsWWWWWsWsWsWsWsWsWsnn.",
    ".....nssssWsWWWWsssssssssssssnn.",
    "......nssssWsWWWdsdsdsdsdsdsdnn.",
    ".......nssssWsWWnnnnnnnnnnnnnnn.",
    "........nssssWsnnnnnnnnnnnnnnnn.",
    ".........nssssWnn...............",
    "..........nssssnn...............",
    "...........nsssnn...............",
    "............nssnn...............",
    ".............nsnn...............",
    "..............nnn...............",
    "...............nn...............",
    "................................",
};

inline const PixelMap arrow16{
    "................",
    "......BB........",
    ".....BWBn.......",
    "....BWWBn.......",
    "...BWWWBn.......",
    "..BWWWWWBBBBBBB.",
    ".BWWWWWWWWWWWWBn",
    "BWsWWWWWWWWWWWBn",
    "ndWsWWWWWsWsWsnn",
    ".ndWsWWWssssssnn",
    "..ndWsWWnnnnnnnn",
    "...ndWsnnnnnnnnn",
    "....ndWnn.......",
    ".....ndnn.......",
    "......nnn.......",
    ".......nn.......",
};
// clang-format on

inline QImage fromPixelMap(const PixelMap& rows, const char* name) {
    const int size = static_cast<int>(rows.size());
    QImage image(size, size, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (const auto& c : windowsPalette) table << c.rgb;
    table << qRgba(0, 0, 0, 0);
    image.setColorTable(table);
    for (int y = 0; y < size; ++y) {
        if (static_cast<int>(rows[y].size()) != size) {
            std::fprintf(stderr, "%s: row %d is %zu pixels wide, not %d\n", name, y, rows[y].size(), size);
            return {};
        }
        for (int x = 0; x < size; ++x) {
            const char key = rows[y][x];
            int index = transparentIndex;
            if (key != '.') {
                const auto found = std::find_if(windowsPalette.begin(), windowsPalette.end(),
                                                [key](const PaletteColour& c) { return c.key == key; });
                if (found == windowsPalette.end()) {
                    std::fprintf(stderr, "%s: unknown colour '%c' at %d,%d\n", name, key, x, y);
                    return {};
                }
                index = static_cast<int>(found - windowsPalette.begin());
            }
            image.setPixel(x, y, static_cast<uint>(index));
        }
    }
    return image;
}

// The map drawn as the picture of that resource (":/images/icon16.png"), or a null image.
inline QImage pixelIcon(std::string_view resource) {
    struct Named {
        std::string_view resource;
        const PixelMap& rows;
        const char* name;
    };
    const Named icons[] = {{":/images/icon16.png", icon16, "icon16"},
                           {":/images/icon32.png", icon32, "icon32"},
                           {":/images/arrow16.png", arrow16, "arrow16"},
                           {":/images/arrow32.png", arrow32, "arrow32"}};
    for (const Named& icon : icons)
        if (icon.resource == resource) return fromPixelMap(icon.rows, icon.name);
    return {};
}

}  // namespace assets
