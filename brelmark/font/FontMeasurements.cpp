#include "brelmark/font/Font.h"

#include "brelmark/builder/Builder.h"
#include "brelmark/geometry/curves/Angles.h"
#include "brelmark/geometry/fitting/ApproxAccurate.h"
#include "brelmark/geometry/curves/Curve.h"
#include "brelmark/geometry/pens/IntersectionPen.h"
#include "brelmark/geometry/curves/Line.h"
#include "brelmark/geometry/pens/MakeCurvesPen.h"
#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/glyphs/Glyph.h"

#include <cmath>
#include <initializer_list>

namespace bm {

namespace {

// The tension assumed when the round letters cannot be measured.
constexpr double kFallbackCurveTension = 0.6;
// Squared distance the cubic fitter may stray from a quadratic run it replaces.
constexpr double kTensionFitTolerance = 20.0;
constexpr int kTensionFitRounds = 20;

Glyph *firstGlyphNamed(Font &font, std::initializer_list<const char *> names)
{
    for (const char *name : names)
        if (Glyph *glyph = font.findGlyph(name))
            return glyph;
    return nullptr;
}

const Layer *activeBrelmarkLayer(const Glyph &glyph)
{
    const BrelmarkData *data = glyph.bmData();
    return data ? data->activeLayer() : nullptr;
}

// The box the slant and stem measurements work in: own outline data, flagged shapes counted.
Rect referenceGlyphBox(Font &font, const Glyph &glyph)
{
    return glyph.boundingBox(font.glyphSet(), Matrix(), true, true, false);
}

double tensionSign(double v) { return v >= 0 ? 1 : -1; }

// Finds the first quarter arc of a contour of lines and cubics: from the first on-curve node
// that touches the box to the next that touches a perpendicular edge, as one cubic.
class TensionArcWalk {
public:
    explicit TensionArcWalk(const Rect &box) : box_(box) {}

    bool find(const Contour &contour, Curve &arc)
    {
        for (const Node &node : contour.nodes) {
            if (node.kind == bmCURVE)
                takeHandle(node.point);
            else if (node.isOnCurve() && onCurve(node.point, arc))
                return true;
        }
        return false;
    }

private:
    enum class StartKind { none, side, top };

    void takeHandle(const Point &p)
    {
        if (handles_ == 0 && seenOnCurve_)
            h1_ = p;
        else if (handles_ == 1)
            h2_ = p;
        else
            return;
        ++handles_;
    }

    // True once the arc ends at p.
    bool onCurve(const Point &p, Curve &arc)
    {
        if (start_ == StartKind::none) {
            seeStartCandidate(p);
            return false;
        }
        const bool curved = handles_ == 2;
        if (curved)
            approx_.addCurve(p0_, h1_, h2_, p);
        else
            approx_.addPoint(p);
        const bool byY = (start_ == StartKind::side && p.y == box_.y1) || p.y == box_.y2;
        const bool byX = (start_ == StartKind::top && p.x == box_.x1) || p.x == box_.x2;
        if (byY || byX) {
            arc = curved && segments_ == 0 ? Curve(p0_, h1_, h2_, p) : fitted(p, byY);
            return true;
        }
        p0_ = p;
        handles_ = 0;
        ++segments_;
        return false;
    }

    void seeStartCandidate(const Point &p)
    {
        seenOnCurve_ = true;
        handles_ = 0;
        p0_ = p;
        if (p.x == box_.x1 || p.x == box_.x2)
            start_ = StartKind::side;
        else if (p.y == box_.y1 || p.y == box_.y2)
            start_ = StartKind::top;
        else
            return;
        s_ = p;
        approx_.start(p);
    }

    // The arc's segments as one cubic with axis-aligned ends.
    Curve fitted(const Point &n, bool endedByY)
    {
        if (endedByY)
            return approx_.fitCubic({0, tensionSign(n.y - s_.y)}, {tensionSign(s_.x - n.x), 0}, kTensionFitRounds);
        return approx_.fitCubic({tensionSign(n.x - s_.x), 0}, {0, tensionSign(s_.y - n.y)}, kTensionFitRounds);
    }

    Rect box_;
    StartKind start_ = StartKind::none;
    bool seenOnCurve_ = false;
    int handles_ = 0;
    int segments_ = 0;
    Point s_;
    Point p0_;
    Point h1_;
    Point h2_;
    ApproxAccurate approx_;
};

// Each handle's length against the distance from its end to where the handle lines meet.
double tensionOfArc(const Curve &arc)
{
    Point x;
    if (!Line(arc.q0, arc.q1).intersect(Line(arc.q3, arc.q2), x))
        return kFallbackCurveTension;
    const double d0 = (x - arc.q0).len();
    const double d3 = (x - arc.q3).len();
    const double r0 = d0 == 0 ? kFallbackCurveTension : (arc.q1 - arc.q0).len() / d0;
    const double r3 = d3 == 0 ? kFallbackCurveTension : (arc.q2 - arc.q3).len() / d3;
    return (r0 + r3) / 2;
}

// Where the shape crosses the horizontal at level; false without a crossing.
bool crossingAt(const Shape &shape, double level, TrIntersect &pen)
{
    pen.level = level;
    shape.transferTo(pen);
    return pen.crossed();
}

} // namespace

double Font::measureCurveTension(const std::string &layerName)
{
    const Glyph *glyph = firstGlyphNamed(*this, {"O", "o"});
    if (!glyph)
        return kFallbackCurveTension;
    const Layer *layer = layerName.empty() ? activeBrelmarkLayer(*glyph) : glyph->layerByName(layerName);
    if (!layer || layer->shapes.empty())
        return kFallbackCurveTension;
    const Rect box = layer->boundingBox(GlyphsR(), Matrix(), true, false);
    const Shape &shape = layer->shapes.front();
    if (shape.contours.empty())
        return kFallbackCurveTension;
    Builder builder;
    MakeCurvesEngine engine(builder);
    engine.fitter.tolerance = kTensionFitTolerance;
    engine.fitter.forceCurves = false;
    shape.contours.front().transferTo(engine);
    Curve arc;
    if (!builder.currentContour || !TensionArcWalk(box).find(*builder.currentContour, arc))
        return kFallbackCurveTension;
    return tensionOfArc(arc);
}

double Font::measureItalicAngle()
{
    Glyph *glyph = firstGlyphNamed(*this, {"bracketleft", "bracketright"});
    if (!glyph)
        glyph = findGlyph("I");
    if (!glyph)
        return 0;
    const Rect box = referenceGlyphBox(*this, *glyph);
    const Layer *layer = activeBrelmarkLayer(*glyph);
    if (!box.isValid() || !layer || layer->shapes.empty())
        return 0;
    const double third = (box.y2 - box.y1) / 3;
    TrIntersect low;
    TrIntersect high;
    if (!crossingAt(layer->shapes.front(), box.y1 + third, low)
        || !crossingAt(layer->shapes.front(), box.y1 + 2 * third, high))
        return 0;
    return std::atan2(high.left - low.left, third) * kDegreesPerRadian;
}

double Font::measureHorizontalStem()
{
    const Glyph *glyph = findGlyph("H");
    const Layer *layer = glyph ? activeBrelmarkLayer(*glyph) : nullptr;
    if (!layer || layer->shapes.empty())
        return 0;
    // A quarter turn (x becomes y, y becomes -x) makes the bar's thickness a horizontal extent.
    Shape turned = layer->shapes.front();
    turned.applyTransform();
    turned.transform(Matrix(0, -1, 1, 0, 0, 0));
    const Rect box = turned.boundingBox(Matrix(), true);
    if (!box.isValid())
        return 0;
    TrIntersect pen;
    return crossingAt(turned, (box.y1 + box.y2) / 2, pen) ? pen.right - pen.left : 0;
}

double Font::measureVerticalStem(double italicAngle)
{
    Glyph *glyph = findGlyph("I");
    if (!glyph)
        return 0;
    const Rect box = referenceGlyphBox(*this, *glyph);
    const Layer *layer = activeBrelmarkLayer(*glyph);
    if (!box.isValid() || !layer || layer->shapes.empty())
        return 0;
    TrIntersect pen;
    if (!crossingAt(layer->shapes.front(), (box.y1 + box.y2) / 2, pen))
        return 0;
    return std::cos(italicAngle / kDegreesPerRadian) * (pen.right - pen.left);
}

} // namespace bm
