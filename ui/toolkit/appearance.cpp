// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/appearance.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QImageReader>
#include <QPalette>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <map>

namespace toolkit {

namespace {

QColor colourOf(Rgb rgb) {
    return QColor(rgb.r, rgb.g, rgb.b);
}

// x to the power 2.4, for x in (0, 1]: x squared times the fifth root of x squared, the root by Newton's
// method from above. libm's pow would map some 0.3 MiB of its code and tables at start (bench/run), for
// three colours, before the first game needs it.
double power2point4(double x) {
    const double square = x * x;
    double root = 1;
    for (;;) {
        const double fourth = root * root * root * root;
        const double next = root - (fourth * root - square) / (5 * fourth);
        if (!(next < root)) break;
        root = next;
    }
    return square * root;
}

// Relative luminance and contrast ratio as WCAG 2 defines them.
double luminance(const QColor& colour) {
    auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : power2point4((c + 0.055) / 1.055); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The system's caption colour where it reads on the face (4.5:1, the WCAG level for text), else white.
QColor captionColourOn(const QColor& face, const QColor& systemCaption) {
    return contrast(systemCaption, face) >= 4.5 ? systemCaption : QColor(Qt::white);
}

QColor mixed(const QColor& from, const QColor& to, double amount) {
    auto mix = [amount](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * amount)); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()));
}

// Black has no darker shade.
bool tooDarkToDarken(const QColor& colour) {
    return luminance(colour) < 0.03;
}

}  // namespace

void registerFontSubstitutes() {
    QFont::insertSubstitutions("Times New Roman", {"Liberation Serif", "Tinos", "DejaVu Serif"});
    QFont::insertSubstitutions("Arial Black", {"Lato Black", "Lato", "DejaVu Sans"});
    QFont::insertSubstitutions("Script MT Bold", {"Kaushan Script", "Dancing Script", "DejaVu Serif"});
}

namespace {

// The face that draws a design's family: the family itself where it is installed, else the first of its
// substitutes that is, as Qt would choose.
QString installedFace(const QString& family) {
    static std::map<QString, QString> faces;
    const auto found = faces.find(family);
    if (found != faces.end()) return found->second;
    const QStringList installed = QFontDatabase::families();
    QString face = family;
    for (const QString& candidate : QStringList{family} + QFont::substitutes(family)) {
        if (installed.contains(candidate, Qt::CaseInsensitive)) {
            face = candidate;
            break;
        }
    }
    return faces.emplace(family, face).first->second;
}

}  // namespace

QFont fontFor(const Font& font) {
    const QString family = QString::fromStdString(font.family);
    const QString face = installedFace(family);
    QFont qfont;
    // Asked for by the installed face first: a family that is not installed goes through fontconfig's
    // sort of every font before Qt tries its substitutes, a millisecond of the start for each face. The
    // design's family stays behind it, with its substitutes.
    qfont.setFamilies(face == family ? QStringList{family} : QStringList{face, family});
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
                const QColor face = colourOf(*colours.background);
                palette.setColor(QPalette::Button, face);
                palette.setColor(QPalette::ButtonText,
                                 captionColourOn(face, palette.color(QPalette::ButtonText)));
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

QColor faceShade(const QColor& face, const QColor& caption, double amount) {
    // Away from the caption, so that it reads at least as well as on the face itself.
    const bool lighten = luminance(caption) < luminance(face) || tooDarkToDarken(face);
    return mixed(face, lighten ? QColor(Qt::white) : QColor(Qt::black), amount);
}

QColor faceEdge(const QColor& face) {
    return mixed(face, tooDarkToDarken(face) ? QColor(Qt::white) : QColor(Qt::black), 0.5);
}

void paintBackground(QWidget& widget, Rgb colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colourOf(colour));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

namespace {

// By the file's suffix alone: guessing the format from the content would first load every image format
// plugin, a few milliseconds of start-up. A picture drawn at 2x or 3x is marked so.
QImage decoded(const QString& path, int ratio = 1) {
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    QImage picture = reader.read();
    picture.setDevicePixelRatio(ratio);
    return picture;
}

// The pictures that picture boxes show, one per file and orientation.
std::map<std::pair<std::string, Orientation>, QImage>& sharedPictures() {
    static std::map<std::pair<std::string, Orientation>, QImage> pictures;
    return pictures;
}

// The variant drawn for that ratio, name@2x.png or name@3x.png, where there is one; else the picture.
std::string variantFor(const std::string& resource, qreal ratio, int& variantRatio) {
    const QString path = QString::fromStdString(resource);
    variantRatio = ratio <= 1 ? 1 : ratio <= 2 ? 2 : 3;
    for (; variantRatio > 1; --variantRatio) {
        const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
        const QString variant = path.left(dot) + QStringLiteral("@%1x").arg(variantRatio) + path.mid(dot);
        if (QFileInfo::exists(variant)) return variant.toStdString();
    }
    return resource;
}

QImage sharedPicture(const std::string& path, int ratio, Orientation orientation) {
    auto& pictures = sharedPictures();
    const auto found = pictures.find({path, orientation});
    if (found != pictures.end()) return found->second;
    QImage picture;
    if (orientation == Orientation::AsDrawn) {
        picture = decoded(QString::fromStdString(path), ratio);
    } else {
        const QImage drawn = sharedPicture(path, ratio, Orientation::AsDrawn);
        picture = orientation == Orientation::Mirrored     ? drawn.mirrored(true, false)
                  : orientation == Orientation::Rotated180 ? drawn.mirrored(true, true)
                                                           : drawn.mirrored(false, true);
    }
    return pictures.emplace(std::pair{path, orientation}, picture).first->second;
}

}  // namespace

QImage orientedPicture(const std::string& resource, Orientation orientation, qreal ratio) {
    int variantRatio = 1;
    const std::string path = variantFor(resource, ratio, variantRatio);
    return sharedPicture(path, variantRatio, orientation);
}

void releaseUnusedPictures() {
    // A copy that only this cache holds is shown by no picture box.
    std::erase_if(sharedPictures(), [](const auto& entry) { return entry.second.isDetached(); });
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
