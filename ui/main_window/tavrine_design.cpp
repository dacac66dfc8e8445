// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window/tavrine_design.h"

namespace main_window {

namespace {

using toolkit::Kind::CommandButton;
using toolkit::Kind::Label;
using toolkit::Kind::PictureBox;
using toolkit::Kind::TextBox;
using enum toolkit::Orientation;

constexpr bool shown = true;
constexpr bool hidden = false;

constexpr toolkit::Rgb darkBlue{0, 0, 192}, darkRed{192, 0, 0}, navy{0, 0, 128}, red{255, 0, 0},
    lightGrey{224, 224, 224}, paleYellow{255, 255, 192}, purple{128, 0, 128}, yellow{255, 255, 0},
    black{0, 0, 0};

toolkit::Font times(double points) {
    return {"Times New Roman", points, 700};
}
toolkit::Font arialBlack(double points) {
    return {"Arial Black", points, 900};
}
const toolkit::Font noFont{};
const std::string noText;

toolkit::ControlDesign multiLine(toolkit::ControlDesign row) {
    row.multiLine = true;
    return row;
}

// A match picture: 33 pixels high, the drawing in one of its four orientations, spoken as "Allumette" and
// its number.
toolkit::ControlDesign match(const char* name, int tab, int left, int top, int width,
                             toolkit::Orientation orientation) {
    toolkit::ControlDesign row{name,
                               PictureBox,
                               tab,
                               left,
                               top,
                               width,
                               495,
                               hidden,
                               ":/images/match.png",
                               noFont,
                               toolkit::systemColours,
                               "Allumette " + std::string(name).substr(2)};
    row.orientation = orientation;
    return row;
}

const std::string caption =
    "Jeu des allumettes  - Stratégie mathématique" + std::string(64, ' ') + "par Quenord";

}  // namespace

const toolkit::FormDesign& tavrineDesign() {
    // clang-format off
    static const toolkit::FormDesign design{
        "Tavrine", caption,
        6810, 2670, 11145, 6975,  // client area: left, top, width, height
        std::nullopt,             // the system's face colour
        {":/images/icon16.png", ":/images/icon32.png"},
        {
        //  name        kind           tab  left  top   width  height shown   text or caption                            font              colours                          spoken as
            {"identite", TextBox,       14,  120,  120, 3135,  405,  shown,  "Bonjour, quel est ton nom ?",             times(12),        toolkit::on(darkBlue, lightGrey), "Question"},
            {"Joueur",   TextBox,       15, 3360,  120, 2895,  405,  shown,  noText,                                    times(12),        toolkit::on(darkRed, lightGrey),  "Nom du joueur"},
            {"Envoi",    CommandButton, 16, 6360,  120, 1335,  375,  shown,  "Validation",                              times(12),        toolkit::background(red)},
  multiLine({"Accueil",  TextBox,       17,  120, 2400, 10935, 1095, hidden, noText,                                    times(12),        toolkit::on(navy, lightGrey),     "Règles du jeu"}),
            {"Compteur", TextBox,       18, 9720, 1320, 1215,  975,  shown,  noText,                                    arialBlack(27.75), toolkit::on(red, paleYellow),    "Nombre d'allumettes restantes"},
            {"Label1",   Label,         19, 8160, 1920, 1455,  375,  shown,  "TOTAL >",                                 times(14.25),     {navy, std::nullopt}},
            {"Picture1", PictureBox,    20,  120, 4920, 1935,  1695, hidden, ":/images/heap.png",                        noFont,           toolkit::systemColours,          "Tas d'allumettes"},
            {"Picture2", PictureBox,    21, 8160, 4920, 2895,  1935, hidden, ":/images/matchbox.png",                      noFont,           toolkit::systemColours,        "Boîte d'allumettes"},
            {"Choix",    TextBox,       22,  120, 3720, 8535,  495,  hidden, noText,                                    times(12),        toolkit::on(red, lightGrey),      "Consigne"},
            {"toi",      CommandButton, 23,  240, 4320,  735,  495,  hidden, "TOI",                                     times(14.25),     toolkit::systemColours},
            {"PC",       CommandButton, 24, 1920, 4320, 1455,  495,  hidden, "L'ordinateur",                            times(12),        toolkit::systemColours},
            {"nbj",      TextBox,       25, 8760, 3720,  735,  495,  hidden, noText,                                    times(14.25),     toolkit::systemColours,           "Nombre d'allumettes à enlever"},
            {"Entree",   CommandButton, 26, 9600, 3600, 1455,  975,  hidden, "Clique ici pour confirmer ton nombre !",  times(9.75),      toolkit::background(black)},
            {"Reste",    TextBox,       27, 2400, 6120, 5175,  495,  hidden, noText,                                    times(14.25),     toolkit::on(purple, lightGrey),   "Allumettes sur la table"},
            {"ou",       Label,         28, 1080, 4440,  615,  375,  hidden, "OU",                                      times(14.25),     toolkit::systemColours},
            {"jeuordi",  TextBox,       29, 3480, 4320, 6015,  495,  hidden, noText,                                    times(12),        toolkit::on(red, lightGrey),      "Dernier coup"},
  multiLine({"Victoire", TextBox,       30, 2160, 4920, 5895,  1095, hidden, noText,                                    times(20.25),     toolkit::on(yellow, black),       "Résultat de la partie"}),
            {"Encore",   CommandButton, 31, 9480,  120, 1575,  375,  hidden, "Suite ou FIN",                            times(12),        toolkit::systemColours},

        //        name    tab  left   top  width  orientation of the drawing
            match("Al1",    0,  360,  600, 1575, Rotated180),
            match("Al2",    1, 1200, 1200, 1575, AsDrawn),
            match("Al3",    2, 2040,  600, 1575, AsDrawn),
            match("Al4",    3, 2880, 1200, 1575, Flipped),
            match("Al5",    4, 3720,  600, 1575, Mirrored),
            match("Al6",    5, 4560, 1200, 1575, Rotated180),
            match("Al7",    6, 5400,  600, 1695, Flipped),
            match("Al8",    7, 6240, 1200, 1575, AsDrawn),
            match("Al9",    8, 7200,  600, 1575, AsDrawn),
            match("Al10",   9, 7920, 1200, 1575, Mirrored),
            match("Al11",  10, 8880,  600, 1575, Flipped),
            match("Al12",  11, 2160, 1800, 1575, Mirrored),
            match("Al13",  12, 3960, 1800, 1575, Rotated180),
            match("Al14",  13, 5760, 1800, 1575, AsDrawn),
        }};
    // clang-format on
    return design;
}

}  // namespace main_window
