#include "brelmark/geometry/strokes/StrokeTrack.h"

#include "brelmark/geometry/contours/Contour.h"

#include <algorithm>

namespace bm {

namespace {

constexpr double kResampleMaxStep = 30;
constexpr double kResampleMinSquaredStep = 25;
constexpr int kResampleRenderQuality = 8;

// The points with no step longer than kResampleMaxStep; size receives the larger side of
// the box around every point after the first.
std::vector<Point> resampleDensified(const std::vector<TrackedPoint> &points, double &size)
{
    std::vector<Point> dense{points.front().point()};
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool boxed = false;
    const auto keep = [&](const Point &p) {
        dense.push_back(p);
        minX = boxed ? std::min(minX, p.x) : p.x;
        maxX = boxed ? std::max(maxX, p.x) : p.x;
        minY = boxed ? std::min(minY, p.y) : p.y;
        maxY = boxed ? std::max(maxY, p.y) : p.y;
        boxed = true;
    };
    for (size_t j = 1; j < points.size(); ++j) {
        const Point from = points[j - 1].point();
        const Point to = points[j].point();
        const double a = (to - from).len();
        if (a > kResampleMaxStep) {
            const int parts = roundHalfAway(a / kResampleMaxStep);
            for (int k = 1; k < parts; ++k)
                keep(from + (to - from) * (static_cast<double>(k) / parts));
        }
        keep(to);
    }
    size = std::max(maxX - minX, maxY - minY);
    return dense;
}

} // namespace

void StrokeTrack::resample()
{
    if (points.size() < 2)
        return;
    double size = 0;
    const std::vector<Point> dense = resampleDensified(points, size);
    if (size <= 0)
        return;
    const Contour fitted(dense, size / 100);
    std::vector<Point> flat{points.front().point()};
    Contour::toPolyline(flat, fitted, kResampleRenderQuality);
    points.clear();
    points.emplace_back(flat.front().x, flat.front().y);
    for (size_t j = 1; j < flat.size(); ++j) {
        const bool far = squaredDistance(flat[j], points.back().point()) > kResampleMinSquaredStep;
        if (far || j + 1 == flat.size())
            points.emplace_back(flat[j].x, flat[j].y);
    }
}

} // namespace bm
