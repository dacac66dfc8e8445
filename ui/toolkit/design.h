// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A window described as data: one row per control, in the units of a form designer (twips).

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace toolkit {

class TextBox;
class CommandButton;
class Label;
class PictureBox;

// 1440 twips to the inch, 96 pixels to the inch.
inline constexpr int twipsPerPixel = 15;
constexpr int pixels(int twips) {
    return twips / twipsPerPixel;
}

enum class Kind { TextBox, CommandButton, Label, PictureBox };

struct Rgb {
    int r, g, b;
};

// A bold face; size in points, as a form designer gives it.
struct Font {
    std::string family;
    double points = 0;
    int weight = 700;
};

// Unset colours keep the system colours of the control's kind.
struct Colours {
    std::optional<Rgb> text;
    std::optional<Rgb> background;
};
inline Colours on(Rgb text, Rgb background) {
    return {text, background};
}
inline Colours background(Rgb colour) {
    return {std::nullopt, colour};
}
inline const Colours systemColours{};

// How a picture box shows its drawing.
enum class Orientation { AsDrawn, Mirrored, Rotated180, Flipped };

struct ControlDesign {
    std::string name;
    Kind kind;
    int tabIndex;
    int left, top, width, height;  // twips
    bool visible;
    std::string text;  // text, caption, or the picture's resource path
    Font font;
    Colours colours;
    // What a screen reader calls a text box or a picture; buttons and labels are read by their captions,
    // which a name would hide, so they have none.
    std::string accessibleName{};
    bool multiLine = false;
    Orientation orientation = Orientation::AsDrawn;
};

struct FormDesign {
    std::string name;
    std::string caption;
    int left, top, width, height;  // the client area, twips from the screen's top-left corner
    std::optional<Rgb> background;
    std::vector<std::string> iconFiles;  // one file per size
    std::vector<ControlDesign> controls;
};

// A control of one window, reached through its row: `Row` is the window's enum of its control names, in
// the order of its design's rows, and `T` the control's kind (TextBox...). A name missing from the
// design, a control of another window or a control taken for another kind does not compile.
template <class Row, class T>
struct Handle {
    Row row;
    constexpr std::size_t index() const { return static_cast<std::size_t>(row); }
};

// A design whose rows are numbered by `Row`.
template <class Row>
struct DesignOf : FormDesign {
    // The row of a control; code that needs a designed place or text reads it here.
    template <class T>
    const ControlDesign& control(Handle<Row, T> handle) const {
        return controls.at(handle.index());
    }
};

}  // namespace toolkit
