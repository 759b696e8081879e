#include "model/geometry/CubicForms.h"

CubicRecord bezierToPowerBasis(const CubicRecord &p)
{
    return {p[0], 3 * (p[1] - p[0]), 3 * (p[0] - 2 * p[1] + p[2]), -p[0] + 3 * p[1] - 3 * p[2] + p[3]};
}

CubicRecord powerBasisToBezier(const CubicRecord &a)
{
    const QPointF first = a[0] + a[1] / 3;
    return {a[0], first, 2 * first - a[0] + a[2] / 3, a[0] + a[1] + a[2] + a[3]};
}

CubicRecord thirdsToPowerBasis(const CubicRecord &q)
{
    const QPointF a3 = 13.5 * (q[3] / 3 - q[2] + q[1] - q[0] / 3);
    const QPointF a2 = 4.5 * (2 * q[0] / 3 - q[1] + q[3] / 3 - 8 * a3 / 27);
    return {q[0], q[3] - q[0] - a3 - a2, a2, a3};
}

CubicRecord powerBasisToThirds(const CubicRecord &a)
{
    return {a[0], a[0] + a[1] / 3 + a[2] / 9 + a[3] / 27,
            a[0] + 2 * a[1] / 3 + 4 * a[2] / 9 + 8 * a[3] / 27, a[0] + a[1] + a[2] + a[3]};
}
