// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws every picture of the game and writes them as PNG files, and the launcher's icon as SVG too.
// Usage: draw_assets [folder]   (default: the repository's assets/images)

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRadialGradient>
#include <QRect>
#include <QSize>
#include <QString>
#include <QSvgGenerator>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <numbers>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// ---------------------------------------------------------------- colours

const QColor white{255, 255, 255};
const QColor woodLight{253, 243, 204};
const QColor wood{241, 221, 152};
const QColor woodDark{214, 185, 110};
const QColor woodGrain{226, 200, 128};
const QColor woodOutline{92, 60, 24};
const QColor crimsonLight{236, 62, 88};
const QColor crimson{192, 18, 50};
const QColor crimsonDark{118, 6, 28};
const QColor headOutline{70, 0, 16};

// The sixteen colours of the Windows palette, with the letter that stands for each in the pixel maps.
// '.' is a transparent pixel.
struct PaletteColour {
    char key;
    QRgb rgb;
};
// clang-format off
constexpr std::array<PaletteColour, 16> windowsPalette{{
    {'k', qRgb(0, 0, 0)},       {'m', qRgb(128, 0, 0)},     {'g', qRgb(0, 128, 0)},
    {'o', qRgb(128, 128, 0)},   {'n', qRgb(0, 0, 128)},     {'p', qRgb(128, 0, 128)},
    {'t', qRgb(0, 128, 128)},   {'s', qRgb(192, 192, 192)}, {'d', qRgb(128, 128, 128)},
    {'R', qRgb(255, 0, 0)},     {'L', qRgb(0, 255, 0)},     {'Y', qRgb(255, 255, 0)},
    {'B', qRgb(0, 0, 255)},     {'F', qRgb(255, 0, 255)},   {'A', qRgb(0, 255, 255)},
    {'W', qRgb(255, 255, 255)},
}};
// clang-format on
constexpr int transparentIndex = 16;

// A fixed-seed generator, so every redraw gives the same heap and the same drawer.
class Dice {
  public:
    explicit Dice(std::uint32_t seed) : state_(seed) {}
    double between(double low, double high) {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return low + (high - low) * (state_ / 4294967296.0);
    }

  private:
    std::uint32_t state_;
};

QImage whitePage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(white);
    return image;
}

// ---------------------------------------------------------------- the match

struct MatchShape {
    double length;     // from the stick's end to the tip of the head
    double thickness;  // of the stick
    double headLength;
    double headHeight;
    double headDrop;  // how far the head's middle hangs below the stick's axis
    double pen;       // outline width
};

// The head: blunt where it grips the stick, swelling into a rounded end that hangs below the axis.
// The stick's axis is y = 0; the head's top stays about level with the stick's top edge and its lower
// half bulges below the stick.
QPainterPath headPath(const MatchShape& m) {
    const double x0 = m.length - m.headLength;
    const double top = m.headDrop - m.headHeight / 2;
    const double bottom = m.headDrop + m.headHeight / 2;
    const double grip = m.thickness / 2 + m.pen / 2;  // the head closes over the stick's outline
    auto at = [&](double u, double y) { return QPointF(x0 + u * m.headLength, y); };

    QPainterPath path(at(0, -grip));
    path.cubicTo(at(0.18, -grip - 0.3), at(0.34, top), at(0.58, top));
    path.cubicTo(at(0.86, top), at(1, top + 0.28 * m.headHeight), at(1, m.headDrop + 0.04 * m.headHeight));
    path.cubicTo(at(1, bottom - 0.2 * m.headHeight), at(0.82, bottom), at(0.54, bottom));
    path.cubicTo(at(0.28, bottom), at(0.1, grip + 0.45 * (bottom - grip)), at(0, grip));
    path.quadTo(at(-0.05, 0), at(0, -grip));
    path.closeSubpath();
    return path;
}

void paintStick(QPainter& p, const MatchShape& m) {
    const double t = m.thickness;
    const QRectF stick(0, -t / 2, m.length - m.headLength * 0.7, t);

    QLinearGradient shade(0, -t / 2, 0, t / 2);
    shade.setColorAt(0.0, woodLight);
    shade.setColorAt(0.45, wood);
    shade.setColorAt(1.0, woodDark);
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawRect(stick);

    if (t >= 8) {
        // The grain: a few long stripes, lighter than the wood.
        p.save();
        p.setClipRect(stick);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(woodLight.lighter(103), 1.0));
        p.drawLine(QPointF(1, -t * 0.2), QPointF(stick.right(), -t * 0.2));
        p.drawLine(QPointF(8, t * 0.1), QPointF(stick.right(), t * 0.1));
        p.setPen(QPen(QColor(250, 236, 185), 1.0));
        p.drawLine(QPointF(3, t * 0.3), QPointF(stick.right() - 20, t * 0.3));
        p.setPen(QPen(woodGrain, 0.8));
        p.drawLine(QPointF(22, t * 0.02), QPointF(stick.right() - 6, t * 0.02));
        p.restore();
    } else {
        p.setPen(QPen(woodLight, t * 0.22, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(1, -t * 0.15), QPointF(stick.right(), -t * 0.15));
    }
    p.setPen(QPen(woodOutline, m.pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(stick);
}

void paintHead(QPainter& p, const MatchShape& m) {
    const QPainterPath head = headPath(m);
    const double x0 = m.length - m.headLength;
    QRadialGradient glow(QPointF(x0 + 0.66 * m.headLength, m.headDrop - 0.3 * m.headHeight),
                         0.8 * m.headLength);
    glow.setColorAt(0.0, crimsonLight);
    glow.setColorAt(0.45, crimson);
    glow.setColorAt(1.0, crimsonDark);
    p.setBrush(glow);
    p.setPen(QPen(headOutline, m.pen));
    p.drawPath(head);

    // The shine, up on the rounded end, kept clear of the outline.
    p.setPen(Qt::NoPen);
    const QPointF shine(x0 + 0.74 * m.headLength, m.headDrop - 0.34 * m.headHeight);
    const double rx = std::max(0.9, 0.085 * m.headLength);
    const double ry = std::max(0.7, 0.075 * m.headHeight);
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawEllipse(shine, rx * 1.7, ry * 1.7);
    p.setBrush(white);
    p.drawEllipse(shine, rx, ry);
}

enum class Part { Stick, Head, Whole };

// One match, lying along +x from the origin (the stick's bare end, on its axis) to the tip of its head.
void paintMatch(QPainter& p, const MatchShape& m, Part part = Part::Whole) {
    if (part != Part::Head) paintStick(p, m);
    if (part != Part::Stick) paintHead(p, m);
}

// Each picture is drawn in its 1x pixel units, on a page `scale` times as many pixels wide and high, for
// screens with that many device pixels to a pixel.
QImage drawMatch(int scale) {
    QImage image = whitePage(107 * scale, 31 * scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    // Stick from column 6, 12 pixels thick around row 12.5; the head ends at column 99 and hangs
    // 2.5 pixels below the axis, rows 6 to 24.
    p.translate(6.5, 12.5);
    paintMatch(p, {92.5, 12, 26, 18, 2.5, 1.0});
    p.end();
    return image.convertToFormat(QImage::Format_RGB888);
}

// ---------------------------------------------------------------- the heap

QImage drawHeap(int scale) {
    QImage image = whitePage(126 * scale, 114 * scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);

    struct Lying {
        QPointF grip;  // where the head holds the stick
        double slope;  // degrees above the horizontal, from the head towards the bare end
        double length;
    };
    std::vector<Lying> heap;
    Dice dice(20240611);
    constexpr int count = 20;
    for (int i = 0; i < count; ++i) {
        const double slope = 18 + 54.0 * i / (count - 1) + dice.between(-6, 6);
        // Heads scattered over a patch at the lower left.
        const double a = dice.between(0, 2 * std::numbers::pi), r = std::sqrt(dice.between(0, 1));
        const QPointF grip(34 + 20 * r * std::cos(a), 87 + 13 * r * std::sin(a));
        const double rad = slope * std::numbers::pi / 180;
        const QPointF along(std::cos(rad), -std::sin(rad));
        double length = dice.between(64, 90);
        // Keep the bare end inside the picture.
        length = std::min(length, (121 - grip.x()) / along.x());
        length = std::min(length, (grip.y() - 5) / -along.y());
        heap.push_back({grip, slope, length});
    }
    // Front to back is bottom to top: the lowest heads lie on top of the others.
    std::sort(heap.begin(), heap.end(),
              [](const Lying& a, const Lying& b) { return a.grip.y() < b.grip.y(); });

    // The heads go on last: in a heap poured out of a box, the red ends all show.
    for (const Part part : {Part::Stick, Part::Head}) {
        for (const auto& m : heap) {
            const double rad = m.slope * std::numbers::pi / 180;
            const QPointF bareEnd = m.grip + m.length * QPointF(std::cos(rad), -std::sin(rad));
            p.save();
            p.translate(bareEnd);
            p.rotate(180 - m.slope);
            p.scale(1, -1);  // keeps the shine on the upper side of each head
            paintMatch(p, {m.length + 11, 5, 12, 8.5, 0.6, 1.0}, part);
            p.restore();
        }
    }
    p.end();
    return image.convertToFormat(QImage::Format_RGB888);
}

// ---------------------------------------------------------------- the matchbox

// Oblique view from above and in front: x runs along the box, d goes back into the picture, z goes up.
QPointF boxPoint(double x, double d, double z) {
    constexpr double baseY = 103;  // the bottom front edge
    return {x + d * 24.0 / 46, baseY - z - d * 50.0 / 46};
}

QPolygonF boxFace(std::initializer_list<std::array<double, 3>> corners) {
    QPolygonF face;
    for (const auto& c : corners) face << boxPoint(c[0], c[1], c[2]);
    return face;
}

QImage drawMatchbox(int scale) {
    QImage image = whitePage(193 * scale, 124 * scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);

    // Sleeve: x 70..160, d 0..46, z 0..30.  Drawer: x 8..100, d 2..44, z 1..28, pulled out to the left.
    constexpr double sx0 = 70, sx1 = 160, sd = 46, sh = 30;
    constexpr double dx0 = 8, dx1 = 100, dd0 = 2, dd1 = 44, dz0 = 1, dz1 = 28;
    const QColor card{212, 168, 104};
    const QColor cardLight{234, 200, 142};
    const QColor cardDark{150, 106, 58};
    const QColor inside{96, 64, 34};
    const QColor edge{58, 20, 12};

    // A soft shadow on the table, towards the lower left.
    p.setPen(Qt::NoPen);
    for (int i = 3; i >= 1; --i) {
        p.setBrush(QColor(0, 0, 0, 18));
        QPolygonF shadow = boxFace({{dx0, dd0, 0}, {sx1, 0, 0}, {sx1, sd, 0}, {dx0, dd1, 0}});
        p.drawPolygon(shadow.translated(-1.5 * i, 1.2 * i));
    }

    // Drawer: the dark inside first, then the matches in it, then its walls.
    const QPolygonF opening = boxFace({{dx0, dd0, dz1}, {dx1, dd0, dz1}, {dx1, dd1, dz1}, {dx0, dd1, dz1}});
    p.setBrush(inside);
    p.drawPolygon(opening);

    p.save();
    QPainterPath well;
    well.addPolygon(boxFace(
        {{dx0 + 1.5, dd0 + 1, dz1}, {dx1, dd0 + 1, dz1}, {dx1, dd1 - 1, dz1}, {dx0 + 1.5, dd1 - 1, dz1}}));
    p.setClipPath(well);
    Dice dice(7);
    // Two layers, back rows first, so nearer heads cover farther ones.
    for (int layer = 0; layer < 2; ++layer) {
        const double z = dz1 - 4.5 + 2.5 * layer;
        for (double d = dd1 - 2.5 - 2.0 * layer; d > dd0 - 1; d -= 4.3) {
            const double tip = dx0 + 2.5 + dice.between(0, 3.5);
            const QPointF left = boxPoint(tip, d, z);
            p.save();
            p.translate(left.x() + 90, left.y());
            p.scale(-1, 1);
            p.rotate(dice.between(-1.5, 1.5));
            paintMatch(p, {90, 4.4, 9.5, 7.0, 0.4, 0.8});
            p.restore();
        }
    }
    p.restore();

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(cardLight, 2.2));
    p.drawLine(boxPoint(dx0 + 0.8, dd0, dz1), boxPoint(dx0 + 0.8, dd1, dz1));
    p.drawLine(boxPoint(dx0, dd1 - 0.6, dz1), boxPoint(dx1, dd1 - 0.6, dz1));
    p.setPen(QPen(cardDark, 0.8));
    p.drawPolygon(opening);

    // The drawer's front wall.
    const QPolygonF front = boxFace({{dx0, dd0, dz0}, {sx0, dd0, dz0}, {sx0, dd0, dz1}, {dx0, dd0, dz1}});
    QLinearGradient frontShade(front[3], front[0]);
    frontShade.setColorAt(0, cardLight);
    frontShade.setColorAt(0.25, card);
    frontShade.setColorAt(1, card.darker(118));
    p.setBrush(frontShade);
    p.setPen(QPen(cardDark.darker(130), 1.0));
    p.drawPolygon(front);
    p.setPen(QPen(cardLight.lighter(106), 1.0));
    p.drawLine(boxPoint(dx0 + 1, dd0, dz1 - 1.2), boxPoint(sx0, dd0, dz1 - 1.2));

    // The sleeve's long side, dark red-brown with a rough strip to strike on.
    const QPolygonF side = boxFace({{sx0, 0, 0}, {sx1, 0, 0}, {sx1, 0, sh}, {sx0, 0, sh}});
    QLinearGradient sideShade(side[3], side[0]);
    sideShade.setColorAt(0, QColor(128, 46, 34));
    sideShade.setColorAt(1, QColor(86, 30, 22));
    p.setBrush(sideShade);
    p.setPen(Qt::NoPen);
    p.drawPolygon(side);
    for (int i = 0; i < 420; ++i) {
        const QPointF grain = boxPoint(dice.between(sx0 + 4, sx1 - 4), 0, dice.between(7, sh - 7));
        p.setPen(QPen(dice.between(0, 1) < 0.5 ? QColor(60, 22, 16) : QColor(140, 70, 52), 0.9));
        p.drawPoint(grain);
    }

    // The open right end, showing the dark inside of the sleeve.
    const QPolygonF end = boxFace({{sx1, 0, 0}, {sx1, sd, 0}, {sx1, sd, sh}, {sx1, 0, sh}});
    p.setBrush(QColor(150, 40, 34));
    p.setPen(Qt::NoPen);
    p.drawPolygon(end);
    p.setBrush(QColor(44, 16, 12));
    p.drawPolygon(
        boxFace({{sx1, 1.8, 1.6}, {sx1, sd - 1.8, 1.6}, {sx1, sd - 1.8, sh - 1.6}, {sx1, 1.8, sh - 1.6}}));

    // The top: red, with a white border and a small flame in the middle.
    const QPolygonF top = boxFace({{sx0, 0, sh}, {sx1, 0, sh}, {sx1, sd, sh}, {sx0, sd, sh}});
    QLinearGradient topShade(boxPoint(sx0, sd, sh), boxPoint(sx1, 0, sh));
    topShade.setColorAt(0, QColor(232, 40, 36));
    topShade.setColorAt(1, QColor(196, 20, 22));
    p.setBrush(topShade);
    p.drawPolygon(top);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(white, 2.6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPolygon(
        boxFace({{sx0 + 5, 5, sh}, {sx1 - 5, 5, sh}, {sx1 - 5, sd - 5, sh}, {sx0 + 5, sd - 5, sh}}));
    p.setPen(QPen(white, 0.9));
    p.drawPolygon(
        boxFace({{sx0 + 9, 9.5, sh}, {sx1 - 9, 9.5, sh}, {sx1 - 9, sd - 9.5, sh}, {sx0 + 9, sd - 9.5, sh}}));

    const QPointF mid = boxPoint((sx0 + sx1) / 2, sd / 2, sh) + QPointF(0, 1);
    auto flame = [&mid](double scale) {
        auto at = [&](double x, double y) { return mid + scale * QPointF(x, y); };
        QPainterPath path(at(0, 7));
        path.cubicTo(at(-7, 7), at(-7.5, 0), at(-3, -4));
        path.cubicTo(at(-1, -6), at(-1.5, -9), at(1, -12));
        path.cubicTo(at(2, -7), at(7, -4), at(6, 2));
        path.cubicTo(at(5.5, 5.5), at(3, 7), at(0, 7));
        return path;
    };
    p.setPen(QPen(white, 1.1));
    p.setBrush(QColor(255, 150, 20));
    p.drawPath(flame(1.0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 232, 60));
    p.drawPath(flame(0.55).translated(0, 2.8));

    // Edges, to hold the box together.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(edge, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(top);
    p.drawPolygon(side);
    p.drawPolygon(end);
    p.end();
    return image.convertToFormat(QImage::Format_RGB888);
}

// ---------------------------------------------------------------- pixel icons

// 32 x 32 and 16 x 16 icons are laid out pixel by pixel: one letter per pixel, see windowsPalette.
using PixelMap = std::vector<std::string_view>;

// clang-format off
const PixelMap icon32{
    ".........d...s..................",
    "..........s.d..d................",
    "........s..R..s.................",
    "..........Rd....................",
    "..........RYR...................",
    ".........RdYR...................",
    ".........RRYY...................",
    "........RRYYYR..................",
    ".......RRYYYFR..................",
    ".......RYYYYYR..................",
    "......RYYYYRYYR.................",
    "......FRYYWYYRR.................",
    ".....RRYYWWYYYR.................",
    ".....RYYWWWWYYFR................",
    ".....FRYWWWWWYRR................",
    ".....RYkkkkkYYYR................",
    ".....kkRRRRRkkRR................",
    ".....kRRRRRWWkk.................",
    ".....kRRRRRRWRkk................",
    ".....kRRRRRRRRRk................",
    ".....kmmRRRRRRRk................",
    ".....kkmmmRRRRRk................",
    "......kkmmmmRRRkkk..............",
    ".......kkmmmmmkkYYkk............",
    ".........kkkkkooYYYYkk..........",
    "..............kkooYYYYkk........",
    "................kkooYYYYkk......",
    "..................kkooYYYYkk....",
    "....................kkooYYYYkk..",
    "......................kkooYYYYkk",
    "........................kkooYYYk",
    "..........................kkooYk",
};

const PixelMap icon16{
    "...s...d........",
    "....d.s.........",
    ".....R..........",
    "....RYR.........",
    "....RYYR........",
    "...RYFYR........",
    "...RYYWYR.......",
    "..FYWWWYR.......",
    "..RYWWWYR.......",
    "..kkkkkkR.......",
    ".kRRRRWRk.......",
    "kRRRRRRRkk......",
    "kmRRRRRkYYkk....",
    ".kmmRRRkooYYkk..",
    "..kkmmkkkkooYYkk",
    "...kkkk...kkooYY",
};

const PixelMap arrow32{
    "................................",
    "................................",
    "..............BB................",
    ".............BWBn...............",
    "............BWWBn...............",
    "...........BWWWBn...............",
    "..........BWWWWBn...............",
    ".........BWWWWWBn...............",
    "........BWWWWWWBn...............",
    ".......BWWWWWWWWBBBBBBBBBBBBBB..",
    "......BWWWWWWWWWWWWWWWWWWWWWWBn.",
    ".....BWWWWWWWWWWWWWWWWWWWWWWWBn.",
    "....BWWWWWWWWWWWWWWWWWWWWWWWWBn.",
    "...BsWWWWWWWWWWWWWWWWWWWWWWWWBn.",
    "..BsWsWWWWWWWWWWWWWWWWWWWWWWWBn.",
    ".BsssWsWWWWWWWWWWWWWWWWWWWWWWBn.",
    ".nssssWsWWWWWWWWWWWWWWWWWWWWWnn.",
    "..nssssWsWWWWWWWsWsWsWsWsWsWsnn.",
    "...nssssWsWWWWWWWsWsWsWsWsWsWnn.",
    "....nssssWsWWWWWsWsWsWsWsWsWsnn.",
    ".....nssssWsWWWWsssssssssssssnn.",
    "......nssssWsWWWdsdsdsdsdsdsdnn.",
    ".......nssssWsWWnnnnnnnnnnnnnnn.",
    "........nssssWsnnnnnnnnnnnnnnnn.",
    ".........nssssWnn...............",
    "..........nssssnn...............",
    "...........nsssnn...............",
    "............nssnn...............",
    ".............nsnn...............",
    "..............nnn...............",
    "...............nn...............",
    "................................",
};

const PixelMap arrow16{
    "................",
    "......BB........",
    ".....BWBn.......",
    "....BWWBn.......",
    "...BWWWBn.......",
    "..BWWWWWBBBBBBB.",
    ".BWWWWWWWWWWWWBn",
    "BWsWWWWWWWWWWWBn",
    "ndWsWWWWWsWsWsnn",
    ".ndWsWWWssssssnn",
    "..ndWsWWnnnnnnnn",
    "...ndWsnnnnnnnnn",
    "....ndWnn.......",
    ".....ndnn.......",
    "......nnn.......",
    ".......nn.......",
};
// clang-format on

QImage fromPixelMap(const PixelMap& rows, const char* name) {
    const int size = static_cast<int>(rows.size());
    QImage image(size, size, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (const auto& c : windowsPalette) table << c.rgb;
    table << qRgba(0, 0, 0, 0);
    image.setColorTable(table);
    for (int y = 0; y < size; ++y) {
        if (static_cast<int>(rows[y].size()) != size) {
            std::fprintf(stderr, "%s: row %d is %zu pixels wide, not %d\n", name, y, rows[y].size(), size);
            return {};
        }
        for (int x = 0; x < size; ++x) {
            const char key = rows[y][x];
            int index = transparentIndex;
            if (key != '.') {
                const auto found = std::find_if(windowsPalette.begin(), windowsPalette.end(),
                                                [key](const PaletteColour& c) { return c.key == key; });
                if (found == windowsPalette.end()) {
                    std::fprintf(stderr, "%s: unknown colour '%c' at %d,%d\n", name, key, x, y);
                    return {};
                }
                index = static_cast<int>(found - windowsPalette.begin());
            }
            image.setPixel(x, y, static_cast<uint>(index));
        }
    }
    return image;
}

// ---------------------------------------------------------------- large icons

// The burning match again, for launchers: the layout of the 32 x 32 icon, drawn smoothly at any size,
// on a square of 32 units.
void paintBurningMatch(QPainter& p) {
    const double line = 0.75;  // outline width, in 32ths of the icon
    const QPen outline(Qt::black, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    // The flame, tallest thing in the picture, behind the head.
    QPainterPath flame(QPointF(5.4, 17.2));
    flame.cubicTo(QPointF(3.6, 14.5), QPointF(4.4, 11.2), QPointF(6.6, 8.6));
    flame.cubicTo(QPointF(8.4, 6.5), QPointF(9.6, 5.2), QPointF(10.6, 2.6));
    flame.cubicTo(QPointF(11.6, 5.6), QPointF(14.2, 7.8), QPointF(15.4, 11.2));
    flame.cubicTo(QPointF(16.4, 14.0), QPointF(15.8, 16.4), QPointF(14.6, 17.6));
    flame.closeSubpath();
    QLinearGradient fire(QPointF(10, 17.5), QPointF(10.6, 2.6));
    fire.setColorAt(0.0, QColor(255, 250, 210));
    fire.setColorAt(0.35, QColor(255, 236, 60));
    fire.setColorAt(0.8, QColor(255, 196, 20));
    fire.setColorAt(1.0, QColor(240, 90, 10));
    p.setPen(QPen(QColor(228, 28, 12), line * 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fire);
    p.drawPath(flame);

    QPainterPath heart(QPointF(7.6, 17.0));
    heart.cubicTo(QPointF(6.6, 14.4), QPointF(8.2, 11.8), QPointF(10.0, 9.6));
    heart.cubicTo(QPointF(11.0, 11.6), QPointF(13.4, 13.6), QPointF(12.8, 17.0));
    heart.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 240, 230));
    p.drawPath(heart);

    // Flecks in the flame, licking upwards: red and magenta, and grey soot near the tip.
    struct Fleck {
        double x, y, lean;
        QColor colour;
    };
    const std::array<Fleck, 9> flecks{{
        {5.9, 13.4, 18, QColor(230, 20, 20, 210)},
        {14.4, 12.8, -16, QColor(225, 0, 200, 200)},
        {12.8, 9.0, -22, QColor(225, 0, 200, 190)},
        {7.6, 10.6, 24, QColor(220, 30, 30, 200)},
        {12.2, 12.0, -10, QColor(230, 40, 20, 170)},
        {5.5, 15.8, 10, QColor(220, 0, 190, 190)},
        {10.7, 6.2, 6, QColor(110, 110, 110, 200)},
        {11.7, 7.8, -12, QColor(140, 140, 140, 180)},
        {9.3, 8.4, 16, QColor(220, 30, 30, 190)},
    }};
    QPainterPath lick(QPointF(0, 1.1));
    lick.cubicTo(QPointF(-0.7, 0.8), QPointF(-0.5, -0.4), QPointF(0.15, -1.5));
    lick.cubicTo(QPointF(0.2, -0.5), QPointF(0.75, 0.1), QPointF(0.5, 0.7));
    lick.closeSubpath();
    for (const auto& f : flecks) {
        p.save();
        p.translate(f.x, f.y);
        p.rotate(f.lean);
        p.setBrush(f.colour);
        p.drawPath(lick);
        p.restore();
    }

    // Smoke curling up from the tip.
    p.setBrush(Qt::NoBrush);
    QPainterPath smoke(QPointF(10.7, 2.4));
    smoke.cubicTo(QPointF(12.6, 1.8), QPointF(11.0, 0.9), QPointF(13.2, 0.4));
    QPainterPath smoke2(QPointF(10.2, 2.6));
    smoke2.cubicTo(QPointF(8.6, 2.0), QPointF(9.8, 1.0), QPointF(8.0, 0.5));
    p.setPen(QPen(QColor(120, 120, 120, 200), 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(smoke);
    p.setPen(QPen(QColor(170, 170, 170, 190), 0.7, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(smoke2);
    p.setPen(QPen(QColor(150, 150, 150, 160), 0.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14.4, 2.2), QPointF(15.4, 1.2));

    // The stick, from the bottom right corner up under the head.
    const QPointF grip(12.0, 20.8), bareEnd(29.8, 29.7);
    const QPointF run = bareEnd - grip;
    const double length = std::hypot(run.x(), run.y());
    const double half = 2.05;
    p.save();
    p.translate(grip);
    p.rotate(std::atan2(run.y(), run.x()) * 180 / std::numbers::pi);
    QLinearGradient woodShade(0, -half, 0, half);
    woodShade.setColorAt(0.0, QColor(255, 240, 120));
    woodShade.setColorAt(0.45, QColor(240, 210, 40));
    woodShade.setColorAt(1.0, QColor(128, 118, 10));
    p.setBrush(woodShade);
    p.setPen(QPen(Qt::black, line, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(QRectF(0, -half, length, 2 * half));
    p.restore();

    // The head, tilted along the stick, darker underneath, with a shine.
    p.save();
    p.translate(10.4, 19.6);
    p.rotate(26.6);
    QRadialGradient red(QPointF(0.8, -2.0), 7.0);
    red.setColorAt(0.0, QColor(255, 70, 50));
    red.setColorAt(0.45, QColor(220, 12, 10));
    red.setColorAt(1.0, QColor(110, 0, 0));
    p.setBrush(red);
    p.setPen(outline);
    p.drawEllipse(QPointF(0, 0), 6.1, 4.4);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(1.6, -2.3), 1.5, 0.85);
    p.restore();
}

QImage drawBurningMatch(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);
    paintBurningMatch(p);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The same strokes as an SVG document on a 128-unit square, recorded by Qt's SVG generator.
QByteArray drawBurningMatchSvg() {
    QBuffer document;
    QSvgGenerator svg;
    svg.setOutputDevice(&document);
    svg.setSize(QSize(128, 128));
    svg.setViewBox(QRect(0, 0, 128, 128));
    // Its width and height are written in millimetres: at 96 dots per inch they are 128 pixels.
    svg.setResolution(96);
    svg.setTitle(QStringLiteral("Jeu des allumettes"));
    svg.setDescription(QStringLiteral("A burning match"));
    QPainter p(&svg);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(4, 4);
    paintBurningMatch(p);
    p.end();
    return document.data();
}

// ---------------------------------------------------------------- checks

bool isWhite(QRgb c) {
    return qRed(c) > 250 && qGreen(c) > 250 && qBlue(c) > 250;
}
// The head's red, from its highlight-lit crimson down to its dark outline.
bool isHeadRed(QRgb c) {
    return qRed(c) >= 60 && qGreen(c) * 2 < qRed(c) && qBlue(c) * 2 < qRed(c);
}

// The four ways the window turns the drawing, with the side the head must show on and whether it must
// hang below the stick's axis or rise above it.
struct Orientation {
    const char* name;
    bool mirrorX, mirrorY;
    bool headRight, headBelow;
};
constexpr std::array<Orientation, 4> orientations{{
    {"as drawn", false, false, true, true},
    {"mirrored", true, false, false, true},
    {"turned through 180 degrees", true, true, false, false},
    {"flipped", false, true, true, false},
}};

std::string rowText(double row) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", row);
    return text;
}

// Each orientation is shown cropped to its top-left 101 x 29 pixels: the whole match has to stay inside,
// with its head on the expected side and at least a pixel below (or above) the stick's axis.
std::vector<std::string> matchProblems(const QImage& match) {
    constexpr int shownWidth = 101, shownHeight = 29;
    std::vector<std::string> problems;
    for (const auto& o : orientations) {
        const QImage shown = match.mirrored(o.mirrorX, o.mirrorY);
        const std::string in = std::string(" (") + o.name + ")";
        int strays = 0, red = 0;
        double redX = 0;
        int headTop = shown.height(), headBottom = -1;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb c = shown.pixel(x, y);
                if (!isWhite(c) && (x >= shownWidth || y >= shownHeight)) ++strays;
                if (!isHeadRed(c)) continue;
                ++red;
                redX += x;
                headTop = std::min(headTop, y);
                headBottom = std::max(headBottom, y);
            }
        }
        if (strays) problems.push_back(std::to_string(strays) + " coloured pixels cut off by the box" + in);
        if (red < 250) {
            problems.push_back("only " + std::to_string(red) + " red pixels for the head" + in);
            continue;
        }
        const bool headRight = redX / red > shown.width() / 2.0;
        if (headRight != o.headRight)
            problems.push_back(std::string("the head is on the ") + (headRight ? "right" : "left") + in);

        // The stick's axis, midway between its outline's top and bottom rows, taken at the bare end's
        // half of the picture, where no red is.
        int stickTop = shown.height(), stickBottom = -1;
        const int from = o.headRight ? 0 : shown.width() / 2;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = from; x < from + shown.width() / 2; ++x) {
                if (isWhite(shown.pixel(x, y))) continue;
                stickTop = std::min(stickTop, y);
                stickBottom = std::max(stickBottom, y);
            }
        }
        const double axis = (stickTop + stickBottom) / 2.0;
        const double head = (headTop + headBottom) / 2.0;
        const double drop = o.headBelow ? head - axis : axis - head;
        if (drop < 1)
            problems.push_back("the head's middle (row " + rowText(head) + ") is not " +
                               (o.headBelow ? "below" : "above") + " the stick's axis (row " + rowText(axis) +
                               ")" + in);
    }
    return problems;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(ALLUMETTES_IMAGES_DIR);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
        return 1;
    }

    const QImage match = drawMatch(1);
    bool ok = true;
    for (const auto& problem : matchProblems(match)) {
        std::fprintf(stderr, "match.png: %s\n", problem.c_str());
        ok = false;
    }

    const std::vector<std::pair<const char*, QImage>> pictures{
        {"match.png", match},
        {"heap.png", drawHeap(1)},
        {"matchbox.png", drawMatchbox(1)},
        // For screens of two and three device pixels to a pixel, under Qt's @2x naming.
        {"match@2x.png", drawMatch(2)},
        {"heap@2x.png", drawHeap(2)},
        {"matchbox@2x.png", drawMatchbox(2)},
        {"match@3x.png", drawMatch(3)},
        {"heap@3x.png", drawHeap(3)},
        {"matchbox@3x.png", drawMatchbox(3)},
        {"icon32.png", fromPixelMap(icon32, "icon32")},
        {"icon16.png", fromPixelMap(icon16, "icon16")},
        {"arrow32.png", fromPixelMap(arrow32, "arrow32")},
        {"arrow16.png", fromPixelMap(arrow16, "arrow16")},
        {"icon48.png", drawBurningMatch(48)},
        {"icon64.png", drawBurningMatch(64)},
        {"icon128.png", drawBurningMatch(128)},
        {"icon256.png", drawBurningMatch(256)},
        {"icon512.png", drawBurningMatch(512)},
    };
    for (const auto& [name, image] : pictures) {
        const QString path = QDir(folder).filePath(QString::fromLatin1(name));
        if (image.isNull() || !image.save(path, "PNG")) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(path));
            ok = false;
        }
    }
    const QByteArray svg = drawBurningMatchSvg();
    QFile svgFile(QDir(folder).filePath(QStringLiteral("icon.svg")));
    if (svg.isEmpty() || !svgFile.open(QIODevice::WriteOnly) || svgFile.write(svg) != svg.size()) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(svgFile.fileName()));
        ok = false;
    }
    return ok ? 0 : 1;
}
