#include "brelmark/records/Hint.h"

#include "brelmark/geometry/curves/Matrix.h"
#include "brelmark/geometry/curves/Point.h"
#include "brelmark/text/Strings.h"

#include <charconv>
#include <cmath>

namespace bm {

namespace {

// A node name that reads as a negative number marks a ghost hint's missing second node.
bool hintNameIsNegativeNumber(const std::string &text)
{
    std::size_t start = 0;
    while (start < text.size() && isBlank(text[start]))
        ++start;
    double value = 0;
    const char *first = text.data() + start;
    const auto result = std::from_chars(first, text.data() + text.size(), value);
    return result.ec == std::errc() && value < 0;
}

bool hintHasGhostWidth(const Hint &hint)
{
    return hint.dv == kGhostTopWidth || hint.dv == kGhostBottomWidth;
}

} // namespace

bool Hint::isGhost() const
{
    if (!name.empty())
        return point1.empty() || hintNameIsNegativeNumber(point1);
    return horizontal && hintHasGhostWidth(*this);
}

double hintLowEdge(const Hint &hint)
{
    if (hint.isGhost())
        return hint.dv == kGhostBottomWidth ? hint.v + hint.dv : hint.v;
    return hint.dv < 0 ? hint.v + hint.dv : hint.v;
}

double hintHighEdge(const Hint &hint)
{
    if (hint.isGhost())
        return hintLowEdge(hint);
    return hint.dv < 0 ? hint.v : hint.v + hint.dv;
}

int Hint::edgeOf(const Point &p, double tolerance) const
{
    const double c = horizontal ? p.y : p.x;
    const double low = hintLowEdge(*this);
    if (std::fabs(c - low) <= tolerance)
        return 1;
    if (isGhost())
        return 0;
    const double high = hintHighEdge(*this);
    if (std::fabs(c - high) <= tolerance)
        return 2;
    return low < c && c < high ? 3 : 0;
}

Hint Hint::transformed(const Matrix &m) const
{
    Hint result = *this;
    if (m.standard())
        return result;
    if (!horizontal) {
        result.v = m.m11 * v + m.dx;
        result.dv = m.m11 * dv;
        return result;
    }
    result.v = m.m22 * v + m.dy;
    // Ghost widths are markers, not distances.
    const bool scaleWidth = point0.empty()
                                ? !hintHasGhostWidth(*this)
                                : !point1.empty() && !hintNameIsNegativeNumber(point1);
    if (scaleWidth)
        result.dv = m.m22 * dv;
    return result;
}

} // namespace bm
