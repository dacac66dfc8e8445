// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Fonts, colours and pictures of the controls.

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

QFont fontFor(const Font& font);

void applyColours(QWidget& widget, Kind kind, const Colours& colours);
void paintBackground(QWidget& widget, Rgb colour);

// The picture of a resource path in one of its four orientations; decoded once per path.
QImage orientedPicture(const std::string& resource, Orientation orientation);

QIcon iconFrom(const std::vector<std::string>& files);

}  // namespace toolkit
