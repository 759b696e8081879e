#include "brelmark/sfntexport/ExportSplines.h"

#include "brelmark/geometry/curves/Curve.h"
#include "brelmark/glyphs/TrueTypeData.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ot {

std::int16_t roundToInt16(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double low = std::numeric_limits<std::int16_t>::min();
    constexpr double high = std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(bm::roundHalfAway(std::clamp(value, low, high)));
}

ExportSplines::ExportSplines(bm::TrueTypeData &record, double tolerance_) : bm::ToSpline(0), target(record)
{
    roundCoordinates = true;
    tolerance = std::max(0.1, tolerance_);
}

void ExportSplines::addPoint(const bm::Point &p, bool onCurve)
{
    bm::TrueTypePoint point;
    point.x = roundToInt16(p.x);
    point.y = roundToInt16(p.y);
    point.flag = onCurve ? bm::ttOnCurve : 0;
    if (onCurve)
        current = bm::Point(point.x, point.y);
    target.xMin = std::min(target.xMin, point.x);
    target.yMin = std::min(target.yMin, point.y);
    target.xMax = std::max(target.xMax, point.x);
    target.yMax = std::max(target.yMax, point.y);
    if (!pendingName.empty()) {
        target.pointsMap[pendingName] = static_cast<std::int32_t>(target.points.size());
        pendingName.clear();
    }
    target.points.push_back(point);
}

void ExportSplines::addPointSet(const std::vector<bm::Point> &points, bool onCurve)
{
    if (masterIndex >= 0 && static_cast<std::size_t>(masterIndex) < points.size())
        addPoint(points[static_cast<std::size_t>(masterIndex)], onCurve);
}

void ExportSplines::addNode(const bm::Node &node, const bm::Point &p, bool first)
{
    if (first) {
        contourStart = p;
        pendingHandles = 0;
    }
    std::int32_t kind = node.kind;
    if (kind == bm::bmCURVE && cubicAsOffCurve)
        kind = bm::bmOFFCURVE;
    switch (kind) {
    case bm::bmMOVE:
    case bm::bmLINE:
        if (pendingHandles == 2) {
            finishCubic(p);
            if (!node.name.empty())
                target.pointsMap[node.name] = static_cast<std::int32_t>(target.points.size()) - 1;
            return;
        }
        flushHandles();
        pendingName = node.name;
        addPoint(p, true);
        return;
    case bm::bmOFFCURVE:
        flushHandles();
        pendingName = node.name;
        addPoint(p, false);
        current = p;
        return;
    case bm::bmCURVE:
        if (pendingHandles == 2)
            flushHandles();
        handles[pendingHandles++] = p;
        return;
    default:
        return;
    }
}

void ExportSplines::closeContour()
{
    if (pendingHandles == 2)
        finishCubic(contourStart);
    else
        flushHandles();
}

void ExportSplines::finishCubic(const bm::Point &end)
{
    pendingName.clear();
    pendingHandles = 0;
    convertCurve(bm::Curve(current, handles[0], handles[1], end));
}

// Handles that make no cubic (one before an on-curve point, any before a quadratic point)
// stay in the outline as quadratic control points.
void ExportSplines::flushHandles()
{
    const int count = pendingHandles;
    pendingHandles = 0;
    for (int i = 0; i < count; ++i)
        addPoint(handles[i], false);
}

} // namespace ot
