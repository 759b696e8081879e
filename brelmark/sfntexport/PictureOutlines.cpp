#include "brelmark/sfntexport/PictureOutlines.h"

#include "brelmark/outlines/tracer/BitmapTrace.h"
#include "brelmark/geometry/curves/Tolerances.h"
#include "brelmark/outlines/tracer/TraceOptions.h"
#include "brelmark/records/Shape.h"

#include <cmath>
#include <vector>

namespace bm {

namespace {

constexpr int kPictureTraceAttempts = 9; // a tenth attempt would never be accepted
constexpr int kPictureSizeStep = 5;      // smallest kept contour grows by this per attempt
constexpr std::int32_t kPictureMaxNodes = 12000;

double pictureRoundHalfAway(double v) { return v > 0 ? std::floor(v + 0.5) : std::ceil(v - 0.5); }

bool pictureNear(const Point &a, const Point &b)
{
    return std::fabs(a.x - b.x) <= kCoincidentTolerance && std::fabs(a.y - b.y) <= kCoincidentTolerance;
}

TraceOptions pictureTraceOptions(int size)
{
    TraceOptions options;
    options.tolerance = 1;
    options.curveFit = 7.0;
    options.straightenAngle = 3;
    options.curveDegree = 2;
    options.extremes = true;
    options.minSize = size;
    return options;
}

const Shape *pictureExtentMarkers(const Shape &shape, Shape &scratch)
{
    scratch = Shape();
    for (const Point &corner : {Point(0, 0), Point(shape.picture.width, shape.picture.height)}) {
        Contour marker;
        marker.nodes.emplace_back(bmMOVE, corner);
        scratch.contours.push_back(marker);
    }
    scratch.matrix = shape.matrix;
    return &scratch;
}

// Nodes without a position go; the others move to whole units.
void roundTracedNodes(NodeList &nodes)
{
    for (auto it = nodes.begin(); it != nodes.end();) {
        if (std::isnan(it->point.x) || std::isnan(it->point.y)) {
            it = nodes.erase(it);
            continue;
        }
        it->point = Point(pictureRoundHalfAway(it->point.x), pictureRoundHalfAway(it->point.y));
        ++it;
    }
}

// Whether the off-curve run between the on-curve nodes `from` and `to` draws nothing a
// line would not.
bool vanishingRun(const std::vector<Node> &nodes, std::size_t from, std::size_t to)
{
    const std::size_t n = nodes.size();
    const std::size_t first = (from + 1) % n;
    if (first == to)
        return false;
    if ((first + 1) % n == to)
        return pictureNear(nodes[first].point, nodes[from].point) || pictureNear(nodes[first].point, nodes[to].point);
    for (std::size_t i = first; i != to; i = (i + 1) % n)
        if (!pictureNear(nodes[i].point, nodes[(i + n - 1) % n].point))
            return false;
    return pictureNear(nodes[to].point, nodes[(to + n - 1) % n].point);
}

void dropVanishingRuns(NodeList &list)
{
    std::vector<Node> nodes(list.begin(), list.end());
    std::vector<std::size_t> onCurve;
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].isOnCurve())
            onCurve.push_back(i);
    if (onCurve.empty())
        return;
    std::vector<bool> drop(nodes.size(), false);
    for (std::size_t k = 0; k < onCurve.size(); ++k) {
        const std::size_t from = onCurve[k];
        const std::size_t to = onCurve[(k + 1) % onCurve.size()];
        if (!vanishingRun(nodes, from, to))
            continue;
        for (std::size_t i = (from + 1) % nodes.size(); i != to; i = (i + 1) % nodes.size())
            drop[i] = true;
    }
    list.clear();
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (!drop[i])
            list.push_back(nodes[i]);
}

// Of two coincident on-curve nodes in a row (the last and the first count as a row), the
// later one goes.
void mergeCoincidentNodes(NodeList &nodes)
{
    for (auto it = nodes.begin(); it != nodes.end() && nodes.size() > 1;) {
        auto next = std::next(it);
        const bool last = next == nodes.end();
        if (last)
            next = nodes.begin();
        if (it->isOnCurve() && next->isOnCurve() && pictureNear(it->point, next->point)) {
            if (last) {
                nodes.erase(it);
                return;
            }
            nodes.erase(next);
            continue;
        }
        ++it;
    }
}

bool tracedContourTooSmall(const Contour &contour, int size)
{
    if (contour.nodes.size() < 2)
        return true;
    Rect box;
    for (const Node &node : contour.nodes)
        box.include(node.point);
    return box.x2 - box.x1 <= size && box.y2 - box.y1 <= size;
}

} // namespace

void simplifyTracedShape(Shape &shape, int size)
{
    for (auto it = shape.contours.begin(); it != shape.contours.end();) {
        roundTracedNodes(it->nodes);
        if (!it->nodes.empty()) {
            dropVanishingRuns(it->nodes);
            mergeCoincidentNodes(it->nodes);
        }
        if (tracedContourTooSmall(*it, size))
            it = shape.contours.erase(it);
        else
            ++it;
    }
}

const Shape *outlineForExport(const Shape &shape, bool skipTracing, bool allowTracing, bool fallback,
                              Shape &scratch)
{
    if (shape.hasContours())
        return &shape;
    if (shape.picture.isEmpty())
        return nullptr;
    if (skipTracing)
        return pictureExtentMarkers(shape, scratch);
    if (!allowTracing)
        return nullptr;
    scratch = Shape();
    for (int attempt = 1; attempt <= kPictureTraceAttempts; ++attempt) {
        const int size = kPictureSizeStep * attempt;
        scratch.contours.clear();
        if (!traceBitmap(pictureTraceOptions(size), scratch, shape.picture))
            break;
        scratch.matrix = shape.matrix;
        scratch.applyTransform();
        simplifyTracedShape(scratch, size);
        if (scratch.countNodes() <= kPictureMaxNodes)
            return &scratch;
    }
    return fallback ? pictureExtentMarkers(shape, scratch) : nullptr;
}

} // namespace bm
