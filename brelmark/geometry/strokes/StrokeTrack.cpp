#include "brelmark/geometry/strokes/StrokeTrack.h"

#include "brelmark/geometry/contours/Contour.h"
#include "brelmark/geometry/fitting/CubicSpline1D.h"
#include "brelmark/geometry/curves/Line.h"
#include "brelmark/geometry/curves/Tolerances.h"

#include <algorithm>
#include <cmath>

namespace bm {

namespace {

constexpr int kContourRenderQuality = 10;

// Length of the polyline from point 0 to each point.
std::vector<double> trackRunningLengths(const std::vector<TrackedPoint> &points)
{
    std::vector<double> lengths(points.size(), 0.0);
    for (size_t j = 1; j < points.size(); ++j)
        lengths[j] = lengths[j - 1] + (points[j].point() - points[j - 1].point()).len();
    return lengths;
}

} // namespace

StrokeTrack StrokeTrack::fromContour(const Contour &contour)
{
    std::vector<Point> polyline;
    Contour::toPolyline(polyline, contour, kContourRenderQuality);
    StrokeTrack track;
    track.addPoints(polyline, false);
    return track;
}

StrokeTrack StrokeTrack::copy(const StrokeTrack &other)
{
    StrokeTrack track;
    track.points = other.points;
    return track;
}

void StrokeTrack::resetParameters()
{
    const StrokeTrack defaults;
    carriedA = defaults.carriedA;
    carriedB = defaults.carriedB;
    innerCornerLimit = defaults.innerCornerLimit;
    outerCornerLimit = defaults.outerCornerLimit;
    startCapExtension = defaults.startCapExtension;
    endCapExtension = defaults.endCapExtension;
}

void StrokeTrack::addPoints(const std::vector<Point> &list, bool closed)
{
    points.clear();
    if (!closed || list.size() <= 2) {
        points.reserve(list.size());
        for (const Point &p : list)
            points.emplace_back(p.x, p.y);
        return;
    }
    // A closed run starts and ends on one point inside a straight stretch, so that the two
    // sides close on themselves with every corner joined: at the first point when the seam
    // runs straight through it, else at the middle of the closing segment.
    const Point first = list.front();
    size_t count = list.size();
    const Point repeat = list.back();
    if (std::fabs(repeat.x - first.x) < kCoincidentTolerance && std::fabs(repeat.y - first.y) < kCoincidentTolerance)
        --count;
    const Point last = list[count - 1];
    const bool straightSeam = (list[1] - first).collinear(first - last);
    const Point seam = straightSeam ? first : (first + last) * 0.5;
    points.reserve(count + 2);
    if (!straightSeam)
        points.emplace_back(seam.x, seam.y);
    for (size_t i = 0; i < count; ++i)
        points.emplace_back(list[i].x, list[i].y);
    points.emplace_back(seam.x, seam.y);
}

void StrokeTrack::setWidthProfile(const double *values, int count)
{
    if (!values || count < 2 || points.empty())
        return;
    const std::vector<double> lengths = trackRunningLengths(points);
    const double total = lengths.back();
    if (total == 0 || !std::isfinite(total))
        return;
    std::vector<double> ys(values, values + count);
    if (!replaceNonFinite(ys))
        return;
    std::vector<double> xs(ys.size());
    for (int k = 0; k < count; ++k)
        xs[k] = static_cast<double>(k) / (count - 1);
    CubicSpline1D spline;
    if (!spline.build(xs, ys))
        return;
    // A negative scale would turn the nib inside out and swap the two sides.
    points[0].scale = std::max(0.0, ys[0]);
    for (size_t j = 1; j < points.size(); ++j)
        points[j].scale = std::max(0.0, spline.value(lengths[j] / total, points[j].scale));
}

double StrokeTrack::length() const
{
    return points.empty() ? 0.0 : trackRunningLengths(points).back();
}

double StrokeTrack::scaleAt(int index) const
{
    if (index < 0 || index >= static_cast<int>(points.size()))
        return 1.0;
    return points[index].scale;
}

bool StrokeTrack::segmentIntersection(int i, int j, Point &out) const
{
    const int n = static_cast<int>(points.size());
    if (i <= 0 || j <= 0 || i >= n || j >= n)
        return false;
    const Line a(points[i - 1].point(), points[i].point());
    const Line b(points[j - 1].point(), points[j].point());
    return a.intersection(b, out);
}

int StrokeTrack::cutLoop(int i, int j, const Point &position)
{
    if (i < 0 || j > static_cast<int>(points.size()) || i >= j - 1)
        return 0;
    points.erase(points.begin() + i + 1, points.begin() + j);
    points[i] = TrackedPoint(position.x, position.y);
    return j - i - 1;
}

void StrokeTrack::toContour(Contour &contour) const
{
    contour.open = true;
    contour.nodes.clear();
    for (const TrackedPoint &p : points)
        contour.nodes.emplace_back(contour.nodes.empty() ? bmMOVE : bmLINE, p.point());
}

double StrokeTrack::interpolateTable(const double *values, int count, double t)
{
    if (!values || count <= 0)
        return 0;
    if (t <= 0 || count == 1)
        return values[0];
    if (t >= 1)
        return values[count - 1];
    const double u = (count - 1) * t;
    const int k = static_cast<int>(u);
    return values[k] + (values[k + 1] - values[k]) * (u - k);
}

int StrokeTrack::interpolatePairs(const std::vector<std::pair<int, int>> &pairs, int key)
{
    if (pairs.empty())
        return 0;
    if (key <= pairs.front().first)
        return pairs.front().second;
    if (key >= pairs.back().first)
        return pairs.back().second;
    const auto hi = std::lower_bound(pairs.begin(), pairs.end(), key,
                                     [](const std::pair<int, int> &p, int k) { return p.first < k; });
    if (hi->first == key)
        return hi->second;
    const auto lo = std::prev(hi);
    // In 64 bits: the product of a value span and a key span overflows int.
    const long long span = (static_cast<long long>(hi->second) - lo->second) * (static_cast<long long>(key) - lo->first);
    return lo->second + static_cast<int>(span / (static_cast<long long>(hi->first) - lo->first));
}

} // namespace bm
