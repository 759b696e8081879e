#include "brelmark/geometry/curves/Rect.h"

#include "brelmark/geometry/curves/Matrix.h"

#include <cmath>
#include <utility>

namespace bm {

double Rect::diagonal() const
{
    if (!isValid())
        return 0;
    const double w = x2 - x1;
    const double h = y2 - y1;
    return std::sqrt(w * w + h * h);
}

void Rect::normalize()
{
    if (empty)
        return;
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
}

void Rect::transform(const Matrix &m)
{
    if (m.standard() || !isValid())
        return;
    const Rect source(*this);
    *this = Rect(m.map(source.bottomLeft()), m.map(source.topRight()));
    normalize();
    // Without rotation or shear the two corners already span the mapped box.
    const double axisTolerance = 1e-12;
    if (std::fabs(m.m12) <= axisTolerance && std::fabs(m.m21) <= axisTolerance)
        return;
    include(m.map({source.x1, source.y2}));
    include(m.map({source.x2, source.y1}));
}

Rect Rect::transformed(const Matrix &m) const
{
    Rect copy(*this);
    copy.transform(m);
    return copy;
}

} // namespace bm
