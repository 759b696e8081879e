#include "model/shapes/ShapeData.h"

#include "model/shapes/NodeOnNode.h"
#include "model/shapes/ShapeDataImpl.h"

#include <QLineF>

namespace shape_data_node_near {

constexpr double kSearchDistance = 0.1;

// The node of the type nearest to the point, within the distance; null when none.
mvNode nearestNode(const QList<mvContour> &contours, const QPointF &point, int type)
{
    mvNode found;
    double best = kSearchDistance;
    for (const mvContour &contour : contours) {
        if (contour.isNull())
            continue;
        for (const mvNode &node : contour.nodes()) {
            const double distance = QLineF(node.position(), point).length();
            if ((node.nodeType() & type) && distance <= best) {
                best = distance;
                found = node;
            }
        }
    }
    return found;
}

} // namespace shape_data_node_near

mvNode mvShapeData::nodeNear(const mvNode &node, const mvShapeData &data, const QPointF &point)
{
    if (node.isNull())
        return node;
    if (node.typeId() == ModelType::NodeOnNode) {
        const mvNode target = mvNodeOnNode(node).targetNode();
        const ShapeDataImpl *impl = data.liveImpl();
        if (!target.isNull() && impl) {
            const mvNode found = shape_data_node_near::nearestNode(impl->contours, point, target.nodeType());
            if (!found.isNull())
                return mvNodeOnNode(found, mvShape::namingShape(data), 1);
        }
    }
    return mvNode(node.position(), node.nodeType());
}
