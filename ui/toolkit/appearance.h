// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Fonts, colours and pictures of the controls.

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <string>
#include <vector>

#include "toolkit/design.h"

class QWidget;

namespace toolkit {

// Stand-ins for the Windows faces, used only where the real family is missing.
void registerFontSubstitutes();

// The design's font, asked for by the face that draws it (installed, or standing in for it), then by
// the design's own family.
QFont fontFor(const Font& font);

// A button's background colour becomes its face colour; its caption keeps the system's colour unless
// that would not read on the face, and then turns white.
void applyColours(QWidget& widget, Kind kind, const Colours& colours);
// Shades of a flat button face, for the mouse over it and a press: the face mixed by amount (0 to 1)
// towards white or black, whichever keeps the caption as readable; and the face's edge.
QColor faceShade(const QColor& face, const QColor& caption, double amount);
QColor faceEdge(const QColor& face);
void paintBackground(QWidget& widget, Rgb colour);

// The picture of a resource path in one of its four orientations, for a screen of that device pixel
// ratio: where the resource has variants drawn at 2x or 3x (Qt's name@2x.png), the one that matches,
// which then covers the same logical pixels as the 1x picture. Shared by every box that shows it: the
// fourteen matches are four pictures. It stays decoded while a box holds it; releaseUnusedPictures()
// lets go of those that no box holds any more, so a closed window leaves no picture behind.
QImage orientedPicture(const std::string& resource, Orientation orientation, qreal ratio = 1);
void releaseUnusedPictures();

QIcon iconFrom(const std::vector<std::string>& files);

}  // namespace toolkit
