#pragma once

#include "model/contours/Node.h"
#include "model/core/Expression.h"
#include "model/guides/MarkerPoint.h"
#include "model/guides/SnapObjectImpl.h"

#include <QColor>
#include <QLineF>
#include <QList>
#include <QRectF>
#include <QSet>
#include <QString>
#include <QTransform>

class SnapLineObjectImpl;

// A snap object with line geometry: through the base node B in the direction D of the
// vector node (relative to B, or absolute for a node-on-node), V = B + D. It may carry a
// parallel extension line, markers along it, an expression driving its coordinate, a
// colour and tags. Nodes may be bound to outlines and other guides; operations that
// place nodes leave bound ones where their targets put them.
class SnapLineImpl : public SnapObjectImpl {
public:
    SnapLineImpl(double angle, const QPointF &base, uint flags, int style);
    SnapLineImpl(const QPointF &base, const QPointF &vectorPoint, uint flags, int style);
    ~SnapLineImpl() override;

    // Repairs the line after bound nodes died, keeps it horizontal or vertical as its
    // flags say, and recomputes the extension offset and the constraint rectangle.
    bool update() override;
    using SnapObjectImpl::getAttribute;
    using SnapObjectImpl::setAttribute;
    // "position" is the base point.
    void setAttribute(const QString &name, const QPointF &value) override;
    bool getAttribute(const QString &name, QPointF &out) const override;
    bool isEqual(const mvObject &other) const override;
    void nameChanged() override {}
    // A font guide writes its value back into the font; a plain line has nothing to do.
    virtual void applyChanges() {}

    // Geometry.
    QPointF basePoint() const;
    QPointF direction() const;
    QPointF vectorPoint() const { return basePoint() + direction(); }
    // Of D in radians, with the model's y axis.
    double directionAngle() const;
    QLineF linef() const;
    bool isShortGuideline() const;
    bool isHorizontal() const { return snapFlag(mvSnaps::RoleOrdinates) == mvSnaps::Horizontal; }
    bool isVertical() const { return snapFlag(mvSnaps::RoleOrdinates) == mvSnaps::Vertical; }
    bool isSteep() const;
    bool isAngleRelative() const;
    // (P - B)/(V - B) on the axis along which V - B is larger (y on a tie).
    double parameterAt(const QPointF &point) const;
    QPointF pointAt(double t) const { return basePoint() + t * direction(); }
    // The foot of the point on the infinite line (B when B and V coincide).
    QPointF projection(const QPointF &point) const;
    // From B to the point's foot, negative behind B.
    double signedDistanceAlong(const QPointF &point) const;

    // Moving and binding.
    void moveTo(const QPointF &point, bool keepVectorPoint, bool round);
    void moveBy(const QPointF &offset, bool round);
    void setCoordinate(double value, bool round);
    void attachBaseNode(const mvNode &node, bool keepVectorPoint);
    void setVectorNode(const mvNode &node, bool makeRelative);
    void setVectorByPoint(const QPointF &point, bool lengthOnly, bool round);
    void setLinef(const QLineF &line, bool round);
    void assignGeometry(const SnapLineImpl &other);
    void setAngle(double radians, bool round);
    void setLength(double length, bool round);
    void setAngleMode(int mode);

    // The extension line.
    bool haveExtLine() const { return !extNode.isNull(); }
    double extPosition() const;
    // Answers the x of the new offset; no notification.
    double setExtPosition(double distance, bool round);
    double setExtNodePosition(const QPointF &point, bool round);
    void setExtNode(const mvNode &node);
    QPointF extPoint() const;
    QLineF extLinef() const;
    bool isExtOnPositiveSide() const { return extSide() > 0; }
    bool isExtOnNegativeSide() const { return extSide() < 0; }

    // The expression that drives the coordinate of a horizontal or vertical line.
    void setExpression(const QString &text, bool round);
    bool hasExpression() const;

    // Markers.
    QPointF markerPoint(const mvMarkerPoint &marker) const;
    // The same for a base point and direction the caller already has.
    QPointF markerPointOn(const QPointF &base, const QPointF &direction, double position) const;
    double markerFraction(const mvMarkerPoint &marker) const;
    void setMarkerFraction(const mvMarkerPoint &marker, double t);
    void setMarkerByPoint(const mvMarkerPoint &marker, const QPointF &point, bool absolute);
    bool isAbsoluteMarkerPos() const { return (snapFlags & mvSnaps::AbsoluteMarkersPos) != 0; }
    void setAbsoluteMarkerPos(bool on);
    // The new marker is answered also when an existing one already stands there (it is
    // then neither added nor linked).
    mvMarkerPoint addMarkerAt(const QPointF &point, uint markerFlags, int key);
    bool addMarker(const mvMarkerPoint &marker);
    bool removeMarker(const mvMarkerPoint &marker);
    void removeMarkersByKey(int keyMask);
    void sortMarkers();
    // Any key when key is negative.
    void markerInfos(QList<MarkerInfo> &out, int key, bool sort);
    // Any key when key is AnyKeyMarker.
    void markerInfosMapped(QList<MarkerInfo> &out, int key, const QTransform &transform, bool sort);

    // Snapshots of the geometry, the flags and optionally the markers.
    SnapLineObjectImpl *takeSnapshot(bool withMarkers) const;
    // With markers, the list is replaced by the recorded ones.
    void restoreSnapshot(const SnapLineObjectImpl &snapshot, bool withMarkers);

    int angleMode = mvSnaps::AngleAbsolute;
    double angle = 0;
    double length = 0;
    mvNode baseNode;
    mvNode vectorNode;
    mvNode extNode;
    QPointF extOffset;
    QList<mvMarkerPoint> markers;
    QRectF constraintRect;
    QColor color;
    int colorIndex = -1;
    QSet<QString> tags;
    mvExpression expression;

protected:
    // Drops the extension, makes the colour transparent and links the base node.
    void finish();

private:
    bool hasMarkerNear(double position) const;
    void takeMarker(const mvMarkerPoint &marker);
    void repairNodes();
    void keepDirection();
    void keepExtension();
    void updateConstraintRect();
    double extSide() const;
};

// Nodes whose position follows other objects (vector nodes, guide intersections,
// node-on-node and sum nodes).
bool isBoundNode(const mvNode &node);
