#include "brelmark/geometry/fitting/CurveSplitFilters.h"

namespace {

// Split pieces no wider than this in parameter are dropped.
constexpr double kForwardedPieceMinimumSpan = 0.001;

} // namespace

void bm_forwardCurvePiece(bm::Transfer &next, const bm::Curve &curve, double a, double b, int smooth)
{
    if (!(a < b && b - a > kForwardedPieceMinimumSpan && a < 1 && b > 0))
        return;
    const bm::Curve piece = curve.segment(a, b);
    next.curveTo(piece.q1, piece.q2, piece.q3, b != 1 ? 1 : smooth);
}

namespace bm {

void NoIflectionsFilter::curveTo(const Point &c1, const Point &c2, const Point &p, int smoothFlag)
{
    smooth = smoothFlag;
    const Curve curve(last, c1, c2, p);
    curve.splitAtInflections(
        [this](double a, double b, const Curve &c) { bm_forwardCurvePiece(next, c, a, b, smooth); });
    last = p;
}

void NoExtremaFilter::curveTo(const Point &c1, const Point &c2, const Point &p, int smoothFlag)
{
    smooth = smoothFlag;
    const Curve curve(last, c1, c2, p);
    curve.splitAtExtrema([this](double a, double b, const Curve &c) { bm_forwardCurvePiece(next, c, a, b, smooth); },
                         true, true, false);
    last = p;
}

} // namespace bm
