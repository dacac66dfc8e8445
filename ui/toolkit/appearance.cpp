// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/appearance.h"

#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QPalette>
#include <QPixmap>
#include <QWidget>
#include <cmath>
#include <map>

namespace toolkit {

namespace {

QColor colourOf(Rgb rgb) {
    return QColor(rgb.r, rgb.g, rgb.b);
}

// Black or white, whichever stands out more on the face (relative luminance).
QColor captionColourOn(const QColor& face) {
    const double luminance = 0.2126 * face.redF() + 0.7152 * face.greenF() + 0.0722 * face.blueF();
    return luminance > 0.35 ? Qt::black : Qt::white;
}

}  // namespace

void registerFontSubstitutes() {
    QFont::insertSubstitutions("Times New Roman", {"Liberation Serif", "Tinos", "DejaVu Serif"});
    QFont::insertSubstitutions("Arial Black", {"Lato Black", "Lato", "DejaVu Sans"});
    QFont::insertSubstitutions("Script MT Bold", {"Kaushan Script", "Dancing Script", "DejaVu Serif"});
}

QFont fontFor(const Font& font) {
    QFont qfont(QString::fromStdString(font.family));
    // Points at 96 dpi, as whole pixels: 12 pt is 16 pixels.
    qfont.setPixelSize(static_cast<int>(std::lround(font.points * 96.0 / 72.0)));
    qfont.setWeight(static_cast<QFont::Weight>(font.weight));
    qfont.setItalic(false);
    qfont.setUnderline(false);
    qfont.setStrikeOut(false);
    return qfont;
}

void applyColours(QWidget& widget, Kind kind, const Colours& colours) {
    if (!colours.text && !colours.background) return;
    QPalette palette = widget.palette();
    switch (kind) {
        case Kind::TextBox:
            if (colours.text) palette.setColor(QPalette::Text, colourOf(*colours.text));
            if (colours.background) palette.setColor(QPalette::Base, colourOf(*colours.background));
            break;
        case Kind::CommandButton:
            if (colours.background) {
                palette.setColor(QPalette::Button, colourOf(*colours.background));
                palette.setColor(QPalette::ButtonText, captionColourOn(colourOf(*colours.background)));
            }
            break;
        case Kind::Label:
        case Kind::PictureBox:
            if (colours.text) palette.setColor(QPalette::WindowText, colourOf(*colours.text));
            if (colours.background) {
                palette.setColor(QPalette::Window, colourOf(*colours.background));
                widget.setAutoFillBackground(true);
            }
            break;
    }
    widget.setPalette(palette);
}

void paintBackground(QWidget& widget, Rgb colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colourOf(colour));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

namespace {

// Decoded once per path, by the file's suffix alone: guessing the format from the content would first
// load every image format plugin, a few milliseconds of start-up.
const QImage& decoded(const QString& path) {
    static QHash<QString, QImage> pictures;
    auto found = pictures.find(path);
    if (found == pictures.end()) {
        QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
        reader.setAutoDetectImageFormat(false);
        found = pictures.insert(path, reader.read());
    }
    return *found;
}

}  // namespace

QImage orientedPicture(const std::string& resource, Orientation orientation) {
    // The path is a named object, not a temporary: g++ 14 would take the reference for a dangling one.
    const QString path = QString::fromStdString(resource);
    const QImage& picture = decoded(path);
    switch (orientation) {
        case Orientation::AsDrawn:
            return picture;
        case Orientation::Mirrored:
            return picture.mirrored(true, false);
        case Orientation::Rotated180:
            return picture.mirrored(true, true);
        case Orientation::Flipped:
            return picture.mirrored(false, true);
    }
    return picture;
}

// One icon per set of files, shared by every window made with it: each new icon would have new keys in
// Qt's pixmap cache, where the X11 platform puts the icon's sizes for every window it shows, so a run of
// games would pile up a few kilobytes a window in that cache.
QIcon iconFrom(const std::vector<std::string>& files) {
    static std::map<std::vector<std::string>, QIcon> icons;
    auto found = icons.find(files);
    if (found != icons.end()) return found->second;
    QIcon icon;
    for (const auto& file : files) icon.addPixmap(QPixmap::fromImage(decoded(QString::fromStdString(file))));
    return icons.emplace(files, icon).first->second;
}

}  // namespace toolkit
