#pragma once

#include "model/contours/Contour.h"
#include "model/core/HistObjectImpl.h"
#include "model/core/Notifier.h"
#include "model/guides/GuidelinesHost.h"
#include "model/guides/PinPoint.h"
#include "model/shapes/ShapeList.h"
#include "model/shapes/ShapeType.h"
#include "model/shapes/SvgPicture.h"
#include "model/shapes/VisibleSegment.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QVector>

class ShapeImpl;

namespace bm {
class Shape;
}

// What loading an SVG document into shape data gave: the origin of the root element's
// view box (both offsets, which the caller applies) and, when the bytes were refused,
// why; the data then keeps its previous document.
struct SvgContentResult {
    QPointF viewBoxOrigin;
    QString error;
};

// The content of an element: contours, a picture (raster image or SVG document) or a
// sticker, with the element's guides, anchors, pins, included shapes, its builder and
// caches of derived geometry. Several shapes may show one data; users holds them.
class ShapeDataImpl : public HistObjectImpl, public GuidelinesHostIntf {
public:
    // Compressed SVG documents larger than this are refused before inflating.
    static constexpr int kMaxCompressedSvgBytes = 8 * 1000 * 1000;

    ShapeDataImpl();
    explicit ShapeDataImpl(const QByteArray &svgBytes);
    explicit ShapeDataImpl(const QImage &picture);
    ~ShapeDataImpl() override;

    int typeId() const override { return ModelType::ShapeData; }
    // Empties every cache of derived geometry.
    bool update() override;
    void release() override;
    QString tag() const override { return QStringLiteral("shape_data"); }

    // Resets the caches derived from the contours.
    void invalidateGeometry();

    // Contours. The adding operations take what they are given; the data becomes owner.
    void addContour(const mvContour &contour);
    void addContours(const QList<mvContour> &list);
    // Unlinks and disowns every contour; the rectangle and path caches go too.
    void clearContours();
    bool removeContour(const mvContour &contour);
    // The complete contours (more than one node) of the list replace the current ones.
    void replaceContours(const QList<mvContour> &list);
    // Rebuilds the list from the sources, reusing this data's contour objects; the map
    // from source id to contour carries the reuse across calls.
    void assignContours(const QList<mvContour> &sources, QMap<objId, mvContour> &reuse);
    void assignContours(const bm::Shape &fontShape);
    void bindDependencies();

    // Loads an SVG document (gzip-compressed or plain); the answer is the vertical
    // origin of its view box. The convert flag asks for the artwork clean-up, which this
    // build does not have: the document is kept as given.
    double setSvgContent(const QByteArray &bytes, bool convert);
    // The data becomes a picture without contours. Fewer than five bytes leave the
    // previous document; refused bytes (too large, damaged) leave the data as it was.
    SvgContentResult loadSvgContent(const QByteArray &bytes);

    // Included shapes.
    void setIncludesOwner(ObjectImpl *owner);
    bool goUp(const mvShape &shape);
    bool goDown(const mvShape &shape);
    bool sendToFront(const mvShape &shape);
    bool sendToBack(const mvShape &shape);

    // The users set changes only through a shape's binding, dispose and deletion.
    void registerUser(ShapeImpl *shape) { users.insert(shape); }
    void unregisterUser(ShapeImpl *shape) { users.remove(shape); }
    int referenceCount() const { return users.size(); }

    // Pin points: the data becomes the holder; a named pin gets a name no other has.
    void addPinPoint(const mvPinPoint &pin);

    // The signed area of the closed contours (positive counter-clockwise with y up).
    double area() const;

    // Fill paths and curve segments, rebuilt when stale. The closed path skips the corner
    // loops of the visible-segment map while useVisibleSegments is set.
    void ensurePaths();
    void buildVisibleSegmentMap();
    // The curve segments of every contour in order, each knowing its contour's index.
    const QVector<CurveEx> &curveSegments();
    // The contour cut down to its visible stretches. Mode 0 keeps the hidden loops
    // out of the cut; a mode with bit 2 (2 or 3) cuts them too.
    mvContour visibleContour(const mvContour &contour, int mode) const;
    void visibleContours(QList<mvContour> &out, int mode);
    bool visibleSegments(QVector<VisibleSegment> &out);
    // Whether the point lies strictly inside the corner triangle of some loop.
    bool visibleSegmentsAt(const QPointF &point);

    // Guide lines of the element. An added guide becomes a shape guide owned by the data;
    // the list's changes are told through the notifier, not through the data.
    void clearGuidelines() override;
    void addGuideline(const mvGuideLine &guide) override;
    void removeGuideline(const mvGuideLine &guide) override;
    const QList<mvGuideLine> &guidelineList() const override { return guidelines; }
    mvNotifier guidelinesNotifier() const override { return notifier; }
    bool hasGuideline(const QString &name) const override;

    int shapeType = ShapeContours;
    QList<mvContour> contours;
    QImage image;
    bool dataLocked = false;
    SvgPicture svgRenderer;
    QByteArray svgData;
    // The typed handles of these arrive with their classes.
    mvObject sticker;
    mvShapeList includes;
    mvObject builder;
    QSet<ShapeImpl *> users;
    QList<mvGuideLine> guidelines;
    mvNotifier notifier;
    QMap<quint64, mvObject> anchors;
    QList<mvPinPoint> pinPoints;
    QRectF boundingRect;
    QRectF fullBoundingRect;
    QPainterPath closedPath;
    QPainterPath openedPath;
    bool pathsValid = false;
    bool visibleSegmentsValid = false;
    VisibleSegmentMap visibleSegmentMap;
    QString note;
    bool useVisibleSegments = true;
    mvObject linearInterpolation;
    QVector<CurveEx> segments;
    bool builderActive = false;

private:
    // The list moves the member and notifies itself; the data notifies when it moved.
    bool reorderInclude(bool (ShapeListImpl::*move)(const mvShape &), const mvShape &shape);
    void bindDependencies(QSet<const ShapeDataImpl *> &visited);
    void bindInclude(const mvShape &member, QSet<const ShapeDataImpl *> &visited);
    void adoptContour(const mvContour &contour);
    void disownContours();
    void releaseIncludes();
    void releaseContent();
};
