#pragma once

// Fonts, colours and pictures of the controls.

#include <QFont>
#include <QIcon>
#include <QImage>
#include <string>
#include <vector>

#include "design.h"

class QWidget;

namespace tk {

// Stand-ins for the Windows faces, used only where the real family is missing.
void registerFontSubstitutes();

QFont fontFor(const Font& font);

void applyColours(QWidget& widget, Kind kind, const Colours& colours);
void paintBackground(QWidget& widget, Rgb colour);

// The picture of a resource path in one of its four orientations; decoded once per path.
QImage orientedPicture(const std::string& resource, Orientation orientation);

QIcon iconFrom(const std::vector<std::string>& files);

}  // namespace tk
