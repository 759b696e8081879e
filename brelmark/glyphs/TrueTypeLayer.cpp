#include "brelmark/glyphs/TrueTypeData.h"

#include "brelmark/glyphs/TrueTypeContours.h"
#include "brelmark/records/Layer.h"

namespace bm {

namespace {

Point trueTypePosition(const TrueTypePoint &p) { return {double(p.x), double(p.y)}; }

// Appends the nodes of points first..last.
void appendTrueTypeNodes(Contour &contour, const std::vector<TrueTypePoint> &points,
                         const TrueTypeContourRange &range, bool splitRuns, bool cubicHandles)
{
    int offCurveRun = 0;
    for (std::size_t i = range.first; i <= range.last; ++i) {
        const Point p = trueTypePosition(points[i]);
        if (points[i].onCurve()) {
            contour.nodes.emplace_back(bmLINE, p);
            offCurveRun = 0;
        } else if (cubicHandles) {
            contour.nodes.emplace_back(bmCURVE, p);
            offCurveRun = 0;
        } else {
            if (splitRuns && offCurveRun == 2) {
                contour.nodes.emplace_back(bmLINE, (trueTypePosition(points[i - 1]) + p) / 2);
                offCurveRun = 0;
            }
            contour.nodes.emplace_back(bmOFFCURVE, p);
            ++offCurveRun;
        }
    }
}

// Makes the contour start at an on-curve node: its own first point, the last point moved to
// the front, or the implied point between a last and first off-curve point.
void startAtOnCurveNode(Contour &contour)
{
    NodeList &nodes = contour.nodes;
    if (nodes.empty())
        return;
    Node &first = nodes.front();
    const Node &last = nodes.back();
    if (first.isOnCurve()) {
        first.kind = bmMOVE;
    } else if (last.isOnCurve()) {
        Node start(bmMOVE, last.point, last.smooth);
        nodes.pop_back();
        nodes.push_front(start);
    } else {
        nodes.push_front(Node(bmMOVE, (last.point + first.point) / 2, true));
    }
}

} // namespace

void TrueTypeData::fillLayer(Layer &layer, bool splitRuns, bool cubicHandles) const
{
    layer.shapes.clear();
    for (const TrueTypeContourRange &range : trueTypeContourRanges(endpoint, points.size())) {
        if (range.first == range.last)
            continue;
        Contour &contour = layer.addContour(Contour());
        appendTrueTypeNodes(contour, points, range, splitRuns, cubicHandles);
        startAtOnCurveNode(contour);
        contour.autoSmooth();
        contour.autoInterpolated();
    }
}

} // namespace bm
