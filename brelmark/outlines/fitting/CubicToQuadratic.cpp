#include "brelmark/outlines/fitting/CubicToQuadratic.h"

#include "brelmark/builder/Builder.h"
#include "brelmark/geometry/fitting/ContourSplines.h"
#include "brelmark/geometry/fitting/ToSpline.h"
#include "brelmark/geometry/pens/Transfer.h"

#include <algorithm>
#include <string>

namespace bm {

namespace {

// One call of a contour's stream: its kind is the node kind it would build.
struct SplineSourceSegment {
    std::int32_t kind;
    Point c1;
    Point c2;
    Point p;
};

// The segments of one contour, as its stream sends them.
class SplineSegmentRecorder : public Transfer {
public:
    std::vector<SplineSourceSegment> segments;
    bool closedByCurve = false;

    bool beginContour(int, int) override { return true; }
    void moveTo(const Point &p, int) override { segments.push_back({bmMOVE, {}, {}, p}); }
    void lineTo(const Point &p, int) override { segments.push_back({bmLINE, {}, {}, p}); }
    void offCurve(const Point &p, int) override { segments.push_back({bmOFFCURVE, {}, {}, p}); }
    void curveTo(const Point &c1, const Point &c2, const Point &p, int) override
    {
        segments.push_back({bmCURVE, c1, c2, p});
    }
    void endContour(bool closed) override { closedByCurve = closed; }
};

// Appends the converter's rows to one node list per master.
class MasterSplineNodes : public ToSpline {
public:
    std::vector<NodeList> nodes;

    explicit MasterSplineNodes(std::size_t masters) : ToSpline(0), nodes(masters) {}

    // Only rows are converted here; single points have no master to go to.
    void emitPoint(const Point &, bool) override {}
    void emitPoints(const std::vector<Point> &points, bool onCurve) override
    {
        for (std::size_t i = 0; i < nodes.size(); ++i)
            nodes[i].emplace_back(onCurve ? bmLINE : bmOFFCURVE, points[i]);
    }

    // A line that goes nowhere in every master is dropped, as a single contour drops it.
    void lineRow(const std::vector<Point> &points)
    {
        bool repeats = true;
        for (std::size_t i = 0; i < nodes.size() && repeats; ++i)
            repeats = !nodes[i].empty() && fuzzyEqualPoint(nodes[i].back().point, points[i]);
        if (!repeats)
            emitPoints(points, true);
    }

    // Drops a closing node that repeats the first, in every master or in none.
    void dropClosingDuplicate(bool closedByCurve, bool open)
    {
        bool drop = closedByCurve;
        if (!drop && !open) {
            drop = true;
            for (const NodeList &list : nodes)
                drop = drop && list.size() > 2 && list.back().isOnCurve()
                       && fuzzyEqualPoint(list.back().point, list.front().point);
        }
        for (NodeList &list : nodes) {
            if (drop && !list.empty())
                list.pop_back();
            if (!list.empty())
                list.front().kind = bmMOVE;
        }
    }
};

bool sameSplineSegmentKinds(const SplineSegmentRecorder &a, const SplineSegmentRecorder &b)
{
    return a.closedByCurve == b.closedByCurve
           && std::equal(a.segments.begin(), a.segments.end(), b.segments.begin(), b.segments.end(),
                         [](const SplineSourceSegment &x, const SplineSourceSegment &y) { return x.kind == y.kind; });
}

} // namespace

void Contour::toShortSplines(double tolerance, bool shortSplines, bool roundCoordinates)
{
    Builder builder;
    builder.beginShape(std::string(), -1, false);
    ContourSplines filter(builder);
    filter.splines.tolerance = tolerance;
    filter.splines.longSplines = !shortSplines;
    filter.splines.roundCoordinates = roundCoordinates;
    transferTo(filter);
    if (builder.currentShape->contours.empty())
        return;
    // The stream carries only geometry: the name and the opaque attribute stay this contour's.
    Contour &built = builder.currentShape->contours.front();
    open = built.open;
    nodes.swap(built.nodes);
    autoSmooth();
}

bool contoursToShortSplines(const std::vector<Contour *> &masters, double tolerance, bool shortSplines,
                            bool roundCoordinates)
{
    if (masters.empty())
        return false;
    std::vector<SplineSegmentRecorder> sources(masters.size());
    for (std::size_t i = 0; i < masters.size(); ++i) {
        if (masters[i]->open != masters.front()->open)
            return false;
        masters[i]->transferTo(sources[i]);
        if (!sameSplineSegmentKinds(sources[i], sources.front()))
            return false;
    }
    MasterSplineNodes converter(masters.size());
    converter.tolerance = tolerance;
    converter.longSplines = !shortSplines;
    converter.roundCoordinates = roundCoordinates;
    std::vector<Point> lasts(masters.size());
    std::vector<Point> row(masters.size());
    std::vector<Curve> curves(masters.size());
    for (std::size_t s = 0; s < sources.front().segments.size(); ++s) {
        const std::int32_t kind = sources.front().segments[s].kind;
        for (std::size_t i = 0; i < masters.size(); ++i) {
            const SplineSourceSegment &segment = sources[i].segments[s];
            row[i] = bm_roundPoint(segment.p, roundCoordinates && kind != bmOFFCURVE);
            curves[i] = Curve(lasts[i], segment.c1, segment.c2, segment.p);
            if (kind != bmOFFCURVE)
                lasts[i] = segment.p;
        }
        switch (kind) {
        case bmMOVE: converter.emitPoints(row, true); break;
        case bmLINE: converter.lineRow(row); break;
        case bmOFFCURVE: converter.emitPoints(row, false); break;
        default: converter.convertCurves(curves); break;
        }
    }
    converter.dropClosingDuplicate(sources.front().closedByCurve, masters.front()->open);
    for (std::size_t i = 0; i < masters.size(); ++i) {
        masters[i]->nodes.swap(converter.nodes[i]);
        masters[i]->autoSmooth();
    }
    return true;
}

} // namespace bm
