#include "model/contours/NodeImpl.h"

#include "model/contours/ContourImpl.h"
#include "model/contours/NodeRounding.h"

NodeImpl::NodeImpl(const QPointF &position_, int state_)
{
    position = position_;
    state = static_cast<quint16>(state_);
}

void NodeImpl::moveBy(const QPointF &offset, bool round)
{
    position += offset;
    if (round && coordinateRoundingSwitch())
        position = node_rounding::rounded(position);
}

double NodeImpl::smartAngleR() const
{
    return 0;
}

void NodeImpl::setSmartAngleR(double) {}

bool NodeImpl::setSmartAngleEnbl(bool, bool)
{
    return false;
}

bool NodeImpl::isSmartAngle() const
{
    return false;
}

ContourImpl *NodeImpl::ownerImpl() const
{
    ObjectImpl *object = owner.impl();
    if (!object || object->isReleased())
        return nullptr;
    return static_cast<ContourImpl *>(object);
}

void NodeImpl::setOwner(const mvObject &contour)
{
    ObjectImpl *object = contour.impl();
    setOwner(dynamic_cast<ContourImpl *>(object));
}

void NodeImpl::setOwner(ContourImpl *contour)
{
    if (owner.impl() == contour)
        return;
    if (owner.isWeak()) {
        owner.attach(contour);
        return;
    }
    owner.attach(contour);
    owner.setWeak(true);
}

int NodeImpl::backIndex() const
{
    if (index < 0 && (state & NodeKind::ExtraLast)) {
        const ContourImpl *contour = ownerImpl();
        return contour ? contour->nodeCount() : index;
    }
    return index;
}

void NodeImpl::setStateBits(int bits, bool on)
{
    state = static_cast<quint16>(on ? (state | bits) : (state & ~bits));
}
