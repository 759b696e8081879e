#include "model/guides/GuideLineImpl.h"

#include "model/core/Visitor.h"

void GuideLineImpl::accept(Visitor &visitor)
{
    for (mvNode node : {baseNode, vectorNode}) {
        if (visitor.stop)
            return;
        if (!node.isNull())
            node.accept(visitor);
    }
}

mvObject GuideLineImpl::clone() const
{
    return mvObject(copy(true));
}

GuideLineImpl *GuideLineImpl::copy(bool shareTags) const
{
    auto *result = new GuideLineImpl(basePoint(), vectorPoint(), snapFlags, style);
    if (isBoundNode(baseNode))
        result->attachBaseNode(baseNode, false);
    if (isBoundNode(vectorNode) && !vectorNode.isNull()) {
        result->removeReference(result->vectorNode);
        result->vectorNode = vectorNode;
        result->addReference(vectorNode);
    }
    if (hasName())
        result->setName(name());
    result->color = color;
    result->hint = hint;
    result->zone = zone;
    if (shareTags)
        result->tags = tags;
    if (!extNode.isNull()) {
        if (isBoundNode(extNode))
            result->setExtNode(extNode);
        else
            result->setExtNodePosition(extPoint(), false);
    }
    if ((isHorizontal() || isVertical()) && expression.hasExpression())
        result->setExpression(expression.expression(), false);
    return result;
}

void GuideLineImpl::applyTransform(const QTransform &transform)
{
    const QPointF b = basePoint();
    const QPointF mappedBase = transform.map(b);
    const QPointF mappedExt = transform.map(b + extOffset);
    if (!baseNode.isNull() && !isBoundNode(baseNode))
        baseNode.setPosition(mappedBase, false);
    if (!vectorNode.isNull() && !isBoundNode(vectorNode))
        vectorNode.setPosition(transform.map(b + direction()) - mappedBase, false);
    if (!extNode.isNull() && !isBoundNode(extNode))
        extNode.setPosition(mappedExt, false);
    extOffset = mappedExt - mappedBase;
    notifyChanged();
}

void GuideLineImpl::disconnectFromContour()
{
    setVectorNode(mvNode(vectorPoint(), NodeType::On), true);
    attachBaseNode(mvNode(basePoint(), NodeType::On), false);
    if (!extNode.isNull())
        setExtNodePosition(extNode.position(), false);
}
