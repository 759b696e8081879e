#include "model/geometry/VectorAngles.h"

#include <QLineF>

#include <cmath>

double vectorAngle(const QPointF &v)
{
    if (v.x() == 0)
        return v.y() > 0 ? M_PI / 2 : -M_PI / 2;
    const double angle = std::atan(v.y() / v.x());
    return v.x() < 0 ? angle + M_PI : angle;
}

double transformScale(const QTransform &t)
{
    return QLineF(t.map(QPointF(0, 0)), t.map(QPointF(1, 0))).length();
}
