#include "model/shapes/ContourOrientation.h"

#include "model/contours/Contour.h"

#include <algorithm>

namespace contour_orientation {

bool containsOrCuts(const mvContour &outer, const mvContour &inner)
{
    QPainterPath outerPath = outer.path();
    QPainterPath innerPath = inner.path();
    outerPath.setFillRule(Qt::WindingFill);
    innerPath.setFillRule(Qt::WindingFill);
    if (outerPath.contains(innerPath))
        return true;
    return outerPath.intersects(innerPath) && !innerPath.contains(outerPath);
}

void reverse(const mvContour &contour)
{
    ContourImpl *impl = contour.contourImpl();
    if (!impl || impl->nodeCount() < 2)
        return;
    mvNodeList nodes = impl->nodeList();
    std::reverse(contour.closed() ? nodes.begin() + 1 : nodes.begin(), nodes.end());
    impl->replaceNodes(nodes);
    impl->invalidateGeometry();
}

} // namespace contour_orientation
