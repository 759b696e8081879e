#include "model/geometry/QuadInversion.h"

#include "model/geometry/RootSolvers.h"

#include <cmath>

namespace quadinversiondetail {

// Keeps roots whose partner coordinate cannot be found clearly behind the others.
constexpr double kUnreachable = 1e11;

// One unknown from the other: x = (e - b k) / (slope k + c), taken on the axis where the
// denominator is larger.
double partner(const QPointF &e, const QPointF &b, const QPointF &slope, const QPointF &c,
               double known, bool &found)
{
    const double dx = slope.x() * known + c.x();
    const double dy = slope.y() * known + c.y();
    found = dx != 0 || dy != 0;
    if (!found)
        return kUnreachable;
    if (std::fabs(dx) >= std::fabs(dy))
        return (e.x() - b.x() * known) / dx;
    return (e.y() - b.y() * known) / dy;
}

// Solves for the first unknown along `along`, the second towards `across`, and answers the
// pair nearer the origin (the second root's on a tie).
bool solvePair(const QPointF &e, const QPointF &along, const QPointF &across, const QPointF &k,
               double &first, double &second)
{
    double r1 = 0, r2 = 0;
    const double constant = e.x() * across.y() - e.y() * across.x();
    const double linear = k.y() * e.x() - across.y() * along.x() + across.x() * along.y() - k.x() * e.y();
    const double quadratic = k.x() * along.y() - k.y() * along.x();
    if (solveQuadratic(constant, linear, quadratic, r1, r2) == 0)
        return false;
    bool found1 = false, found2 = false;
    const double p1 = partner(e, along, k, across, r1, found1);
    const double p2 = partner(e, along, k, across, r2, found2);
    if (!found1 && !found2)
        return false;
    if (std::fabs(r1) + std::fabs(p1) < std::fabs(r2) + std::fabs(p2)) {
        first = r1;
        second = p1;
    } else {
        first = r2;
        second = p2;
    }
    return true;
}

} // namespace quadinversiondetail

bool inverseBilinear(const QPointF &a, const QPointF &b, const QPointF &c, const QPointF &d,
                     const QPointF &p, double &s, double &v)
{
    const QPointF e = p - a, along = b - a, across = c - a, k = d - c - b + a;
    if (quadinversiondetail::solvePair(e, along, across, k, s, v))
        return true;
    // Degenerate in s (no root, or no v for either root): solve for v first.
    return quadinversiondetail::solvePair(e, across, along, k, v, s);
}

bool bilinearParamsFromLines(const QLineF &first, const QLineF &second, const QPointF &p,
                             double &s, double &v)
{
    if (first == second)
        return false;
    return inverseBilinear(first.p1(), first.p2(), second.p1(), second.p2(), p, s, v);
}
