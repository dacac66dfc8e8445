#include "rejouer_design.h"

namespace fenetre {

namespace {

using tk::Kind::CommandButton;
using tk::Kind::Label;
using tk::Kind::TextBox;

constexpr bool shown = true;

constexpr tk::Rgb pink{255, 192, 192}, blue{0, 0, 255}, red{255, 0, 0}, darkBlue{0, 0, 192};

tk::Font arialBlack(double points) { return {"Arial Black", points, 900}; }
tk::Font script(double points) { return {"Script MT Bold", points, 700}; }
tk::Font times(double points) { return {"Times New Roman", points, 700}; }

}  // namespace

const tk::FormDesign& rejouerDesign() {
    // clang-format off
    static const tk::FormDesign design{
        "Rejouer", "     Rejouer une partie ",
        2550, 5355, 3885, 2730,  // client area: left, top, width, height
        pink,
        {":/images/fleche16.png", ":/images/fleche32.png"},
        {
        //  name      kind           tab  left  top   width height shown  text or caption       font               colours
            {"oui",    CommandButton,  0,  720, 1440,  855,  615, shown, "OUI",                 arialBlack(14.25), tk::systemColours},
            {"non",    CommandButton,  1, 2160, 1440,  855,  615, shown, "NON",                 arialBlack(14.25), tk::background(blue)},
            {"Label1", Label,          2,  120, 2160, 3735,  495, shown, "Jeu des allumettes",  script(18),        tk::on(red, pink)},
            {"nj",     TextBox,        3,    0,  120, 3855,  495, shown, "",                    times(15.75),      tk::on(darkBlue, pink)},
            {"Label2", Label,          4,    0,  720, 3855,  615, shown, "Veux-tu rejouer ?",   script(24),        tk::on(darkBlue, pink)},
        }};
    // clang-format on
    return design;
}

}  // namespace fenetre
