// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A window described as data: one row per control, in the units of a form designer (twips).

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace toolkit {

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

    // The row of the named control; code that needs a designed place or text reads it here.
    const ControlDesign& control(const std::string& controlName) const {
        for (const auto& row : controls)
            if (row.name == controlName) return row;
        throw std::logic_error("no control named " + controlName + " in " + name);
    }
};

}  // namespace toolkit
