// Guide lines of shape data may stand on the data's nodes. After a read, a guide bound to
// a node of other data lets go of it; after a copy, the copy's guides stand on the copy's
// own nodes.
#include "model/shapes/ShapeDataImpl.h"
#include "model/shapes/ShapeImpl.h"

#include "model/guides/SnapLineImpl.h"
#include "model/shapes/NodeOnNode.h"

namespace shapeguidenodes {

// A plain node where a binding to a node outside the contours stands; null for any
// other node.
mvNode plainForForeignBinding(const mvNode &node, const QList<mvContour> &contours)
{
    if (node.typeId() != ModelType::NodeOnNode)
        return mvNode();
    const mvNode target = mvNodeOnNode(node).targetNode();
    if (!target.isNull() && contours.contains(target.contour()))
        return mvNode();
    return mvNode(node.position(), node.nodeType());
}

} // namespace shapeguidenodes

void ShapeDataImpl::releaseForeignGuideNodes()
{
    using shapeguidenodes::plainForForeignBinding;
    const QList<mvGuideLine> guides = guidelines;
    for (mvGuideLine guide : guides) {
        const SnapLineImpl *line = guide.lineImpl();
        if (!line || guide.typeId() != ModelType::GuideLine)
            continue;
        if (const mvNode plain = plainForForeignBinding(line->baseNode, contours); !plain.isNull())
            guide.attachBaseNode(plain, true);
        if (const mvNode plain = plainForForeignBinding(line->vectorNode, contours); !plain.isNull())
            guide.setVectorNode(plain, false);
        if (const mvNode plain = plainForForeignBinding(line->extNode, contours); !plain.isNull())
            guide.setExtNode(plain);
    }
}

void ShapeImpl::bindGuidesToOwnNodes()
{
    if (!dataImpl)
        return;
    const mvShapeData data(dataImpl);
    const QList<mvGuideLine> guides = dataImpl->guidelines;
    for (mvGuideLine guide : guides) {
        const SnapLineImpl *line = guide.lineImpl();
        if (!line)
            continue;
        const QPointF centerPoint = guide.centerPoint();
        const QPointF vectorPoint = guide.vectorPoint();
        const QPointF extPoint = guide.extPoint();
        const mvNode extNode = line->extNode;
        guide.attachBaseNode(mvShapeData::nodeNear(line->baseNode, data, centerPoint), false);
        guide.setVectorNode(mvShapeData::nodeNear(mvNode(vectorPoint, NodeType::On), data, vectorPoint), true);
        if (!extNode.isNull())
            guide.setExtNode(mvShapeData::nodeNear(extNode, data, extPoint));
    }
}
