#include "model/guides/SnapLineImpl.h"

#include "model/guides/SnapLineMath.h"

namespace snaplinerefreshdetail {

// A bound node that can no longer carry the line.
bool isStale(const mvNode &node)
{
    return node.typeId() != ModelType::Node && (node.isNull() || !node.isValid());
}

QRectF markerSquare(const QPointF &point)
{
    return QRectF(point - QPointF(20, 20), point + QPointF(20, 20));
}

} // namespace snaplinerefreshdetail

bool SnapLineImpl::update()
{
    repairNodes();
    keepDirection();
    keepExtension();
    updateConstraintRect();
    return true;
}

void SnapLineImpl::repairNodes()
{
    if (snaplinerefreshdetail::isStale(vectorNode)) {
        const QPointF d = vectorNode.impl() ? direction() : QPointF();
        vectorNode = mvNode(d, NodeType::On);
    }
    if (snaplinerefreshdetail::isStale(baseNode)) {
        const QPointF b = baseNode.impl() ? baseNode.nodeImpl()->position : QPointF();
        removeReference(baseNode);
        baseNode = mvNode(b, NodeType::On);
        addReference(baseNode);
    }
}

// Horizontal and vertical lines keep their direction whatever moved their vector node;
// a bound vector node stays where its target puts it.
void SnapLineImpl::keepDirection()
{
    if (isBoundNode(vectorNode))
        return;
    const QPointF d = direction();
    const double size = guidesdetail::norm(d);
    if ((snapFlags & mvSnaps::Horizontal) && d.y() != 0)
        vectorNode.setPosition(QPointF(size, 0), false);
    else if ((snapFlags & mvSnaps::Vertical) && d.x() != 0)
        vectorNode.setPosition(QPointF(0, size), false);
}

void SnapLineImpl::keepExtension()
{
    if (extNode.isNull())
        return;
    const QPointF b = basePoint();
    if (isBoundNode(extNode))
        extOffset = extNode.position() - b;
    else if (!guidesdetail::samePoint(extNode.position() - b, extOffset))
        extNode.setPosition(b + extOffset, false);
}

void SnapLineImpl::updateConstraintRect()
{
    constraintRect = QRectF();
    if (!isShortGuideline())
        return;
    if (snapFlags & mvSnaps::Vector)
        constraintRect = QRectF(basePoint(), vectorPoint()).normalized();
    for (const mvMarkerPoint &marker : qAsConst(markers))
        constraintRect = constraintRect.united(snaplinerefreshdetail::markerSquare(markerPoint(marker)));
    if (markers.size() == 1)
        constraintRect.adjust(-30, -30, 30, 30);
}
