#include "brelmark/geometry/pens/TransferRenderer.h"

#include "brelmark/geometry/contours/Contour.h"
#include "brelmark/geometry/curves/Curve.h"
#include "brelmark/geometry/curves/Tolerances.h"

#include <cmath>

namespace bm {

namespace {

// Lines longer than this are subdivided, into steps of about kRenderStep.
constexpr double kRenderLongestChord = 7.5;
constexpr double kRenderStep = 5;

} // namespace

TrRender::~TrRender() = default;

bool TrRender::beginContour(int open, int nodeCount)
{
    open_ = open != 0;
    started_ = false;
    if (nodeCount > 0 && quality > 0)
        points.reserve(points.size() + std::size_t(nodeCount) * std::size_t(quality));
    return true;
}

void TrRender::moveTo(const Point &p, int)
{
    points.push_back(p);
    start_ = p;
    started_ = true;
}

void TrRender::lineTo(const Point &p, int)
{
    if (!points.empty()) {
        const Point from = points.back();
        const double d = (p - from).len();
        if (d > kRenderLongestChord && std::isfinite(d)) {
            const double n = std::floor(d / kRenderStep + 0.5);
            for (double i = 1; i < n; ++i)
                points.push_back(from + (p - from) * (i / n));
        }
    }
    points.push_back(p);
}

void TrRender::curveTo(const Point &c1, const Point &c2, const Point &p, int smooth)
{
    // Without a current point there is no curve to sample, only its end.
    if (points.empty()) {
        lineTo(p, smooth);
        return;
    }
    std::array<Point, kMaxRenderSamples> samples;
    const int n = Curve(points.back(), c1, c2, p).render(samples, quality);
    for (int i = 0; i < n; ++i)
        lineTo(samples[i], smooth);
}

void TrRender::endContour(bool)
{
    if (!open_ && started_ && !points.empty()) {
        const Point last = points.back();
        if (std::fabs(last.x - start_.x) >= kCoincidentTolerance ||
            std::fabs(last.y - start_.y) >= kCoincidentTolerance)
            lineTo(start_, 0);
    }
    started_ = false;
}

void Contour::toPolyline(std::vector<Point> &points, const Contour &contour, int quality)
{
    TrRender renderer(points, quality);
    contour.transferTo(renderer);
}

} // namespace bm
