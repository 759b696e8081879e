#include "model/shapes/NodeSearch.h"

#include <QLineF>

mvNode nearestNodeOfType(const QList<mvContour> &contours, const QPointF &point, int type, double distance)
{
    mvNode found;
    double best = distance;
    for (const mvContour &contour : contours) {
        if (contour.isNull())
            continue;
        for (const mvNode &node : contour.nodes()) {
            const double d = QLineF(node.position(), point).length();
            if ((node.nodeType() & type) && d <= best) {
                best = d;
                found = node;
            }
        }
    }
    return found;
}
