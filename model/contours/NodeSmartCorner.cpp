// A stand-in for the smart corners: the flag in the state word and the radius as a
// plain double attribute, enough for copies and the packed form to carry them.
#include "model/contours/NodeImpl.h"

#include <cmath>

namespace {
const QString smartCornerRadiusKey = QStringLiteral("radius");
}

double ConcreteNodeImpl::smartAngleR() const
{
    if (!isSmartAngle())
        return 0;
    double radius = 0;
    getAttribute(smartCornerRadiusKey, radius, 0.0);
    return std::isnan(radius) ? 0 : radius;
}

void ConcreteNodeImpl::setSmartAngleR(double radius)
{
    setAttribute(smartCornerRadiusKey, radius);
    setSmartAngleEnbl(true, false);
}

bool ConcreteNodeImpl::setSmartAngleEnbl(bool enable, bool force)
{
    if (enable == hasState(NodeKind::SmartAngle) && !force)
        return false;
    setStateBits(NodeKind::SmartAngle, enable);
    return true;
}

bool ConcreteNodeImpl::isSmartAngle() const
{
    const int mask = NodeKind::SmartAngle | NodeType::On;
    return (state & mask) == mask;
}
