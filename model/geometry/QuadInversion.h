#pragma once

#include <QLineF>
#include <QPointF>

// Bilinear coordinates of P in the quadrilateral spanned by the side AB and the side CD:
// P = (1 - v)(A + s(B - A)) + v(C + s(D - C)). Of two solutions the one nearer the origin
// in |s| + |v| is taken; s and v are not limited to [0, 1]. False when none is found.
bool inverseBilinear(const QPointF &a, const QPointF &b, const QPointF &c, const QPointF &d,
                     const QPointF &p, double &s, double &v);
// The same with the sides given as lines; false when they are equal.
bool bilinearParamsFromLines(const QLineF &first, const QLineF &second, const QPointF &p,
                             double &s, double &v);
