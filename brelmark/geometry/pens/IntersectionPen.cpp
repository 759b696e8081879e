#include "brelmark/geometry/pens/IntersectionPen.h"

#include "brelmark/geometry/curves/Curve.h"
#include "brelmark/geometry/curves/Line.h"

#include <algorithm>
#include <array>

namespace bm {

namespace {
constexpr int kIntersectRenderQuality = 30;
}

void TrIntersect::matrix(const Matrix &m) { transform = m; }

bool TrIntersect::beginContour(int isOpen, int)
{
    open = isOpen != 0;
    return true;
}

void TrIntersect::moveTo(const Point &p, int)
{
    current = transform.map(p);
    start = current;
}

void TrIntersect::lineTo(const Point &p, int) { advanceTo(transform.map(p)); }

void TrIntersect::curveTo(const Point &c1, const Point &c2, const Point &p, int)
{
    const Curve curve(current, transform.map(c1), transform.map(c2), transform.map(p));
    std::array<Point, kMaxRenderSamples> samples;
    const int count = curve.render(samples, kIntersectRenderQuality);
    for (int i = 0; i < count; ++i)
        advanceTo(samples[i]);
    current = curve.q3;
}

void TrIntersect::closeContour()
{
    if (!open)
        advanceTo(start);
}

bool TrIntersect::beginShape(const std::string &, int, bool) { return true; }

bool TrIntersect::beginLayer(double, double, const std::string &, bool visible, bool, int)
{
    left = kNoLeft;
    right = kNoRight;
    return visible;
}

void TrIntersect::advanceTo(const Point &p)
{
    double x = 0;
    if (Line(current, p).intersectY(level, x)) {
        left = std::min(left, x);
        right = std::max(right, x);
    }
    current = p;
}

} // namespace bm
