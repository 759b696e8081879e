#include "model/guides/SnapLine.h"

#include "model/guides/SnapLineImpl.h"

#include <cmath>

mvSnapLine::mvSnapLine(const mvObject &other) : mvSnapObject(mvObject(dynamic_cast<SnapLineImpl *>(other.impl()))) {}

mvSnapLine::mvSnapLine(SnapLineImpl *impl) : mvSnapObject(impl) {}

SnapLineImpl *mvSnapLine::lineImpl() const
{
    return static_cast<SnapLineImpl *>(snapImpl());
}

double mvSnapLine::angle() const
{
    const SnapLineImpl *self = lineImpl();
    if (!self)
        return 0.0;
    const SnapLineImpl &l = *self;
    return l.directionAngle();
}

double mvSnapLine::length() const
{
    const SnapLineImpl *self = lineImpl();
    if (!self)
        return 0.0;
    const SnapLineImpl &l = *self;
    return std::hypot(l.direction().x(), l.direction().y());
}

int mvSnapLine::angleMode() const
{
    const SnapLineImpl *self = lineImpl();
    if (!self)
        return 0;
    const SnapLineImpl &l = *self;
    return l.angleMode;
}

double mvSnapLine::extPosition() const
{
    const SnapLineImpl *self = lineImpl();
    if (!self)
        return 0.0;
    const SnapLineImpl &l = *self;
    return l.extPosition();
}

QColor mvSnapLine::color() const
{
    const SnapLineImpl *self = lineImpl();
    if (!self)
        return QColor(0, 0, 0, 0);
    const SnapLineImpl &l = *self;
    return l.color;
}

mvExpression mvSnapLine::expression() const
{
    const SnapLineImpl *self = lineImpl();
    if (!self)
        return mvExpression();
    const SnapLineImpl &l = *self;
    return l.expression;
}

bool mvSnapLine::hasExpression() const
{
    const SnapLineImpl *self = lineImpl();
    if (!self)
        return false;
    const SnapLineImpl &l = *self;
    return l.hasExpression();
}

bool mvSnapLine::isAbsoluteMarkerPos() const
{
    const SnapLineImpl *self = lineImpl();
    if (!self)
        return false;
    const SnapLineImpl &l = *self;
    return l.isAbsoluteMarkerPos();
}

mvNode mvSnapLine::center() const
{
    const SnapLineImpl *self = lineImpl();
    if (!self)
        return mvNode();
    const SnapLineImpl &l = *self;
    return l.baseNode;
}

mvNode mvSnapLine::vector() const
{
    const SnapLineImpl *self = lineImpl();
    if (!self)
        return mvNode();
    const SnapLineImpl &l = *self;
    return l.vectorNode;
}

QPointF mvSnapLine::centerPoint() const
{
    const SnapLineImpl *self = lineImpl();
    if (!self)
        return QPointF();
    const SnapLineImpl &l = *self;
    return l.basePoint();
}

QPointF mvSnapLine::vectorPoint() const
{
    const SnapLineImpl *self = lineImpl();
    if (!self)
        return QPointF();
    const SnapLineImpl &l = *self;
    return l.vectorPoint();
}

QLineF mvSnapLine::linef() const
{
    const SnapLineImpl *self = lineImpl();
    if (!self)
        return QLineF();
    const SnapLineImpl &l = *self;
    return l.linef();
}

QLineF mvSnapLine::extLinef() const
{
    const SnapLineImpl *self = lineImpl();
    if (!self)
        return QLineF();
    const SnapLineImpl &l = *self;
    return l.extLinef();
}

bool mvSnapLine::haveExtLine() const
{
    const SnapLineImpl *self = lineImpl();
    if (!self)
        return false;
    const SnapLineImpl &l = *self;
    return l.haveExtLine();
}

bool mvSnapLine::isShortGuideline() const
{
    const SnapLineImpl *self = lineImpl();
    if (!self)
        return false;
    const SnapLineImpl &l = *self;
    return l.isShortGuideline();
}

QList<mvMarkerPoint> mvSnapLine::markers() const
{
    const SnapLineImpl *self = lineImpl();
    if (!self)
        return QList<mvMarkerPoint>();
    const SnapLineImpl &l = *self;
    return l.markers;
}

QRectF mvSnapLine::constraintRect() const
{
    const SnapLineImpl *self = lineImpl();
    if (!self)
        return QRectF();
    const SnapLineImpl &l = *self;
    return l.constraintRect;
}

QPointF mvSnapLine::extPoint() const
{
    const SnapLineImpl *self = lineImpl();
    if (!self)
        return QPointF();
    const SnapLineImpl &l = *self;
    return l.extPoint();
}

bool mvSnapLine::isExtOnPositiveSide() const
{
    const SnapLineImpl *self = lineImpl();
    if (!self)
        return false;
    const SnapLineImpl &l = *self;
    return l.isExtOnPositiveSide();
}

bool mvSnapLine::isExtOnNegativeSide() const
{
    const SnapLineImpl *self = lineImpl();
    if (!self)
        return false;
    const SnapLineImpl &l = *self;
    return l.isExtOnNegativeSide();
}

bool mvSnapLine::isAngleRelative() const
{
    const SnapLineImpl *self = lineImpl();
    if (!self)
        return false;
    const SnapLineImpl &l = *self;
    return l.isAngleRelative();
}

bool mvSnapLine::isSteep() const
{
    const SnapLineImpl *self = lineImpl();
    if (!self)
        return false;
    const SnapLineImpl &l = *self;
    return l.isSteep();
}

bool mvSnapLine::isHorizontal() const
{
    const SnapLineImpl *self = lineImpl();
    if (!self)
        return false;
    const SnapLineImpl &l = *self;
    return l.isHorizontal();
}

bool mvSnapLine::isVertical() const
{
    const SnapLineImpl *self = lineImpl();
    if (!self)
        return false;
    const SnapLineImpl &l = *self;
    return l.isVertical();
}

double mvSnapLine::parameterAt(const QPointF &point) const
{
    const SnapLineImpl *self = lineImpl();
    if (!self)
        return 0.0;
    const SnapLineImpl &l = *self;
    return l.parameterAt(point);
}

QPointF mvSnapLine::pointAt(double t) const
{
    const SnapLineImpl *self = lineImpl();
    if (!self)
        return QPointF();
    const SnapLineImpl &l = *self;
    return l.pointAt(t);
}

double mvSnapLine::signedDistanceAlong(const QPointF &point) const
{
    const SnapLineImpl *self = lineImpl();
    if (!self)
        return 0.0;
    const SnapLineImpl &l = *self;
    return l.signedDistanceAlong(point);
}

QPointF mvSnapLine::markerPoint(const mvMarkerPoint &marker) const
{
    const SnapLineImpl *self = lineImpl();
    if (!self)
        return QPointF();
    const SnapLineImpl &l = *self;
    return l.markerPoint(marker);
}

QPointF mvSnapLine::markerPointMapped(const mvMarkerPoint &marker, const QTransform &transform) const
{
    const SnapLineImpl *self = lineImpl();
    if (!self)
        return QPointF();
    const SnapLineImpl &l = *self;
    return transform.map(l.markerPoint(marker));
}

double mvSnapLine::markerFraction(const mvMarkerPoint &marker) const
{
    const SnapLineImpl *self = lineImpl();
    if (!self)
        return 0.0;
    const SnapLineImpl &l = *self;
    return l.markerFraction(marker);
}

SnapLineMemento mvSnapLine::takeSnapshot(bool withMarkers) const
{
    const SnapLineImpl *self = lineImpl();
    if (!self)
        return SnapLineMemento();
    const SnapLineImpl &l = *self;
    return SnapLineMemento(l.takeSnapshot(withMarkers));
}

void mvSnapLine::setAngle(double radians, bool round)
{
    SnapLineImpl *self = lineImpl();
    if (!self)
        return;
    SnapLineImpl &l = *self;
    l.setAngle(radians, round);
}

void mvSnapLine::setLength(double length, bool round)
{
    SnapLineImpl *self = lineImpl();
    if (!self)
        return;
    SnapLineImpl &l = *self;
    l.setLength(length, round);
}

void mvSnapLine::setAngleMode(int mode)
{
    SnapLineImpl *self = lineImpl();
    if (!self)
        return;
    SnapLineImpl &l = *self;
    l.setAngleMode(mode);
}

void mvSnapLine::setColor(const QColor &color)
{
    SnapLineImpl *self = lineImpl();
    if (!self)
        return;
    SnapLineImpl &l = *self;
    l.color = color;
    l.colorIndex = -1;
}

void mvSnapLine::setExpression(const QString &text, bool round)
{
    SnapLineImpl *self = lineImpl();
    if (!self)
        return;
    SnapLineImpl &l = *self;
    l.setExpression(text, round);
}

void mvSnapLine::setAbsoluteMarkerPos(bool on)
{
    SnapLineImpl *self = lineImpl();
    if (!self)
        return;
    SnapLineImpl &l = *self;
    l.setAbsoluteMarkerPos(on);
}

void mvSnapLine::moveTo(const QPointF &point, bool keepVectorPoint, bool round)
{
    SnapLineImpl *self = lineImpl();
    if (!self)
        return;
    SnapLineImpl &l = *self;
    l.moveTo(point, keepVectorPoint, round);
}

void mvSnapLine::moveBy(const QPointF &offset, bool round)
{
    SnapLineImpl *self = lineImpl();
    if (!self)
        return;
    SnapLineImpl &l = *self;
    l.moveBy(offset, round);
}

void mvSnapLine::setCoordinate(double value, bool round)
{
    SnapLineImpl *self = lineImpl();
    if (!self)
        return;
    SnapLineImpl &l = *self;
    l.setCoordinate(value, round);
}

void mvSnapLine::attachBaseNode(const mvNode &node, bool keepVectorPoint)
{
    SnapLineImpl *self = lineImpl();
    if (!self)
        return;
    SnapLineImpl &l = *self;
    l.attachBaseNode(node, keepVectorPoint);
}

void mvSnapLine::setVectorNode(const mvNode &node, bool makeRelative)
{
    SnapLineImpl *self = lineImpl();
    if (!self)
        return;
    SnapLineImpl &l = *self;
    l.setVectorNode(node, makeRelative);
}

void mvSnapLine::setVectorByPoint(const QPointF &point, bool lengthOnly, bool round)
{
    SnapLineImpl *self = lineImpl();
    if (!self)
        return;
    SnapLineImpl &l = *self;
    l.setVectorByPoint(point, lengthOnly, round);
}

void mvSnapLine::setLinef(const QLineF &line, bool round)
{
    SnapLineImpl *self = lineImpl();
    if (!self)
        return;
    SnapLineImpl &l = *self;
    l.setLinef(line, round);
}

void mvSnapLine::setExtNode(const mvNode &node)
{
    SnapLineImpl *self = lineImpl();
    if (!self)
        return;
    SnapLineImpl &l = *self;
    l.setExtNode(node);
}

void mvSnapLine::applyChanges()
{
    SnapLineImpl *self = lineImpl();
    if (!self)
        return;
    SnapLineImpl &l = *self;
    l.applyChanges();
}

void mvSnapLine::setMarkerFraction(const mvMarkerPoint &marker, double t)
{
    SnapLineImpl *self = lineImpl();
    if (!self)
        return;
    SnapLineImpl &l = *self;
    l.setMarkerFraction(marker, t);
}

void mvSnapLine::setMarkerByPoint(const mvMarkerPoint &marker, const QPointF &point)
{
    SnapLineImpl *self = lineImpl();
    if (!self)
        return;
    SnapLineImpl &l = *self;
    l.setMarkerByPoint(marker, point, l.isAbsoluteMarkerPos());
}

void mvSnapLine::removeMarkersByKey(int keyMask)
{
    SnapLineImpl *self = lineImpl();
    if (!self)
        return;
    SnapLineImpl &l = *self;
    l.removeMarkersByKey(keyMask);
}

void mvSnapLine::sortMarkers()
{
    SnapLineImpl *self = lineImpl();
    if (!self)
        return;
    SnapLineImpl &l = *self;
    l.sortMarkers();
}

void mvSnapLine::markerInfos(QList<MarkerInfo> &out, int key, bool sort) const
{
    SnapLineImpl *self = lineImpl();
    if (!self)
        return;
    SnapLineImpl &l = *self;
    l.markerInfos(out, key, sort);
}

void mvSnapLine::markerInfosMapped(QList<MarkerInfo> &out, int key, const QTransform &transform, bool sort) const
{
    SnapLineImpl *self = lineImpl();
    if (!self)
        return;
    SnapLineImpl &l = *self;
    l.markerInfosMapped(out, key, transform, sort);
}

double mvSnapLine::setExtPosition(double distance, bool round)
{
    SnapLineImpl *self = lineImpl();
    if (!self)
        return 0.0;
    SnapLineImpl &l = *self;
    return l.setExtPosition(distance, round);
}

double mvSnapLine::setExtNodePosition(const QPointF &point, bool round)
{
    SnapLineImpl *self = lineImpl();
    if (!self)
        return 0.0;
    SnapLineImpl &l = *self;
    return l.setExtNodePosition(point, round);
}

mvMarkerPoint mvSnapLine::addMarkerAt(const QPointF &point, uint markerFlags, int key)
{
    SnapLineImpl *self = lineImpl();
    if (!self)
        return mvMarkerPoint();
    SnapLineImpl &l = *self;
    return l.addMarkerAt(point, markerFlags, key);
}

bool mvSnapLine::addMarker(const mvMarkerPoint &marker)
{
    SnapLineImpl *self = lineImpl();
    if (!self)
        return false;
    SnapLineImpl &l = *self;
    return l.addMarker(marker);
}

bool mvSnapLine::removeMarker(const mvMarkerPoint &marker)
{
    SnapLineImpl *self = lineImpl();
    if (!self)
        return false;
    SnapLineImpl &l = *self;
    return l.removeMarker(marker);
}

void mvSnapLine::assignGeometry(const mvSnapLine &other)
{
    SnapLineImpl *self = lineImpl();
    const SnapLineImpl *source = other.lineImpl();
    if (self && source)
        self->assignGeometry(*source);
}

void mvSnapLine::restoreSnapshot(const SnapLineMemento &snapshot, bool withMarkers)
{
    SnapLineImpl *self = lineImpl();
    const SnapLineObjectImpl *state = snapshot.snapshotImpl();
    if (self && state)
        self->restoreSnapshot(*state, withMarkers);
}
