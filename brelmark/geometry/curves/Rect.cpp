#include "brelmark/geometry/curves/Rect.h"

namespace bm {

void Rect::include(const Point &q)
{
    if (empty || inverted()) {
        x1 = x2 = q.x;
        y1 = y2 = q.y;
        empty = false;
        return;
    }
    if (q.x < x1) x1 = q.x;
    if (q.x > x2) x2 = q.x;
    if (q.y < y1) y1 = q.y;
    if (q.y > y2) y2 = q.y;
}

void Rect::unite(const Rect &r)
{
    if (!r.isValid())
        return;
    if (!isValid()) {
        *this = r;
        return;
    }
    if (r.x1 < x1) x1 = r.x1;
    if (r.y1 < y1) y1 = r.y1;
    if (r.x2 > x2) x2 = r.x2;
    if (r.y2 > y2) y2 = r.y2;
}

namespace {

int thirdOf(double v, double lo, double hi)
{
    const double w = hi - lo;
    if (v < lo + w / 3)
        return 0;
    if (v > hi - w / 3)
        return 2;
    return 1;
}

} // namespace

int Rect::zoneX(double v) const
{
    return isValid() ? thirdOf(v, x1, x2) : thirdOf(v, 0, 0);
}

int Rect::zoneY(double v) const
{
    return isValid() ? thirdOf(v, y1, y2) : thirdOf(v, 0, 0);
}

} // namespace bm
