// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

// The typeface reference: the bare window with plain labels in the game's three typefaces, asked for by
// their installed names, at the pixel sizes the game draws: at start the two the main window shows,
// and after the button the others of a game and its replay dialog. Its cost over the bare window is
// that of the typefaces alone.
#include <QFont>
#include <vector>

#include "reference_window.h"

namespace {

struct Line {
    const char* family;
    QFont::Weight weight;
    int pixels;
    const char* text;
};

QLabel* shownLine(QWidget& window, const Line& line, int top) {
    QFont font{QString::fromLatin1(line.family)};
    font.setPixelSize(line.pixels);
    font.setWeight(line.weight);
    auto* label = new QLabel(QString::fromUtf8(line.text), &window);
    label->setFont(font);
    label->setGeometry(8, top, 727, line.pixels + 12);
    label->show();
    return label;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    useReferenceStyle();
    ReferenceWindow reference(QStringLiteral("Reference with typefaces"));
    shownLine(reference.window, {"Liberation Serif", QFont::Bold, 16, "Bonjour, quel est ton nom ?"}, 80);
    shownLine(reference.window, {"Liberation Serif", QFont::Bold, 19, "TOTAL >"}, 108);
    const std::vector<Line> game{
        {"Liberation Serif", QFont::Bold, 13, "Clique ici pour confirmer ton nombre !"},
        {"Liberation Serif", QFont::Bold, 21, "Zoé"},
        {"Liberation Serif", QFont::Bold, 27, "Bravo, tu as gagné !"},
        {"Lato Black", QFont::Black, 19, "OUI NON"},
        {"Lato Black", QFont::Black, 37, "14"},
        {"Kaushan Script", QFont::Bold, 24, "Jeu des allumettes"},
        {"Kaushan Script", QFont::Bold, 32, "Veux-tu rejouer ?"},
    };
    QObject::connect(&reference.button, &QPushButton::clicked, &reference.window, [&] {
        int top = 140;
        for (const Line& line : game) top += shownLine(reference.window, line, top)->height();
    });
    reference.window.show();
    return QApplication::exec();
}
