#include "brelmark/geometry/curves/Point.h"

#include "brelmark/geometry/curves/Matrix.h"
#include "brelmark/geometry/curves/Tolerances.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace bm {

int roundHalfAway(double v)
{
    return v > 0 ? static_cast<int>(std::floor(v + 0.5)) : static_cast<int>(std::ceil(v - 0.5));
}

int Point::rx() const { return roundHalfAway(x); }
int Point::ry() const { return roundHalfAway(y); }

Point Point::direction() const
{
    const double sq = x * x + y * y;
    if (sq == 0)
        return {0, 0};
    const double l = std::sqrt(sq);
    return {x / l, y / l};
}

double Point::len() const { return std::sqrt(x * x + y * y); }

void Point::transform(const Matrix &m)
{
    if (!m.standard())
        *this = m.map(*this);
}

Point Point::transformed(const Matrix &m) const
{
    Point p = *this;
    p.transform(m);
    return p;
}

bool Point::collinear(const Point &q) const
{
    const double eps = kCoincidentTolerance;
    const auto tiny = [eps](const Point &v) { return std::fabs(v.x) < eps && std::fabs(v.y) < eps; };
    if (tiny(*this) || tiny(q))
        return false;
    if (dot(*this, q) < 0)
        return false;
    if (2 * std::fabs(q.y * x - q.x * y) > std::fabs(x) + std::fabs(y) + std::fabs(q.x) + std::fabs(q.y))
        return false;
    const auto mismatch = [eps](double a, double b) {
        return (std::fabs(a) < eps && std::fabs(b) >= eps) || (std::fabs(b) < eps && std::fabs(a) >= eps);
    };
    return !mismatch(x, q.x) && !mismatch(y, q.y);
}

Point Point::angleDiff(const Point &q) const { return {x * q.x + y * q.y, q.x * y - x * q.y}; }

Point Point::angleSum(const Point &q) const { return {x * q.x - y * q.y, q.y * x + y * q.x}; }

namespace {

// Maps a double to an unsigned key whose order follows the numbers' order; +0 and -0 share one key.
std::uint64_t orderedKey(double v)
{
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    constexpr std::uint64_t sign = std::uint64_t(1) << 63;
    return (bits & sign) ? ~bits + 1 : bits | sign;
}

} // namespace

bool fuzzyEqualDouble(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return false;
    const std::uint64_t ka = orderedKey(a);
    const std::uint64_t kb = orderedKey(b);
    const std::uint64_t diff = ka > kb ? ka - kb : kb - ka;
    return diff <= static_cast<std::uint64_t>(kFuzzyUlps);
}

bool fuzzyEqualPoint(const Point &p, const Point &q)
{
    return fuzzyEqualDouble(p.x, q.x) && fuzzyEqualDouble(p.y, q.y);
}

} // namespace bm
