// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#include "svg_device.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>
#include <QTransform>
#include <QXmlStreamReader>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "support/case_name.h"

namespace {

// What one drawing left in an SvgDevice: the SVG text and the device's complaint, empty when
// everything drawn could be recorded. Both are held by value, so they outlive the device, which is
// local to record().
struct Recorded {
    QByteArray document;
    QString problem;
};

// Runs the drawing on a fresh device, so nothing such as a gradient number carries over from one
// case to the next. The painter starts with Qt's defaults, and a callback that sets no pen or
// brush relies on them.
Recorded record(const std::function<void(QPainter&)>& draw, int size = 32) {
    SvgDevice svg(size);
    QPainter p(&svg);
    draw(p);
    // Painting must be over before the device is asked for its results: end() is what makes Qt
    // tell the paint engine that the drawing is complete.
    p.end();
    return {svg.document(), svg.problem()};
}

// The shapes the icons are drawn with, and what each must become in the document.
struct ShapeCase {
    std::string name;
    std::function<void(QPainter&)> draw;
    // Fragments looked for anywhere in the document, so their order in this list does not matter.
    // Within one fragment the match is byte for byte: attribute order, spacing and number format
    // all count.
    std::vector<std::string> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ShapeCase. Without it a failure would show the case as raw bytes.
void PrintTo(const ShapeCase& c, std::ostream* out) {
    *out << c.name;
}

class SvgDeviceShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(SvgDeviceShapes, RecordsTheShapeWithItsPenBrushAndTransform) {
    const ShapeCase& c = GetParam();
    const Recorded r = record(c.draw);
    // Not fatal, so that after an unexpected complaint the fragments are still compared and the
    // document is shown.
    EXPECT_TRUE(r.problem.isEmpty()) << r.problem.toStdString();
    for (const auto& part : c.expected)
        EXPECT_TRUE(r.document.contains(part.c_str())) << "no " << part << " in\n"
                                                       << r.document.toStdString();
}

// The fragments are raw strings with the delimiter x because some contain a parenthesis followed
// by a quote, as in url(#g1)", which would end a raw string without a delimiter.
INSTANTIATE_TEST_SUITE_P(
    Table, SvgDeviceShapes,
    ::testing::Values(
        // A rectangle ends where it began, so it is closed: joined at its corners as QPainter strokes it.
        ShapeCase{"translucent_rectangle_without_pen",
                  [](QPainter& p) {
                      p.setPen(Qt::NoPen);
                      // Alpha 51 of 255 is 0.2, which must come out as fill-opacity beside a
                      // colour that has no alpha.
                      p.setBrush(QColor(255, 0, 0, 51));
                      // Left 1 plus width 3 gives the right edge 4, top 2 plus height 4 the bottom
                      // edge 6: hence the corners 1 2, 4 2, 4 6 and 1 6.
                      p.drawRect(QRectF(1, 2, 3, 4));
                  },
                  {R"x(d="M1 2L4 2L4 6L1 6L1 2Z")x", R"x(fill="#ff0000" fill-opacity="0.2")x",
                   R"x(stroke="none")x"}},
        // A line is open: no Z, and nothing filled even with a brush set.
        ShapeCase{"round_capped_line",
                  [](QPainter& p) {
                      p.setBrush(Qt::red);
                      p.setPen(QPen(QColor(0, 0, 255), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                      p.drawLine(QPointF(0, 0), QPointF(10, 5));
                  },
                  {R"x(d="M0 0L10 5" fill="none")x", R"x(stroke="#0000ff" stroke-width="2")x",
                   R"x(stroke-linecap="round" stroke-linejoin="round")x"}},
        ShapeCase{"mitred_square_capped_outline",
                  [](QPainter& p) {
                      p.setBrush(Qt::NoBrush);
                      QPen pen(Qt::black, 0.75, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
                      // 3 is neither Qt's default limit of 2 nor SVG's of 4, so the expected value
                      // can only come from this pen.
                      pen.setMiterLimit(3);
                      p.setPen(pen);
                      p.drawRect(QRectF(0, 0, 2, 2));
                  },
                  {R"x(fill="none" fill-rule="evenodd")x", R"x(stroke-width="0.75" stroke-linecap="square")x",
                   R"x(stroke-miterlimit="3")x"}},
        // The painter's transform goes on the element, in SVG's matrix(a b c d e f) order.
        ShapeCase{"sheared_and_moved",
                  [](QPainter& p) {
                      p.setPen(Qt::NoPen);
                      p.setBrush(Qt::white);
                      // Six different values, so that any two swapped would show. Qt and SVG agree
                      // on their meaning: x becomes 1x + 3y + 5 and y becomes 2x + 4y + 6, which
                      // takes the point 1 1 to 9 12.
                      p.setTransform(QTransform(1, 2, 3, 4, 5, 6));
                      p.drawEllipse(QPointF(0, 0), 1, 1);
                  },
                  {R"x(transform="matrix(1 2 3 4 5 6)")x", R"x(fill="#ffffff")x"}},
        ShapeCase{
            "linear_gradient",
            [](QPainter& p) {
                QLinearGradient g(QPointF(0, 0), QPointF(0, 10));
                g.setColorAt(0, Qt::white);
                // The translucent stop must carry a stop-opacity, 51 / 255 = 0.2, while the opaque
                // white one before it is expected without any.
                g.setColorAt(1, QColor(0, 0, 0, 51));
                p.setPen(Qt::NoPen);
                p.setBrush(g);
                p.drawRect(QRectF(0, 0, 4, 10));
            },
            {R"x(<linearGradient id="g1" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="10">)x",
             R"x(<stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#000000" stop-opacity="0.2"/>)x",
             R"x(fill="url(#g1)")x"}},
        ShapeCase{
            "radial_gradient_with_its_focal_point",
            [](QPainter& p) {
                // The focal point differs from the centre in both coordinates, so fx and fy cannot
                // pass by repeating cx and cy. It lies about 0.7 from the centre, well inside the
                // radius of 3.
                QRadialGradient g(QPointF(1, 2), 3, QPointF(1.5, 2.5));
                g.setColorAt(0, Qt::red);
                g.setColorAt(1, Qt::black);
                p.setPen(Qt::NoPen);
                p.setBrush(g);
                p.drawEllipse(QPointF(1, 2), 3, 3);
            },
            {R"x(<radialGradient id="g1" gradientUnits="userSpaceOnUse" cx="1" cy="2" r="3" fx="1.5" fy="2.5">)x",
             R"x(fill="url(#g1)")x"}},
        // Two subpaths: the closed one gets its Z, the open one after it none.
        ShapeCase{"closed_then_open_subpath",
                  [](QPainter& p) {
                      QPainterPath path(QPointF(0, 0));
                      path.lineTo(4, 0);
                      path.lineTo(0, 4);
                      // The current point is 0 4, so Qt adds a line back to the start: the
                      // document has L0 0 before the Z.
                      path.closeSubpath();
                      path.moveTo(10, 10);
                      path.cubicTo(QPointF(11, 10), QPointF(12, 11), QPointF(12, 12));
                      p.setPen(QPen(Qt::black, 1));
                      p.setBrush(Qt::NoBrush);
                      p.drawPath(path);
                  },
                  {R"x(d="M0 0L4 0L0 4L0 0ZM10 10C11 10 12 11 12 12")x"}}),
    test_support::caseName<ShapeCase>);

// Whatever it cannot record is named, so that the drawing program writes no wrong
// picture.
struct UnsupportedCase {
    std::string name;
    std::function<void(QPainter&)> draw;
    // A word the complaint must contain; the rest of its wording is left free.
    std::string named;
};

void PrintTo(const UnsupportedCase& c, std::ostream* out) {
    *out << c.name;
}

class SvgDeviceUnsupported : public ::testing::TestWithParam<UnsupportedCase> {};

TEST_P(SvgDeviceUnsupported, NamesWhatItCannotRecord) {
    const UnsupportedCase& c = GetParam();
    const Recorded r = record(c.draw);
    EXPECT_TRUE(r.problem.contains(QString::fromStdString(c.named)))
        << "problem: " << r.problem.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, SvgDeviceUnsupported,
    ::testing::Values(UnsupportedCase{"text", [](QPainter& p) { p.drawText(QPointF(1, 10), "A"); }, "text"},
                      UnsupportedCase{"image",
                                      [](QPainter& p) {
                                          QImage image(2, 2, QImage::Format_RGB32);
                                          // A new QImage has uninitialised pixels, so they are
                                          // filled before being drawn.
                                          image.fill(Qt::red);
                                          p.drawImage(QPointF(0, 0), image);
                                      },
                                      "image"},
                      UnsupportedCase{"clipping",
                                      [](QPainter& p) {
                                          p.setClipRect(QRectF(0, 0, 4, 4));
                                          // The rectangle reaches beyond the 4 by 4 clip: recorded
                                          // without it, the picture would show 8 by 8.
                                          p.drawRect(QRectF(0, 0, 8, 8));
                                      },
                                      "clipping"},
                      UnsupportedCase{"dashed_pen",
                                      [](QPainter& p) {
                                          p.setPen(QPen(Qt::black, 1, Qt::DashLine));
                                          p.drawLine(QPointF(0, 0), QPointF(8, 8));
                                      },
                                      "pen"},
                      UnsupportedCase{"conical_gradient",
                                      [](QPainter& p) {
                                          // SVG has linear and radial gradients but no conical
                                          // one, so there is no element to write this brush as.
                                          p.setBrush(QConicalGradient(QPointF(4, 4), 0));
                                          p.drawRect(QRectF(0, 0, 8, 8));
                                      },
                                      "conical"},
                      UnsupportedCase{"patterned_brush",
                                      [](QPainter& p) {
                                          p.setBrush(QBrush(Qt::black, Qt::Dense4Pattern));
                                          p.drawRect(QRectF(0, 0, 8, 8));
                                      },
                                      "patterned"}),
    test_support::caseName<UnsupportedCase>);

// Parses the document instead of searching its text, and asks for 128 rather than record()'s
// default of 32, so a size fixed in the device would fail.
TEST(SvgDevice, WritesAWellFormedSvgOfItsSizeWithOnePathPerShape) {
    const Recorded r = record(
        [](QPainter& p) {
            p.drawRect(QRectF(0, 0, 4, 4));
            p.drawEllipse(QPointF(8, 8), 2, 2);
            p.drawLine(QPointF(0, 0), QPointF(16, 16));
        },
        128);
    ASSERT_TRUE(r.problem.isEmpty()) << r.problem.toStdString();
    QXmlStreamReader xml(r.document);
    int paths = 0;
    QXmlStreamAttributes root;
    QString rootNamespace;
    // atEnd() also becomes true on a parse error, so malformed XML ends the loop too; hasError()
    // then tells the two endings apart.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("svg")) {
            // Kept now because the reader holds an element's attributes and namespace only until
            // it moves on to the next token.
            root = xml.attributes();
            rootNamespace = xml.namespaceUri().toString();
        }
        if (xml.name() == QLatin1String("path")) ++paths;
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(rootNamespace, QLatin1String("http://www.w3.org/2000/svg"));
    // A missing attribute reads as empty and fails here like a wrong one.
    EXPECT_EQ(root.value("width"), QLatin1String("128"));
    EXPECT_EQ(root.value("height"), QLatin1String("128"));
    EXPECT_EQ(root.value("viewBox"), QLatin1String("0 0 128 128"));
    // One each for the rectangle, the ellipse and the line: a shape split into several paths,
    // merged with another or dropped changes the count.
    EXPECT_EQ(paths, 3);
}

}  // namespace
