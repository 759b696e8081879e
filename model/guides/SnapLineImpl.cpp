#include "model/guides/SnapLineImpl.h"

#include "model/geometry/LineHelpers.h"
#include "model/guides/SnapLineMath.h"

#include <QtMath>

#include <cmath>

bool isBoundNode(const mvNode &node)
{
    switch (node.typeId()) {
    case ModelType::VectorNode:
    case ModelType::GuidelineIntersectionNode:
    case ModelType::NodeOnNode:
    case ModelType::SumNode:
        return true;
    default:
        return false;
    }
}

SnapLineImpl::SnapLineImpl(double angle, const QPointF &base, uint flags, int style)
    : SnapObjectImpl(flags | mvSnaps::AbsoluteMarkersPos), angle(angle), baseNode(base, NodeType::On),
      vectorNode(100, 0, NodeType::On)
{
    this->style = style;
    finish();
}

SnapLineImpl::SnapLineImpl(const QPointF &base, const QPointF &vectorPoint, uint flags, int style)
    : SnapObjectImpl(flags | mvSnaps::AbsoluteMarkersPos), baseNode(base, NodeType::On),
      vectorNode(vectorPoint - base, NodeType::On)
{
    this->style = style;
    length = guidesdetail::norm(vectorPoint - base);
    angle = linef().angle();
    finish();
}

SnapLineImpl::~SnapLineImpl() = default;

void SnapLineImpl::finish()
{
    extNode = mvNode();
    extOffset = QPointF();
    color = QColor(0, 0, 0, 0);
    addReference(baseNode);
}

void SnapLineImpl::setAttribute(const QString &name, const QPointF &value)
{
    if (name != QLatin1String("position")) {
        SnapObjectImpl::setAttribute(name, value);
        return;
    }
    if (baseNode.isNull() || guidesdetail::samePoint(value, basePoint()))
        return;
    baseNode.setPosition(value, false);
    notifyChanged();
}

bool SnapLineImpl::getAttribute(const QString &name, QPointF &out) const
{
    if (name != QLatin1String("position"))
        return SnapObjectImpl::getAttribute(name, out);
    out = basePoint();
    return true;
}

bool SnapLineImpl::isEqual(const mvObject &other) const
{
    if (!SnapObjectImpl::isEqual(other))
        return false;
    const auto *line = dynamic_cast<const SnapLineImpl *>(other.impl());
    return line && guidesdetail::samePoint(basePoint(), line->basePoint()) &&
           guidesdetail::samePoint(vectorNode.position(), line->vectorNode.position()) && angle == line->angle &&
           name() == line->name();
}

QPointF SnapLineImpl::basePoint() const
{
    return baseNode.isNull() ? QPointF() : baseNode.position();
}

QPointF SnapLineImpl::direction() const
{
    if (vectorNode.isNull())
        return QPointF();
    const QPointF position = vectorNode.position();
    return vectorNode.typeId() == ModelType::NodeOnNode ? position - basePoint() : position;
}

double SnapLineImpl::directionAngle() const
{
    const QPointF d = direction();
    if (d.x() == 0)
        return d.y() > 0 ? M_PI_2 : -M_PI_2;
    const double a = std::atan(d.y() / d.x());
    return d.x() < 0 ? a + M_PI : a;
}

bool SnapLineImpl::isShortGuideline() const
{
    return (snapFlags & mvSnaps::ShortGuideline) && (!markers.isEmpty() || (snapFlags & mvSnaps::Vector)) &&
           style != gsBasicFontGuideline;
}

QLineF SnapLineImpl::linef() const
{
    const QPointF b = basePoint();
    const QLineF plain(b, b + direction());
    if (!isShortGuideline())
        return plain;
    QLineF reach(b - 1000 * direction(), b + 1000 * direction());
    return clipLine(reach, constraintRect) ? reach : plain;
}

bool SnapLineImpl::isSteep() const
{
    return std::fabs(std::sin(directionAngle())) > 0.707;
}

bool SnapLineImpl::isAngleRelative() const
{
    return baseNode.typeId() == ModelType::VectorNode && angleMode == mvSnaps::AngleVector;
}

double SnapLineImpl::parameterAt(const QPointF &point) const
{
    const QPointF d = direction();
    const QPointF p = point - basePoint();
    if (std::fabs(d.x()) > std::fabs(d.y()))
        return p.x() / d.x();
    return d.y() != 0 ? p.y() / d.y() : 0;
}

QPointF SnapLineImpl::projection(const QPointF &point) const
{
    return guidesdetail::footOnLine(basePoint(), vectorPoint(), point);
}

double SnapLineImpl::signedDistanceAlong(const QPointF &point) const
{
    const QPointF b = basePoint();
    const double distance = guidesdetail::norm(projection(point) - b);
    return guidesdetail::dot(point - b, direction()) < 0 ? -distance : distance;
}
