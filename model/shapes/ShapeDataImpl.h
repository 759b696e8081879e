#pragma once

#include "model/contours/Contour.h"
#include "model/core/HistObjectImpl.h"
#include "model/guides/PinPoint.h"
#include "model/shapes/ShapeCloneInfo.h"
#include "model/shapes/ShapeList.h"
#include "model/shapes/ShapeType.h"
#include "model/shapes/SvgPicture.h"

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
class ShapeDataImpl : public HistObjectImpl {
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

    // Block and XML forms, history states, visiting, copies and comparison.
    void accept(Visitor &visitor) override;
    void writeBlock(BlockWriter &writer) const override;
    bool readBlock(BlockReader &reader) override;
    void writeXml(XmlTextNode &element, XmlTextWriter &writer, ObjectIOContext &context) const override;
    bool readXml(const bm::XmlElement &element, ObjectIOContext &context) override;
    void checkInitHistoryState(uint historyIx) override;
    void writeHistoryState(HistoryState &state) override;
    bool hasChanges() const override;
    mvObject clone() const override;
    mvShapeData cloneWithMap(int flags, ShapeCloneMap &map) const;
    bool isEqual(const mvObject &other) const override;
    bool contentEquals(const ShapeDataImpl &other) const;
    using HistObjectImpl::getAttribute;
    // A guide, else a pin, of that name; else the attribute.
    bool getAttribute(const QString &name, mvObject &out) const override;
    // A live composite builder, or included shapes.
    bool isComposite() const;
    bool hasCompositeBuilder() const;
    // A different builder replaces the current one, which keeps the included shapes.
    void replaceBuilder(const mvObject &newBuilder);
    // Hosted objects come in linked to the data.
    void hostReadGuideline(const mvObject &guide);
    void hostReadAnchor(const mvObject &anchor);
    // When the last shape leaves: the guides go, the builder is unbound and dropped.
    void dropLastUserParts();
    // Appends a shape with data to the includes, owned with the code plus 3.
    void appendInclude(const mvShape &shape, int code);

    // Pin points: the data becomes the holder; a named pin gets a name no other has.
    void addPinPoint(const mvPinPoint &pin);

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
    QList<mvObject> guidelines;
    QMap<quint64, mvObject> anchors;
    QList<mvPinPoint> pinPoints;
    QRectF boundingRect;
    QRectF fullBoundingRect;
    QPainterPath closedPath;
    QPainterPath openedPath;
    bool pathsValid = false;
    bool visibleSegmentsValid = false;
    QString note;
    bool useVisibleSegments = true;
    mvObject linearInterpolation;
    QVector<CurveEx> segments;
    bool builderActive = false;

private:
    // Reading: what a read empties, one entry of the block, and the parts other objects
    // take part in (ShapeDataReadParts.cpp).
    void resetForRead();
    mvShapeData cloneContentWithMap(int flags, ShapeCloneMap &map) const;
    void cloneCompositeInto(ShapeDataImpl &copy, ShapeCloneMap &map) const;
    void resetHostedForRead();
    bool readXmlContent(const bm::XmlElement &element, ObjectIOContext &context);
    bool readBlockEntry(BlockReader &reader, int tag);
    void clearIncludesForRead();
    void readCompositeForRead(BlockReader &reader);

    // The list moves the member and notifies itself; the data notifies when it moved.
    bool reorderInclude(bool (ShapeListImpl::*move)(const mvShape &), const mvShape &shape);
    void bindDependencies(QSet<const ShapeDataImpl *> &visited);
    void bindInclude(const mvShape &member, QSet<const ShapeDataImpl *> &visited);
    void adoptContour(const mvContour &contour);
    void disownContours();
    void releaseIncludes();
    void releaseContent();
};
