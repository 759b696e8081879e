#include "brelmark/geometry/contours/Contour.h"

#include "brelmark/geometry/curves/Curve.h"
#include "brelmark/geometry/pens/MeasuringPens.h"

#include <cstdlib>
#include <iterator>

namespace bm {

namespace {

constexpr int kContainmentQuality = 5;

// Flattens a node list piece by piece, holding the open quadratic run and the open cubic.
class PolylineWalker {
public:
    PolylineWalker(Polyline &out, int quality) : out_(out), quality_(quality) {}

    void node(const Node &n, int number, const Point &previous)
    {
        switch (n.kind) {
        case bmMOVE: break;
        case bmOFFCURVE: offCurve(n.point, previous); break;
        case bmCURVE: handle(n.point, previous); break;
        default: end(n.point, number); break;
        }
    }

    // Appends the piece ending at p, a straight one when nothing is open.
    void end(const Point &p, int number)
    {
        if (quadOpen_)
            appendCurvePolyline(out_, raisedQuadratic(pieceStart_, lastOff_, p), quality_, number);
        else if (handles_ == 2)
            appendCurvePolyline(out_, Curve(cubicStart_, h1_, h2_, p), quality_, number);
        else
            appendPolylinePoint(out_, p, number);
        quadOpen_ = false;
        handles_ = 0;
    }

private:
    void offCurve(const Point &p, const Point &previous)
    {
        if (quadOpen_) {
            const Point implied = (lastOff_ + p) / 2;
            appendCurvePolyline(out_, raisedQuadratic(pieceStart_, lastOff_, implied), quality_, 0);
            pieceStart_ = implied;
        } else {
            pieceStart_ = previous;
            quadOpen_ = true;
        }
        lastOff_ = p;
    }

    void handle(const Point &p, const Point &previous)
    {
        if (handles_ == 0) {
            cubicStart_ = previous;
            h1_ = p;
            handles_ = 1;
        } else {
            h2_ = p;
            handles_ = 2;
        }
    }

    Polyline &out_;
    int quality_;
    bool quadOpen_ = false;
    Point pieceStart_;
    Point lastOff_;
    int handles_ = 0;
    Point cubicStart_;
    Point h1_;
    Point h2_;
};

} // namespace

void Contour::polyline(Polyline &out, int quality) const
{
    out.clear();
    if (nodes.empty())
        return;
    out.reserve(std::size_t(std::abs(quality)) * (nodes.size() + 1));
    const Point first = nodes.front().point;
    appendPolylinePoint(out, first, 0);

    PolylineWalker walker(out, quality);
    Point previous = first;
    int number = 1;
    for (auto it = std::next(nodes.begin()); it != nodes.end(); ++it, ++number) {
        walker.node(*it, number, previous);
        previous = it->point;
    }
    if (open)
        return;
    // The closing piece ends on the first vertex, which the polyline already holds.
    const std::size_t before = out.size();
    walker.end(first, 0);
    if (out.size() > before)
        out.pop_back();
}

bool Contour::contains(const Point &p) const
{
    Polyline polygon;
    polyline(polygon, kContainmentQuality);
    return pointInPolygon(p, polygon);
}

bool Contour::containsContour(const Contour &other, bool winding) const
{
    if (nodes.empty() || other.nodes.empty())
        return false;
    const Rect box = boundingBox(Matrix());
    const Rect otherBox = other.boundingBox(Matrix());
    if (!box.isValid() || !otherBox.isValid())
        return false;
    if (otherBox.x2 < box.x1 || otherBox.y2 < box.y1 || box.x2 < otherBox.x1 || box.y2 < otherBox.y1)
        return false;

    Polyline polygon;
    polyline(polygon, kContainmentQuality);
    if (polygon.empty())
        return false;
    for (const Node &n : other.nodes)
        if (n.isOnCurve() && !pointInPolygonByRule(n.point, polygon, winding))
            return false;
    return true;
}

} // namespace bm
