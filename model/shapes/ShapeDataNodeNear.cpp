#include "model/shapes/ShapeData.h"

#include "model/shapes/NodeOnNode.h"
#include "model/shapes/NodeSearch.h"
#include "model/shapes/ShapeDataImpl.h"

namespace shape_data_node_near {

constexpr double kSearchDistance = 0.1;

} // namespace shape_data_node_near

mvNode mvShapeData::nodeNear(const mvNode &node, const mvShapeData &data, const QPointF &point)
{
    if (node.isNull())
        return node;
    if (node.typeId() == ModelType::NodeOnNode) {
        const mvNode target = mvNodeOnNode(node).targetNode();
        const ShapeDataImpl *impl = data.liveImpl();
        if (!target.isNull() && impl) {
            const mvNode found = nearestNodeOfType(impl->contours, point, target.nodeType(),
                                                   shape_data_node_near::kSearchDistance);
            if (!found.isNull())
                return mvNodeOnNode(found, mvShape::namingShape(data), 1);
        }
    }
    return mvNode(node.position(), node.nodeType());
}
