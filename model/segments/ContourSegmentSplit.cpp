#include "model/segments/ContourSegment.h"

#include "model/geometry/RootSolvers.h"

#include <cmath>
#include <utility>

namespace segment_split_detail {

// Roots of the derivative of one coordinate of a cubic, in the order they are considered.
struct DerivativeRoots {
    int count = 0;
    double roots[2] = {};

    bool near(double t) const
    {
        for (int i = 0; i < count; ++i) {
            if (std::fabs(roots[i] - t) <= 1e-12)
                return true;
        }
        return false;
    }
};

DerivativeRoots cubicDerivativeRoots(double k0, double k1, double k2, double k3)
{
    const double c = 3 * (k1 - k0);
    const double b = 3 * (k2 - k0) - 2 * c;
    const double a = k3 - k0 - c - b;
    double r1 = 0, r2 = 0;
    DerivativeRoots out;
    const int n = solveQuadratic(c, 2 * b, 3 * a, r1, r2);
    if (n == 2) {
        out.roots[0] = r2;
        out.roots[1] = r1;
        out.count = 2;
    } else if (n == 1) {
        out.roots[0] = r1;
        out.count = 1;
    }
    return out;
}

bool strictlyInside(double t) { return t > 0 && t < 1; }

} // namespace segment_split_detail

int ContourSegment::monotonicSplit(double *params, QPointF *pointsOut)
{
    splitCount_ = 0;
    const QPointF *p = points_;
    int n = 0;
    const auto append = [&](double t) { params[n++] = t; };
    if (count_ == 2) {
        append(0);
        append(1);
    } else if (count_ == 3) {
        append(0);
        const double denX = p[0].x() - 2 * p[1].x() + p[2].x();
        const double c = std::fabs(denX) <= 1e-12 ? 0 : (p[0].x() - p[1].x()) / denX;
        if (std::fabs(denX) > 1e-12 && segment_split_detail::strictlyInside(c))
            append(c);
        const double denY = p[0].y() - 2 * p[1].y() + p[2].y();
        if (std::fabs(denY) > 1e-12) {
            const double e = (p[0].y() - p[1].y()) / denY;
            if (segment_split_detail::strictlyInside(e) && std::fabs(c - e) > 1e-12)
                append(e);
        }
        if (n == 3 && params[1] > params[2])
            std::swap(params[1], params[2]);
        append(1);
    } else if (count_ == 4) {
        append(0);
        const auto xs = segment_split_detail::cubicDerivativeRoots(p[0].x(), p[1].x(), p[2].x(), p[3].x());
        const auto ys = segment_split_detail::cubicDerivativeRoots(p[0].y(), p[1].y(), p[2].y(), p[3].y());
        for (int i = 0; i < xs.count; ++i) {
            if (segment_split_detail::strictlyInside(xs.roots[i]))
                append(xs.roots[i]);
        }
        for (int i = 0; i < ys.count; ++i) {
            if (segment_split_detail::strictlyInside(ys.roots[i]) && !xs.near(ys.roots[i]))
                append(ys.roots[i]);
        }
        for (int i = 1; i < n - 1; ++i) {
            for (int j = i + 1; j < n; ++j) {
                if (params[j] < params[i])
                    std::swap(params[i], params[j]);
            }
        }
        append(1);
    } else {
        return 0;
    }
    if (pointsOut) {
        for (int i = 0; i < n; ++i)
            pointsOut[i] = i == 0 ? p[0] : i == n - 1 ? p[count_ - 1] : pointAt(params[i]);
    }
    splitCount_ = n;
    return n;
}
