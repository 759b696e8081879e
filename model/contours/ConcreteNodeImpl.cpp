#include "model/contours/ContourImpl.h"
#include "model/contours/NodeImpl.h"

ConcreteNodeImpl::~ConcreteNodeImpl()
{
    owner.reset();
}

int ConcreteNodeImpl::typeId() const
{
    return ModelType::Node;
}

bool ConcreteNodeImpl::update()
{
    return true;
}

void ConcreteNodeImpl::release()
{
    owner.reset();
}

void ConcreteNodeImpl::remove()
{
    if (ContourImpl *contour = ownerImpl())
        contour->removeOne(mvNode(this));
}

mvObject ConcreteNodeImpl::clone() const
{
    mvNode copy(position, state);
    if (hasName())
        copy.setName(name());
    if (isSmartAngle())
        copy.setSmartAngleR(smartAngleR());
    return copy;
}

QString ConcreteNodeImpl::tag() const
{
    return QStringLiteral("node");
}

bool ConcreteNodeImpl::isEqual(const mvObject &other) const
{
    const NodeImpl *node = dynamic_cast<const NodeImpl *>(other.impl());
    // QPointF's equality is the fuzzy one: relative 1e-12, absolute 1e-12 against zero.
    return node && other.typeId() == ModelType::Node && node->position == position &&
           node->state == state;
}
