#include "model/contours/Contour.h"

#include <QLineF>

bool mvContour::hitTest(const QPointF &point, mvNode &out, int typeMask, double tolerance) const
{
    if (isNull())
        return false;
    bool hit = false;
    double best = tolerance;
    for (const mvNode &node : nodes()) {
        const double distance = QLineF(node.position(), point).length();
        if ((node.nodeType() & typeMask) && distance <= best) {
            best = distance;
            out = node;
            hit = true;
        }
    }
    return hit;
}
