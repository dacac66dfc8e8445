// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#include "replay_dialog/rejouer_design.h"

namespace replay_dialog {

namespace {

using toolkit::Kind::CommandButton;
using toolkit::Kind::Label;
using toolkit::Kind::TextBox;

constexpr bool shown = true;

constexpr toolkit::Rgb pink{255, 192, 192}, blue{0, 0, 255}, red{255, 0, 0}, darkBlue{0, 0, 192};

toolkit::Font arialBlack(double points) {
    return {"Arial Black", points, 900};
}
toolkit::Font script(double points) {
    return {"Script MT Bold", points, 700};
}
toolkit::Font times(double points) {
    return {"Times New Roman", points, 700};
}

}  // namespace

const toolkit::FormDesign& rejouerDesign() {
    // clang-format off
    static const toolkit::FormDesign design{
        "Rejouer", "     Rejouer une partie ",
        2550, 5355, 3885, 2730,  // client area: left, top, width, height
        pink,
        {":/images/arrow16.png", ":/images/arrow32.png"},
        {
        //  name      kind           tab  left  top   width height shown  text or caption       font               colours                      spoken as
            {"oui",    CommandButton,  0,  720, 1440,  855,  615, shown, "OUI",                 arialBlack(14.25), toolkit::systemColours},
            {"non",    CommandButton,  1, 2160, 1440,  855,  615, shown, "NON",                 arialBlack(14.25), toolkit::background(blue)},
            {"Label1", Label,          2,  120, 2160, 3735,  495, shown, "Jeu des allumettes",  script(18),        toolkit::on(red, pink)},
            {"nj",     TextBox,        3,    0,  120, 3855,  495, shown, "",                    times(15.75),      toolkit::on(darkBlue, pink), "Nom du joueur"},
            {"Label2", Label,          4,    0,  720, 3855,  615, shown, "Veux-tu rejouer ?",   script(24),        toolkit::on(darkBlue, pink)},
        }};
    // clang-format on
    return design;
}

}  // namespace replay_dialog
