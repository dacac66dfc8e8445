// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later
#include "svg_device.h"

#include <QBrush>
#include <QColor>
#include <QGradient>
#include <QLineF>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>

namespace {

// Turns what a QPainter draws into SVG text. The painter gets its engine from SvgDevice, and the
// engine's draw callbacks reduce rectangles, ellipses, lines and polygons to a QPainterPath, which
// shape() writes as one path element with the painter's current brush, pen, transform and opacity.
// Elements gather in body and gradient definitions in defs; SvgDevice::document() joins the two.
// Something that cannot be expressed is noted in problem while recording goes on, so the caller
// has to check it. Nothing clears these strings, so a second painter on the same device adds to
// the first one's picture.
QByteArray number(double value) {
    // Six significant digits are far below a pixel of the 512-pixel icon.
    return QByteArray::number(value, 'g', 6);
}

// The alpha is dropped here: a half-transparent red still gives "#ff0000". Callers have to write
// the opacity as an attribute of its own.
QByteArray colour(const QColor& c) {
    return c.name(QColor::HexRgb).toLatin1();
}

// Writes the path elements in order, one command letter per segment: a line from (0, 0) to (10, 5)
// becomes "M0 0L10 5".
QByteArray pathData(const QPainterPath& path) {
    QByteArray d;
    int start = 0;
    // A subpath that ends where it began is closed, as QPainter's stroker takes it: joins, no caps.
    auto endSubpath = [&](int end) {
        // The length test has to come first. It skips a lone move, whose first and last points are
        // the same, and at the first element (end 0) it keeps elementAt(-1) from being read.
        if (end - start > 1 && QPointF(path.elementAt(end - 1)) == QPointF(path.elementAt(start))) d += 'Z';
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
            case QPainterPath::MoveToElement:
                // The finished subpath is closed before start moves on, so its Z lands ahead of
                // the new M.
                endSubpath(i);
                start = i;
                d += 'M';
                break;
            case QPainterPath::LineToElement:
                d += 'L';
                break;
            case QPainterPath::CurveToElement:
                d += 'C';
                break;
            // A curve is one CurveToElement followed by two of these; the three points share a
            // single C, as in "C1 2 3 4 5 6".
            case QPainterPath::CurveToDataElement:
                d += ' ';
                break;
        }
        d += number(e.x) + ' ' + number(e.y);
    }
    // No move follows the last subpath, so it gets its Z here.
    endSubpath(path.elementCount());
    return d;
}

}  // namespace

class SvgEngine : public QPaintEngine {
  public:
    // Claiming all features keeps QPainter from emulating some of them itself before the engine
    // sees the drawing.
    SvgEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    // Only state that the output has no form for is looked at here. Pen, brush, transform and
    // opacity are read from the painter in shape().
    void updateState(const QPaintEngineState& state) override {
        if (state.state() & QPaintEngine::DirtyClipEnabled && state.isClipEnabled()) unsupported("clipping");
        if (state.state() & QPaintEngine::DirtyCompositionMode &&
            state.compositionMode() != QPainter::CompositionMode_SourceOver)
            unsupported("a composition mode");
    }

    void drawPath(const QPainterPath& path) override { shape(path, true); }
    // One path per rectangle: in a shared path, overlapping rectangles would cancel out under the
    // default odd-even rule.
    void drawRects(const QRectF* rects, int count) override {
        for (int i = 0; i < count; ++i) {
            QPainterPath path;
            path.addRect(rects[i]);
            shape(path, true);
        }
    }
    void drawEllipse(const QRectF& rect) override {
        QPainterPath path;
        path.addEllipse(rect);
        shape(path, true);
    }
    void drawLines(const QLineF* lines, int count) override {
        for (int i = 0; i < count; ++i) {
            QPainterPath path(lines[i].p1());
            path.lineTo(lines[i].p2());
            shape(path, false);
        }
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        QPainterPath path;
        path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
        // Closing adds a line back to the first point where needed, which is what makes pathData()
        // write the Z.
        if (mode != PolylineMode) path.closeSubpath();
        // The rule matters for outlines that cross themselves: a five-pointed star drawn in one
        // stroke has a hole in the middle under odd-even and none under winding. For a convex
        // polygon both give the same area.
        path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        shape(path, mode != PolylineMode);
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { unsupported("a pixmap"); }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
        unsupported("an image");
    }
    void drawTextItem(const QPointF&, const QTextItem&) override { unsupported("text"); }
    void drawPoints(const QPointF*, int) override { unsupported("points"); }

    QByteArray defs, body;
    QString problem;

  private:
    // Keeps the first problem only; later ones are dropped. It does not stop the drawing, so
    // callers still have to produce valid output.
    void unsupported(const char* what) {
        if (problem.isEmpty()) problem = QStringLiteral("cannot record %1").arg(QLatin1String(what));
    }

    // The gradient of a brush as an SVG definition; returns its reference, or empty if it has none.
    QByteArray gradient(const QBrush& brush) {
        const QGradient* g = brush.gradient();
        if (!g) return {};
        // Logical coordinates match userSpaceOnUse, and padding is SVG's default, so neither
        // definition below needs a spreadMethod.
        if (g->coordinateMode() != QGradient::LogicalMode || g->spread() != QGradient::PadSpread) {
            unsupported("a gradient other than a padded one in logical coordinates");
            return {};
        }
        // Every use gets a new definition, even of the same brush, so ids never clash within a
        // document.
        const QByteArray id = "g" + QByteArray::number(++gradients_);
        if (g->type() == QGradient::LinearGradient) {
            const auto* l = static_cast<const QLinearGradient*>(g);
            defs += "<linearGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" x1=\"" +
                    number(l->start().x()) + "\" y1=\"" + number(l->start().y()) + "\" x2=\"" +
                    number(l->finalStop().x()) + "\" y2=\"" + number(l->finalStop().y()) + "\">";
        } else if (g->type() == QGradient::RadialGradient) {
            const auto* r = static_cast<const QRadialGradient*>(g);
            defs += "<radialGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" cx=\"" +
                    number(r->center().x()) + "\" cy=\"" + number(r->center().y()) + "\" r=\"" +
                    number(r->radius()) + "\" fx=\"" + number(r->focalPoint().x()) + "\" fy=\"" +
                    number(r->focalPoint().y()) + "\">";
        } else {
            unsupported("a conical gradient");
            return {};
        }
        for (const auto& [at, c] : g->stops()) {
            defs += "<stop offset=\"" + number(at) + "\" stop-color=\"" + colour(c) + '"';
            // Restores the alpha that colour() drops: 128 is written as 0.501961.
            if (c.alpha() != 255) defs += " stop-opacity=\"" + number(c.alphaF()) + '"';
            defs += "/>";
        }
        defs += g->type() == QGradient::LinearGradient ? "</linearGradient>\n" : "</radialGradient>\n";
        return "url(#" + id + ')';
    }

    // Returns attributes with a leading space, ready to be appended to an open tag. "none" must be
    // spelled out, because SVG fills with black by default.
    QByteArray fill(const QBrush& brush) {
        if (brush.style() == Qt::NoBrush) return " fill=\"none\"";
        if (brush.style() == Qt::SolidPattern) {
            QByteArray a = " fill=\"" + colour(brush.color()) + '"';
            if (brush.color().alpha() != 255) a += " fill-opacity=\"" + number(brush.color().alphaF()) + '"';
            return a;
        }
        if (brush.gradient()) {
            const QByteArray ref = gradient(brush);
            // A refused gradient has no definition to refer to, so the shape is left unfilled.
            return ref.isEmpty() ? QByteArray(" fill=\"none\"") : " fill=\"" + ref + '"';
        }
        unsupported("a patterned or textured brush");
        return " fill=\"none\"";
    }

    QByteArray stroke(const QPen& pen) {
        if (pen.style() == Qt::NoPen) return " stroke=\"none\"";
        // A cosmetic pen, which includes one of width 0, keeps its width under any transform,
        // while an SVG stroke scales with its element.
        if (pen.style() != Qt::SolidLine || pen.brush().style() != Qt::SolidPattern || pen.isCosmetic()) {
            unsupported("a pen other than a solid, non-cosmetic one");
            return " stroke=\"none\"";
        }
        QByteArray a = " stroke=\"" + colour(pen.color()) + "\" stroke-width=\"" + number(pen.widthF()) + '"';
        if (pen.color().alpha() != 255) a += " stroke-opacity=\"" + number(pen.color().alphaF()) + '"';
        switch (pen.capStyle()) {
            case Qt::FlatCap:
                break;  // SVG's default
            case Qt::SquareCap:
                a += " stroke-linecap=\"square\"";
                break;
            default:
                a += " stroke-linecap=\"round\"";
                break;
        }
        switch (pen.joinStyle()) {
            case Qt::BevelJoin:
                a += " stroke-linejoin=\"bevel\"";
                break;
            case Qt::RoundJoin:
                a += " stroke-linejoin=\"round\"";
                break;
            // Miter is SVG's default join, but its default limit is 4 and Qt's is 2, so the pen's
            // limit is always written.
            default:
                a += " stroke-miterlimit=\"" + number(pen.miterLimit()) + '"';
                break;
        }
        return a;
    }

    // Needs an active painter. The path stays in logical coordinates and the transform goes on the
    // element, so stroke width and gradient scale with it.
    void shape(const QPainterPath& path, bool filled) {
        const QPainter* p = painter();
        const QTransform t = p->transform();
        QByteArray element = "<path d=\"" + pathData(path) + '"';
        if (!t.isIdentity()) {
            // matrix() has room for the six affine numbers only. Translating by (10, 20) and then
            // scaling by 2 gives "matrix(2 0 0 2 10 20)", which takes (3, 4) to (16, 28).
            if (!t.isAffine()) unsupported("a projective transform");
            element += " transform=\"matrix(" + number(t.m11()) + ' ' + number(t.m12()) + ' ' +
                       number(t.m21()) + ' ' + number(t.m22()) + ' ' + number(t.dx()) + ' ' + number(t.dy()) +
                       ")\"";
        }
        element += filled ? fill(p->brush()) : QByteArray(" fill=\"none\"");
        // SVG's default is the nonzero rule, which is Qt's winding fill, so only odd-even has to
        // be named.
        if (filled && path.fillRule() == Qt::OddEvenFill) element += " fill-rule=\"evenodd\"";
        element += stroke(p->pen());
        if (p->opacity() != 1.0) element += " opacity=\"" + number(p->opacity()) + '"';
        // Appending keeps the painting order: later shapes cover earlier ones.
        body += element + "/>\n";
    }

    int gradients_ = 0;
};

SvgDevice::SvgDevice(int size) : size_(size), engine_(std::make_unique<SvgEngine>()) {}
// Defined here because deleting through the unique_ptr needs the complete SvgEngine, which the
// header only declares.
SvgDevice::~SvgDevice() = default;

// The device keeps ownership and hands out the same engine on each call.
QPaintEngine* SvgDevice::paintEngine() const {
    return engine_.get();
}

// The viewBox equals the size, so one SVG unit is one pixel of the drawing and the picture scales
// from there.
QByteArray SvgDevice::document() const {
    const QByteArray side = QByteArray::number(size_);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
           side + "\" height=\"" + side + "\" viewBox=\"0 0 " + side + ' ' + side + "\">\n<defs>\n" +
           engine_->defs + "</defs>\n" + engine_->body + "</svg>\n";
}

QString SvgDevice::problem() const {
    return engine_->problem;
}

int SvgDevice::metric(PaintDeviceMetric metric) const {
    switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return size_;
        case PdmWidthMM:
        case PdmHeightMM:
            // Multiplying before dividing keeps the integer result useful: 512 pixels give 130048
            // / 960 = 135 mm.
            return size_ * 254 / 960;  // at 96 dots per inch
        case PdmDepth:
            return 32;
        case PdmNumColors:
            // The largest int, since the colour count of a 32-bit depth would not fit in one.
            return 0x7fffffff;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt expects the ratio times its fixed scale here, so this also says 1.
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(metric);
    }
}
