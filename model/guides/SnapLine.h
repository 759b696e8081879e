#pragma once

#include "model/contours/Node.h"
#include "model/core/Expression.h"
#include "model/guides/MarkerPoint.h"
#include "model/guides/SnapLineSnapshot.h"
#include "model/guides/SnapObject.h"

#include <QColor>
#include <QLineF>
#include <QList>
#include <QRectF>
#include <QTransform>

class SnapLineImpl;

// The handle of a snap line. Reading a null handle answers zeros and nulls; changing it
// does nothing.
class mvSnapLine : public mvSnapObject {
public:
    mvSnapLine() = default;
    // Shares the object when it is a snap line; any other object gives the null handle.
    mvSnapLine(const mvObject &other);
    explicit mvSnapLine(SnapLineImpl *impl);

    SnapLineImpl *lineImpl() const;

    // Radians, with the model's y axis.
    double angle() const;
    void setAngle(double radians, bool round = false);
    double length() const;
    void setLength(double length, bool round = false);
    int angleMode() const;
    void setAngleMode(int mode);
    double extPosition() const;
    double setExtPosition(double distance, bool round = false);
    QColor color() const;
    // Without notification; the palette index is forgotten.
    void setColor(const QColor &color);
    bool hasColor() const { return color().alpha() != 0; }
    mvExpression expression() const;
    void setExpression(const QString &text, bool round = false);
    bool hasExpression() const;
    bool isAbsoluteMarkerPos() const;
    void setAbsoluteMarkerPos(bool on);

    mvNode center() const;
    mvNode vector() const;
    QPointF centerPoint() const;
    QPointF vectorPoint() const;
    QLineF linef() const;
    QLineF extLinef() const;
    bool haveExtLine() const;
    bool isShortGuideline() const;
    QList<mvMarkerPoint> markers() const;
    int markersStructVersion() const { return structVersion(); }
    QRectF constraintRect() const;

    void moveTo(const QPointF &point, bool keepVectorPoint, bool round);
    void moveBy(const QPointF &offset, bool round);
    void setCoordinate(double value, bool round);
    void attachBaseNode(const mvNode &node, bool keepVectorPoint);
    void setVectorNode(const mvNode &node, bool makeRelative);
    void setVectorByPoint(const QPointF &point, bool lengthOnly, bool round);
    void setLinef(const QLineF &line, bool round);
    void assignGeometry(const mvSnapLine &other);
    void setExtNode(const mvNode &node);
    double setExtNodePosition(const QPointF &point, bool round);
    QPointF extPoint() const;
    bool isExtOnPositiveSide() const;
    bool isExtOnNegativeSide() const;
    bool isAngleRelative() const;
    bool isSteep() const;
    bool isHorizontal() const;
    bool isVertical() const;
    bool isHorizontalExpression() const { return isHorizontal() && hasExpression(); }
    bool isVerticalExpression() const { return isVertical() && hasExpression(); }
    double parameterAt(const QPointF &point) const;
    QPointF pointAt(double t) const;
    double signedDistanceAlong(const QPointF &point) const;
    // What a font guide writes back into the font; nothing for other lines.
    void applyChanges();

    // Markers.
    QPointF markerPoint(const mvMarkerPoint &marker) const;
    QPointF markerPointMapped(const mvMarkerPoint &marker, const QTransform &transform) const;
    double markerFraction(const mvMarkerPoint &marker) const;
    void setMarkerFraction(const mvMarkerPoint &marker, double t);
    // As an absolute distance when the line has AbsoluteMarkersPos, else as a fraction.
    void setMarkerByPoint(const mvMarkerPoint &marker, const QPointF &point);
    double markerPosition(const mvMarkerPoint &marker) const { return marker.position(); }
    mvMarkerPoint addMarkerAt(const QPointF &point, uint markerFlags, int key);
    bool addMarker(const mvMarkerPoint &marker);
    bool removeMarker(const mvMarkerPoint &marker);
    void removeMarkersByKey(int keyMask);
    void sortMarkers();
    void markerInfos(QList<MarkerInfo> &out, int key, bool sort) const;
    void markerInfosMapped(QList<MarkerInfo> &out, int key, const QTransform &transform, bool sort) const;

    SnapLineMemento takeSnapshot(bool withMarkers = false) const;
    void restoreSnapshot(const SnapLineMemento &snapshot, bool withMarkers = false);
};

Q_DECLARE_TYPEINFO(mvSnapLine, Q_MOVABLE_TYPE);
