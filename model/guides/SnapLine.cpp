#include "model/guides/SnapLine.h"

#include "model/guides/NullSafeCall.h"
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
    return guidesdetail::callOn(lineImpl(), 0.0, [](const SnapLineImpl &l) { return l.directionAngle(); });
}

double mvSnapLine::length() const
{
    return guidesdetail::callOn(lineImpl(), 0.0,
                                [](const SnapLineImpl &l) { return std::hypot(l.direction().x(), l.direction().y()); });
}

int mvSnapLine::angleMode() const
{
    return guidesdetail::callOn(lineImpl(), 0, [](const SnapLineImpl &l) { return l.angleMode; });
}

double mvSnapLine::extPosition() const
{
    return guidesdetail::callOn(lineImpl(), 0.0, [](const SnapLineImpl &l) { return l.extPosition(); });
}

QColor mvSnapLine::color() const
{
    return guidesdetail::callOn(lineImpl(), QColor(0, 0, 0, 0), [](const SnapLineImpl &l) { return l.color; });
}

mvExpression mvSnapLine::expression() const
{
    return guidesdetail::callOn(lineImpl(), mvExpression(), [](const SnapLineImpl &l) { return l.expression; });
}

bool mvSnapLine::hasExpression() const
{
    return guidesdetail::callOn(lineImpl(), false, [](const SnapLineImpl &l) { return l.hasExpression(); });
}

bool mvSnapLine::isAbsoluteMarkerPos() const
{
    return guidesdetail::callOn(lineImpl(), false, [](const SnapLineImpl &l) { return l.isAbsoluteMarkerPos(); });
}

mvNode mvSnapLine::center() const
{
    return guidesdetail::callOn(lineImpl(), mvNode(), [](const SnapLineImpl &l) { return l.baseNode; });
}

mvNode mvSnapLine::vector() const
{
    return guidesdetail::callOn(lineImpl(), mvNode(), [](const SnapLineImpl &l) { return l.vectorNode; });
}

QPointF mvSnapLine::centerPoint() const
{
    return guidesdetail::callOn(lineImpl(), QPointF(), [](const SnapLineImpl &l) { return l.basePoint(); });
}

QPointF mvSnapLine::vectorPoint() const
{
    return guidesdetail::callOn(lineImpl(), QPointF(), [](const SnapLineImpl &l) { return l.vectorPoint(); });
}

QLineF mvSnapLine::linef() const
{
    return guidesdetail::callOn(lineImpl(), QLineF(), [](const SnapLineImpl &l) { return l.linef(); });
}

QLineF mvSnapLine::extLinef() const
{
    return guidesdetail::callOn(lineImpl(), QLineF(), [](const SnapLineImpl &l) { return l.extLinef(); });
}

bool mvSnapLine::haveExtLine() const
{
    return guidesdetail::callOn(lineImpl(), false, [](const SnapLineImpl &l) { return l.haveExtLine(); });
}

bool mvSnapLine::isShortGuideline() const
{
    return guidesdetail::callOn(lineImpl(), false, [](const SnapLineImpl &l) { return l.isShortGuideline(); });
}

QList<mvMarkerPoint> mvSnapLine::markers() const
{
    return guidesdetail::callOn(lineImpl(), QList<mvMarkerPoint>(), [](const SnapLineImpl &l) { return l.markers; });
}

QRectF mvSnapLine::constraintRect() const
{
    return guidesdetail::callOn(lineImpl(), QRectF(), [](const SnapLineImpl &l) { return l.constraintRect; });
}

QPointF mvSnapLine::extPoint() const
{
    return guidesdetail::callOn(lineImpl(), QPointF(), [](const SnapLineImpl &l) { return l.extPoint(); });
}

bool mvSnapLine::isExtOnPositiveSide() const
{
    return guidesdetail::callOn(lineImpl(), false, [](const SnapLineImpl &l) { return l.isExtOnPositiveSide(); });
}

bool mvSnapLine::isExtOnNegativeSide() const
{
    return guidesdetail::callOn(lineImpl(), false, [](const SnapLineImpl &l) { return l.isExtOnNegativeSide(); });
}

bool mvSnapLine::isAngleRelative() const
{
    return guidesdetail::callOn(lineImpl(), false, [](const SnapLineImpl &l) { return l.isAngleRelative(); });
}

bool mvSnapLine::isSteep() const
{
    return guidesdetail::callOn(lineImpl(), false, [](const SnapLineImpl &l) { return l.isSteep(); });
}

bool mvSnapLine::isHorizontal() const
{
    return guidesdetail::callOn(lineImpl(), false, [](const SnapLineImpl &l) { return l.isHorizontal(); });
}

bool mvSnapLine::isVertical() const
{
    return guidesdetail::callOn(lineImpl(), false, [](const SnapLineImpl &l) { return l.isVertical(); });
}

double mvSnapLine::parameterAt(const QPointF &point) const
{
    return guidesdetail::callOn(lineImpl(), 0.0, [&point](const SnapLineImpl &l) { return l.parameterAt(point); });
}

QPointF mvSnapLine::pointAt(double t) const
{
    return guidesdetail::callOn(lineImpl(), QPointF(), [&t](const SnapLineImpl &l) { return l.pointAt(t); });
}

double mvSnapLine::signedDistanceAlong(const QPointF &point) const
{
    return guidesdetail::callOn(lineImpl(), 0.0,
                                [&point](const SnapLineImpl &l) { return l.signedDistanceAlong(point); });
}

QPointF mvSnapLine::markerPoint(const mvMarkerPoint &marker) const
{
    return guidesdetail::callOn(lineImpl(), QPointF(),
                                [&marker](const SnapLineImpl &l) { return l.markerPoint(marker); });
}

QPointF mvSnapLine::markerPointMapped(const mvMarkerPoint &marker, const QTransform &transform) const
{
    return guidesdetail::callOn(lineImpl(), QPointF(), [&marker, &transform](const SnapLineImpl &l) {
        return transform.map(l.markerPoint(marker));
    });
}

double mvSnapLine::markerFraction(const mvMarkerPoint &marker) const
{
    return guidesdetail::callOn(lineImpl(), 0.0, [&marker](const SnapLineImpl &l) { return l.markerFraction(marker); });
}

SnapLineMemento mvSnapLine::takeSnapshot(bool withMarkers) const
{
    return guidesdetail::callOn(lineImpl(), SnapLineMemento(), [&withMarkers](const SnapLineImpl &l) {
        return SnapLineMemento(l.takeSnapshot(withMarkers));
    });
}

void mvSnapLine::setAngle(double radians, bool round)
{
    guidesdetail::callOn(lineImpl(), [&radians, &round](SnapLineImpl &l) { l.setAngle(radians, round); });
}

void mvSnapLine::setLength(double length, bool round)
{
    guidesdetail::callOn(lineImpl(), [&length, &round](SnapLineImpl &l) { l.setLength(length, round); });
}

void mvSnapLine::setAngleMode(int mode)
{
    guidesdetail::callOn(lineImpl(), [&mode](SnapLineImpl &l) { l.setAngleMode(mode); });
}

void mvSnapLine::setColor(const QColor &color)
{
    guidesdetail::callOn(lineImpl(), [&color](SnapLineImpl &l) { l.color = color, l.colorIndex = -1; });
}

void mvSnapLine::setExpression(const QString &text, bool round)
{
    guidesdetail::callOn(lineImpl(), [&text, &round](SnapLineImpl &l) { l.setExpression(text, round); });
}

void mvSnapLine::setAbsoluteMarkerPos(bool on)
{
    guidesdetail::callOn(lineImpl(), [&on](SnapLineImpl &l) { l.setAbsoluteMarkerPos(on); });
}

void mvSnapLine::moveTo(const QPointF &point, bool keepVectorPoint, bool round)
{
    guidesdetail::callOn(
        lineImpl(), [&point, &keepVectorPoint, &round](SnapLineImpl &l) { l.moveTo(point, keepVectorPoint, round); });
}

void mvSnapLine::moveBy(const QPointF &offset, bool round)
{
    guidesdetail::callOn(lineImpl(), [&offset, &round](SnapLineImpl &l) { l.moveBy(offset, round); });
}

void mvSnapLine::setCoordinate(double value, bool round)
{
    guidesdetail::callOn(lineImpl(), [&value, &round](SnapLineImpl &l) { l.setCoordinate(value, round); });
}

void mvSnapLine::attachBaseNode(const mvNode &node, bool keepVectorPoint)
{
    guidesdetail::callOn(lineImpl(),
                         [&node, &keepVectorPoint](SnapLineImpl &l) { l.attachBaseNode(node, keepVectorPoint); });
}

void mvSnapLine::setVectorNode(const mvNode &node, bool makeRelative)
{
    guidesdetail::callOn(lineImpl(), [&node, &makeRelative](SnapLineImpl &l) { l.setVectorNode(node, makeRelative); });
}

void mvSnapLine::setVectorByPoint(const QPointF &point, bool lengthOnly, bool round)
{
    guidesdetail::callOn(
        lineImpl(), [&point, &lengthOnly, &round](SnapLineImpl &l) { l.setVectorByPoint(point, lengthOnly, round); });
}

void mvSnapLine::setLinef(const QLineF &line, bool round)
{
    guidesdetail::callOn(lineImpl(), [&line, &round](SnapLineImpl &l) { l.setLinef(line, round); });
}

void mvSnapLine::setExtNode(const mvNode &node)
{
    guidesdetail::callOn(lineImpl(), [&node](SnapLineImpl &l) { l.setExtNode(node); });
}

void mvSnapLine::applyChanges()
{
    guidesdetail::callOn(lineImpl(), [](SnapLineImpl &l) { l.applyChanges(); });
}

void mvSnapLine::setMarkerFraction(const mvMarkerPoint &marker, double t)
{
    guidesdetail::callOn(lineImpl(), [&marker, &t](SnapLineImpl &l) { l.setMarkerFraction(marker, t); });
}

void mvSnapLine::setMarkerByPoint(const mvMarkerPoint &marker, const QPointF &point)
{
    guidesdetail::callOn(
        lineImpl(), [&marker, &point](SnapLineImpl &l) { l.setMarkerByPoint(marker, point, l.isAbsoluteMarkerPos()); });
}

void mvSnapLine::removeMarkersByKey(int keyMask)
{
    guidesdetail::callOn(lineImpl(), [&keyMask](SnapLineImpl &l) { l.removeMarkersByKey(keyMask); });
}

void mvSnapLine::sortMarkers()
{
    guidesdetail::callOn(lineImpl(), [](SnapLineImpl &l) { l.sortMarkers(); });
}

void mvSnapLine::markerInfos(QList<MarkerInfo> &out, int key, bool sort) const
{
    guidesdetail::callOn(lineImpl(), [&out, &key, &sort](SnapLineImpl &l) { l.markerInfos(out, key, sort); });
}

void mvSnapLine::markerInfosMapped(QList<MarkerInfo> &out, int key, const QTransform &transform, bool sort) const
{
    guidesdetail::callOn(lineImpl(), [&out, &key, &transform, &sort](SnapLineImpl &l) {
        l.markerInfosMapped(out, key, transform, sort);
    });
}

double mvSnapLine::setExtPosition(double distance, bool round)
{
    return guidesdetail::callOn(lineImpl(), 0.0,
                                [&distance, &round](SnapLineImpl &l) { return l.setExtPosition(distance, round); });
}

double mvSnapLine::setExtNodePosition(const QPointF &point, bool round)
{
    return guidesdetail::callOn(lineImpl(), 0.0,
                                [&point, &round](SnapLineImpl &l) { return l.setExtNodePosition(point, round); });
}

mvMarkerPoint mvSnapLine::addMarkerAt(const QPointF &point, uint markerFlags, int key)
{
    return guidesdetail::callOn(lineImpl(), mvMarkerPoint(), [&point, &markerFlags, &key](SnapLineImpl &l) {
        return l.addMarkerAt(point, markerFlags, key);
    });
}

bool mvSnapLine::addMarker(const mvMarkerPoint &marker)
{
    return guidesdetail::callOn(lineImpl(), false, [&marker](SnapLineImpl &l) { return l.addMarker(marker); });
}

bool mvSnapLine::removeMarker(const mvMarkerPoint &marker)
{
    return guidesdetail::callOn(lineImpl(), false, [&marker](SnapLineImpl &l) { return l.removeMarker(marker); });
}

void mvSnapLine::assignGeometry(const mvSnapLine &other)
{
    const SnapLineImpl *source = other.lineImpl();
    if (source)
        guidesdetail::callOn(lineImpl(), [source](SnapLineImpl &l) { l.assignGeometry(*source); });
}

void mvSnapLine::restoreSnapshot(const SnapLineMemento &snapshot, bool withMarkers)
{
    const SnapLineObjectImpl *state = snapshot.snapshotImpl();
    if (state)
        guidesdetail::callOn(lineImpl(),
                             [state, withMarkers](SnapLineImpl &l) { l.restoreSnapshot(*state, withMarkers); });
}
