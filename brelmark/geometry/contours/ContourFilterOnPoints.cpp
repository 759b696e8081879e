#include "brelmark/geometry/contours/Contour.h"

#include <cmath>
#include <iterator>

namespace bm {

namespace {

// An on-curve point this close to the midpoint of its off-curve neighbours is the implied one.
constexpr double kImpliedPointTolerance = 0.05;

bool isAxisExtremum(double value, double before, double after)
{
    return (value >= before && value >= after) || (value <= before && value <= after);
}

// An on-curve node between two off-curve nodes that the quadratic outline implies anyway.
// Extrema stay, since they anchor the outline at its bounding box.
bool isRedundantOnPoint(const Node &before, const Node &node, const Node &after)
{
    if (!node.isOnCurve() || before.kind != bmOFFCURVE || after.kind != bmOFFCURVE)
        return false;
    const Point &p = node.point;
    const Point &a = before.point;
    const Point &b = after.point;
    if (isAxisExtremum(p.x, a.x, b.x) || isAxisExtremum(p.y, a.y, b.y))
        return false;
    const Point middle = (a + b) / 2;
    return std::fabs(p.x - middle.x) <= kImpliedPointTolerance && std::fabs(p.y - middle.y) <= kImpliedPointTolerance;
}

} // namespace

void Contour::filterOnPoints()
{
    if (nodes.size() < 3)
        return;
    // The first node starts the contour and is never a candidate.
    NodeIter before = nodes.begin();
    NodeIter node = std::next(before);
    while (std::next(node) != nodes.end()) {
        const NodeIter after = std::next(node);
        if (isRedundantOnPoint(*before, *node, *after)) {
            nodes.erase(node);
        } else {
            before = node;
        }
        node = after;
    }
}

} // namespace bm
