#include "model/contours/ContourImpl.h"
#include "model/contours/NodeImpl.h"

#include "brelmark/geometry/curves/Tolerances.h"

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
    return node && other.typeId() == ModelType::Node && bm::fuzzyEqual(node->position.x(), position.x()) &&
           bm::fuzzyEqual(node->position.y(), position.y()) && node->state == state;
}
