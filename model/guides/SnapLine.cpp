#include "model/guides/SnapLine.h"

#include "model/guides/SnapLineImpl.h"

#include <cmath>

// Every operation forwards to the line; a null or released line answers the given value.
namespace snaplinehandledetail {

template <class Result, class Operation> Result onLine(SnapLineImpl *line, Result absent, Operation &&operation)
{
    return line ? operation(*line) : absent;
}

template <class Operation> void onLine(SnapLineImpl *line, Operation &&operation)
{
    if (line)
        operation(*line);
}

} // namespace snaplinehandledetail

mvSnapLine::mvSnapLine(const mvObject &other) : mvSnapObject(mvObject(dynamic_cast<SnapLineImpl *>(other.impl()))) {}

mvSnapLine::mvSnapLine(SnapLineImpl *impl) : mvSnapObject(impl) {}

SnapLineImpl *mvSnapLine::lineImpl() const
{
    return static_cast<SnapLineImpl *>(snapImpl());
}

double mvSnapLine::angle() const
{
    return snaplinehandledetail::onLine(lineImpl(), 0.0, [](const SnapLineImpl &l) { return l.directionAngle(); });
}

double mvSnapLine::length() const
{
    return snaplinehandledetail::onLine(
        lineImpl(), 0.0, [](const SnapLineImpl &l) { return std::hypot(l.direction().x(), l.direction().y()); });
}

int mvSnapLine::angleMode() const
{
    return snaplinehandledetail::onLine(lineImpl(), 0, [](const SnapLineImpl &l) { return l.angleMode; });
}

double mvSnapLine::extPosition() const
{
    return snaplinehandledetail::onLine(lineImpl(), 0.0, [](const SnapLineImpl &l) { return l.extPosition(); });
}

QColor mvSnapLine::color() const
{
    return snaplinehandledetail::onLine(lineImpl(), QColor(0, 0, 0, 0), [](const SnapLineImpl &l) { return l.color; });
}

mvExpression mvSnapLine::expression() const
{
    return snaplinehandledetail::onLine(lineImpl(), mvExpression(), [](const SnapLineImpl &l) { return l.expression; });
}

bool mvSnapLine::hasExpression() const
{
    return snaplinehandledetail::onLine(lineImpl(), false, [](const SnapLineImpl &l) { return l.hasExpression(); });
}

bool mvSnapLine::isAbsoluteMarkerPos() const
{
    return snaplinehandledetail::onLine(lineImpl(), false,
                                        [](const SnapLineImpl &l) { return l.isAbsoluteMarkerPos(); });
}

mvNode mvSnapLine::center() const
{
    return snaplinehandledetail::onLine(lineImpl(), mvNode(), [](const SnapLineImpl &l) { return l.baseNode; });
}

mvNode mvSnapLine::vector() const
{
    return snaplinehandledetail::onLine(lineImpl(), mvNode(), [](const SnapLineImpl &l) { return l.vectorNode; });
}

QPointF mvSnapLine::centerPoint() const
{
    return snaplinehandledetail::onLine(lineImpl(), QPointF(), [](const SnapLineImpl &l) { return l.basePoint(); });
}

QPointF mvSnapLine::vectorPoint() const
{
    return snaplinehandledetail::onLine(lineImpl(), QPointF(), [](const SnapLineImpl &l) { return l.vectorPoint(); });
}

QLineF mvSnapLine::linef() const
{
    return snaplinehandledetail::onLine(lineImpl(), QLineF(), [](const SnapLineImpl &l) { return l.linef(); });
}

QLineF mvSnapLine::extLinef() const
{
    return snaplinehandledetail::onLine(lineImpl(), QLineF(), [](const SnapLineImpl &l) { return l.extLinef(); });
}

bool mvSnapLine::haveExtLine() const
{
    return snaplinehandledetail::onLine(lineImpl(), false, [](const SnapLineImpl &l) { return l.haveExtLine(); });
}

bool mvSnapLine::isShortGuideline() const
{
    return snaplinehandledetail::onLine(lineImpl(), false, [](const SnapLineImpl &l) { return l.isShortGuideline(); });
}

QList<mvMarkerPoint> mvSnapLine::markers() const
{
    return snaplinehandledetail::onLine(lineImpl(), QList<mvMarkerPoint>(),
                                        [](const SnapLineImpl &l) { return l.markers; });
}

QRectF mvSnapLine::constraintRect() const
{
    return snaplinehandledetail::onLine(lineImpl(), QRectF(), [](const SnapLineImpl &l) { return l.constraintRect; });
}

QPointF mvSnapLine::extPoint() const
{
    return snaplinehandledetail::onLine(lineImpl(), QPointF(), [](const SnapLineImpl &l) { return l.extPoint(); });
}

bool mvSnapLine::isExtOnPositiveSide() const
{
    return snaplinehandledetail::onLine(lineImpl(), false,
                                        [](const SnapLineImpl &l) { return l.isExtOnPositiveSide(); });
}

bool mvSnapLine::isExtOnNegativeSide() const
{
    return snaplinehandledetail::onLine(lineImpl(), false,
                                        [](const SnapLineImpl &l) { return l.isExtOnNegativeSide(); });
}

bool mvSnapLine::isAngleRelative() const
{
    return snaplinehandledetail::onLine(lineImpl(), false, [](const SnapLineImpl &l) { return l.isAngleRelative(); });
}

bool mvSnapLine::isSteep() const
{
    return snaplinehandledetail::onLine(lineImpl(), false, [](const SnapLineImpl &l) { return l.isSteep(); });
}

bool mvSnapLine::isHorizontal() const
{
    return snaplinehandledetail::onLine(lineImpl(), false, [](const SnapLineImpl &l) { return l.isHorizontal(); });
}

bool mvSnapLine::isVertical() const
{
    return snaplinehandledetail::onLine(lineImpl(), false, [](const SnapLineImpl &l) { return l.isVertical(); });
}

double mvSnapLine::parameterAt(const QPointF &point) const
{
    return snaplinehandledetail::onLine(lineImpl(), 0.0,
                                        [&point](const SnapLineImpl &l) { return l.parameterAt(point); });
}

QPointF mvSnapLine::pointAt(double t) const
{
    return snaplinehandledetail::onLine(lineImpl(), QPointF(), [&t](const SnapLineImpl &l) { return l.pointAt(t); });
}

double mvSnapLine::signedDistanceAlong(const QPointF &point) const
{
    return snaplinehandledetail::onLine(lineImpl(), 0.0,
                                        [&point](const SnapLineImpl &l) { return l.signedDistanceAlong(point); });
}

QPointF mvSnapLine::markerPoint(const mvMarkerPoint &marker) const
{
    return snaplinehandledetail::onLine(lineImpl(), QPointF(),
                                        [&marker](const SnapLineImpl &l) { return l.markerPoint(marker); });
}

QPointF mvSnapLine::markerPointMapped(const mvMarkerPoint &marker, const QTransform &transform) const
{
    return snaplinehandledetail::onLine(lineImpl(), QPointF(), [&marker, &transform](const SnapLineImpl &l) {
        return transform.map(l.markerPoint(marker));
    });
}

double mvSnapLine::markerFraction(const mvMarkerPoint &marker) const
{
    return snaplinehandledetail::onLine(lineImpl(), 0.0,
                                        [&marker](const SnapLineImpl &l) { return l.markerFraction(marker); });
}

SnapLineMemento mvSnapLine::takeSnapshot(bool withMarkers) const
{
    return snaplinehandledetail::onLine(lineImpl(), SnapLineMemento(), [&withMarkers](const SnapLineImpl &l) {
        return SnapLineMemento(l.takeSnapshot(withMarkers));
    });
}

void mvSnapLine::setAngle(double radians, bool round)
{
    snaplinehandledetail::onLine(lineImpl(), [&radians, &round](SnapLineImpl &l) { l.setAngle(radians, round); });
}

void mvSnapLine::setLength(double length, bool round)
{
    snaplinehandledetail::onLine(lineImpl(), [&length, &round](SnapLineImpl &l) { l.setLength(length, round); });
}

void mvSnapLine::setAngleMode(int mode)
{
    snaplinehandledetail::onLine(lineImpl(), [&mode](SnapLineImpl &l) { l.setAngleMode(mode); });
}

void mvSnapLine::setColor(const QColor &color)
{
    snaplinehandledetail::onLine(lineImpl(), [&color](SnapLineImpl &l) { l.color = color, l.colorIndex = -1; });
}

void mvSnapLine::setExpression(const QString &text, bool round)
{
    snaplinehandledetail::onLine(lineImpl(), [&text, &round](SnapLineImpl &l) { l.setExpression(text, round); });
}

void mvSnapLine::setAbsoluteMarkerPos(bool on)
{
    snaplinehandledetail::onLine(lineImpl(), [&on](SnapLineImpl &l) { l.setAbsoluteMarkerPos(on); });
}

void mvSnapLine::moveTo(const QPointF &point, bool keepVectorPoint, bool round)
{
    snaplinehandledetail::onLine(
        lineImpl(), [&point, &keepVectorPoint, &round](SnapLineImpl &l) { l.moveTo(point, keepVectorPoint, round); });
}

void mvSnapLine::moveBy(const QPointF &offset, bool round)
{
    snaplinehandledetail::onLine(lineImpl(), [&offset, &round](SnapLineImpl &l) { l.moveBy(offset, round); });
}

void mvSnapLine::setCoordinate(double value, bool round)
{
    snaplinehandledetail::onLine(lineImpl(), [&value, &round](SnapLineImpl &l) { l.setCoordinate(value, round); });
}

void mvSnapLine::attachBaseNode(const mvNode &node, bool keepVectorPoint)
{
    snaplinehandledetail::onLine(
        lineImpl(), [&node, &keepVectorPoint](SnapLineImpl &l) { l.attachBaseNode(node, keepVectorPoint); });
}

void mvSnapLine::setVectorNode(const mvNode &node, bool makeRelative)
{
    snaplinehandledetail::onLine(lineImpl(),
                                 [&node, &makeRelative](SnapLineImpl &l) { l.setVectorNode(node, makeRelative); });
}

void mvSnapLine::setVectorByPoint(const QPointF &point, bool lengthOnly, bool round)
{
    snaplinehandledetail::onLine(
        lineImpl(), [&point, &lengthOnly, &round](SnapLineImpl &l) { l.setVectorByPoint(point, lengthOnly, round); });
}

void mvSnapLine::setLinef(const QLineF &line, bool round)
{
    snaplinehandledetail::onLine(lineImpl(), [&line, &round](SnapLineImpl &l) { l.setLinef(line, round); });
}

void mvSnapLine::setExtNode(const mvNode &node)
{
    snaplinehandledetail::onLine(lineImpl(), [&node](SnapLineImpl &l) { l.setExtNode(node); });
}

void mvSnapLine::applyChanges()
{
    snaplinehandledetail::onLine(lineImpl(), [](SnapLineImpl &l) { l.applyChanges(); });
}

void mvSnapLine::setMarkerFraction(const mvMarkerPoint &marker, double t)
{
    snaplinehandledetail::onLine(lineImpl(), [&marker, &t](SnapLineImpl &l) { l.setMarkerFraction(marker, t); });
}

void mvSnapLine::setMarkerByPoint(const mvMarkerPoint &marker, const QPointF &point)
{
    snaplinehandledetail::onLine(
        lineImpl(), [&marker, &point](SnapLineImpl &l) { l.setMarkerByPoint(marker, point, l.isAbsoluteMarkerPos()); });
}

void mvSnapLine::removeMarkersByKey(int keyMask)
{
    snaplinehandledetail::onLine(lineImpl(), [&keyMask](SnapLineImpl &l) { l.removeMarkersByKey(keyMask); });
}

void mvSnapLine::sortMarkers()
{
    snaplinehandledetail::onLine(lineImpl(), [](SnapLineImpl &l) { l.sortMarkers(); });
}

void mvSnapLine::markerInfos(QList<MarkerInfo> &out, int key, bool sort) const
{
    snaplinehandledetail::onLine(lineImpl(), [&out, &key, &sort](SnapLineImpl &l) { l.markerInfos(out, key, sort); });
}

void mvSnapLine::markerInfosMapped(QList<MarkerInfo> &out, int key, const QTransform &transform, bool sort) const
{
    snaplinehandledetail::onLine(lineImpl(), [&out, &key, &transform, &sort](SnapLineImpl &l) {
        l.markerInfosMapped(out, key, transform, sort);
    });
}

double mvSnapLine::setExtPosition(double distance, bool round)
{
    return snaplinehandledetail::onLine(
        lineImpl(), 0.0, [&distance, &round](SnapLineImpl &l) { return l.setExtPosition(distance, round); });
}

double mvSnapLine::setExtNodePosition(const QPointF &point, bool round)
{
    return snaplinehandledetail::onLine(
        lineImpl(), 0.0, [&point, &round](SnapLineImpl &l) { return l.setExtNodePosition(point, round); });
}

mvMarkerPoint mvSnapLine::addMarkerAt(const QPointF &point, uint markerFlags, int key)
{
    return snaplinehandledetail::onLine(lineImpl(), mvMarkerPoint(), [&point, &markerFlags, &key](SnapLineImpl &l) {
        return l.addMarkerAt(point, markerFlags, key);
    });
}

bool mvSnapLine::addMarker(const mvMarkerPoint &marker)
{
    return snaplinehandledetail::onLine(lineImpl(), false, [&marker](SnapLineImpl &l) { return l.addMarker(marker); });
}

bool mvSnapLine::removeMarker(const mvMarkerPoint &marker)
{
    return snaplinehandledetail::onLine(lineImpl(), false,
                                        [&marker](SnapLineImpl &l) { return l.removeMarker(marker); });
}

void mvSnapLine::assignGeometry(const mvSnapLine &other)
{
    const SnapLineImpl *source = other.lineImpl();
    if (source)
        snaplinehandledetail::onLine(lineImpl(), [source](SnapLineImpl &l) { l.assignGeometry(*source); });
}

void mvSnapLine::restoreSnapshot(const SnapLineMemento &snapshot, bool withMarkers)
{
    const SnapLineObjectImpl *state = snapshot.snapshotImpl();
    if (state)
        snaplinehandledetail::onLine(lineImpl(),
                                     [state, withMarkers](SnapLineImpl &l) { l.restoreSnapshot(*state, withMarkers); });
}
