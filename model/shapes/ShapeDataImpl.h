#pragma once

#include "model/contours/Contour.h"
#include "model/core/HistObjectImpl.h"
#include "model/core/Notifier.h"
#include "model/guides/GuidelinesHost.h"
#include "model/guides/PinPoint.h"
#include "model/shapes/ShapeCloneInfo.h"
#include "model/shapes/ShapeList.h"
#include "model/shapes/ShapeType.h"
#include "model/shapes/SvgPicture.h"
#include "model/shapes/VisibleSegment.h"
#include "model/shapes/builders/ShapeBuilder.h"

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

class BlockReader;
class LegacyStreamReader;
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
    // An image, an SVG document or contours, whichever the font-data shape carries.
    explicit ShapeDataImpl(const bm::Shape &fontShape);
    // Sticker content.
    explicit ShapeDataImpl(const mvObject &stickerObject);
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

    // Builder binding: the data and its active builder hold each other until the builder
    // is deactivated or either is released.
    void setBuilder(const mvShapeBuilder &newBuilder);
    void activateBuilder();
    // The builder handle stays; without keepIncludes the included shapes go too.
    void deactivateBuilder(bool keepIncludes);
    // Composite content read back: the "composite" block of format version 7 and below,
    // of later versions, and the builder and members of the legacy stream.
    void includeReadShape(const mvShape &shape);
    void readCompositeBlockV7(BlockReader &reader);
    void readCompositeBlock(BlockReader &reader);
    bool readLegacyChildren(LegacyStreamReader &reader);

    // Including shapes: the owner code records the inclusion code plus 3 (plus 4 when
    // inserted at an index).
    void includeWithCode(const mvShape &shape, int code);
    void includeList(const QList<mvShape> &list, int code);
    void includeListOnce(const QList<mvShape> &list, int code);
    void insertIncludeAt(int index, const mvShape &shape, int code);
    void removeInclude(const mvShape &shape);
    // Every included shape leaves; a member whose data only it shows is emptied first.
    void clearIncludes();
    void setIncludes(const QList<mvShape> &list, int code);
    int includeIndex(const mvShape &shape) const;
    bool containsInInclude(const mvShape &shape) const;
    bool containsInInclude(objId id) const;
    // The members taken out as shapes of their own (copies with clone); holder is the
    // shape that shows this data, whose matrix follows theirs with transform.
    QList<mvShape> ejectTo(const mvShape &holder, bool clone, bool transform);
    // A live builder that is a component builder or has members to work on.
    bool isComposite() const;
    bool isComponent() const;
    bool isEmptyData(bool ignoreName) const;
    int nodesCount() const;
    int onCurveNodesCount() const;
    // The nearest node of a type in typeMask within the tolerance over every contour (the
    // nodes' own coordinates); out is left alone when no contour has one.
    bool hitTestContours(const QPointF &point, mvNode &out, int typeMask, double tolerance) const;
    // A data with one member absorbs it; the answer is the member's matrix followed by
    // the input, or the input when nothing was absorbed.
    QTransform topCompositeTransform(const QTransform &input);

    // The layers whose shapes show this data, directly or through the shape data that
    // includes them; a data reached again is not searched twice.
    void ownerLayers(QSet<mvObject> &layers) const;

    // Contour order and direction.
    void sortContours(bool descending);
    // Largest first, outer contours positive and each nested one against its container;
    // true when some contour changed direction.
    bool arrangeContours();

    // The users set changes only through a shape's binding, dispose and deletion.
    void registerUser(ShapeImpl *shape) { users.insert(shape); }
    void unregisterUser(ShapeImpl *shape) { users.remove(shape); }
    int referenceCount() const { return users.size(); }

    // Block and XML forms, history states, visiting, copies and comparison.
    void accept(Visitor &visitor) override;
    void writeBlock(BlockWriter &writer) const override;
    bool readBlock(BlockReader &reader) override;
    bool readLegacy(LegacyStreamReader &reader) override;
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
    // Anchors come in as plain objects linked to the data.
    void hostReadAnchor(const mvObject &anchor);
    // When the last shape leaves: the guides go, the builder is unbound and dropped.
    void dropLastUserParts();

    // Pin points: the data becomes the holder; a named pin gets a name no other has.
    void addPinPoint(const mvPinPoint &pin);
    // Unlinks every pin.
    void clearPinPoints();

    // Maps contours, guide lines and pins by the transformation; contours of fewer than
    // two nodes are dropped first. Nothing for the identity.
    void bakeTransform(const QTransform &transform, bool roundPositions);
    // Name and content into a font-data shape; mode & 3 exports visible stretches only.
    double exportTo(bm::Shape &target, int mode);

    // Guide lines of the element. An added guide becomes a shape guide owned by the data;
    // the list's changes are told through the notifier, not through the data.
    void clearGuidelines() override;
    void addGuideline(const mvGuideLine &guide) override;
    void removeGuideline(const mvGuideLine &guide) override;
    const QList<mvGuideLine> &guidelineList() const override { return guidelines; }
    mvNotifier guidelinesNotifier() const override { return notifier; }
    bool hasGuideline(const QString &name) const override;

    // Composite, and the builder's feature says the members are the content.
    bool isCompositeContent() const;

    // Measures. The walks over included shapes skip a data already on the walk, so
    // data that includes itself, directly or not, cannot make them run without end.
    // The signed area of the closed contours (positive counter-clockwise with y up), or
    // of the included shapes' data for composite content.
    double area() const;
    // Recomputes boundingRect: the own content's bounds.
    void updateBoundingRect();
    // The cached rectangles, computed when null; the full one adds the included shapes.
    QRectF ensureBoundingRect();
    QRectF ensureFullBoundingRect();
    // The same, continuing a walk that holds the data met so far.
    double area(QSet<const ShapeDataImpl *> &walk) const;
    QRectF ensureBoundingRect(QSet<const ShapeDataImpl *> &walk);
    // The picture's box: the drawing of the SVG document when there is one, else the
    // raster image from the origin.
    QRectF pictureRect() const;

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

    int shapeType = ShapeContours;
    QList<mvContour> contours;
    QImage image;
    bool dataLocked = false;
    SvgPicture svgRenderer;
    QByteArray svgData;
    // The typed handles of these arrive with their classes.
    mvObject sticker;
    mvShapeList includes;
    mvShapeBuilder builder;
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
    // Reading: what a read empties, one entry of the block, and the parts other objects
    // take part in (ShapeDataReadParts.cpp).
    void resetForRead();
    mvShapeData cloneContentWithMap(int flags, ShapeCloneMap &map) const;
    void cloneCompositeInto(ShapeDataImpl &copy, ShapeCloneMap &map) const;
    void resetHostedForRead();
    void resetHostedAnchors();
    void releaseForeignGuideNodes();
    bool readLegacyContours(LegacyStreamReader &reader);
    bool readXmlContent(const bm::XmlElement &element, ObjectIOContext &context);
    bool readBlockEntry(BlockReader &reader, int tag);
    void clearIncludesForRead();

    QRectF contentBounds(QSet<const ShapeDataImpl *> &walk);

    // The list moves the member and notifies itself; the data notifies when it moved.
    bool reorderInclude(bool (ShapeListImpl::*move)(const mvShape &), const mvShape &shape);
    void bindDependencies(QSet<const ShapeDataImpl *> &visited);
    void bindInclude(const mvShape &member, QSet<const ShapeDataImpl *> &visited);
    void adoptContour(const mvContour &contour);
    void disownContours();
    void releaseIncludes();
    void releaseContent();
    void includeShape(const mvShape &shape, int ownerCode, int index);
    void readCompositeArrayV7(BlockReader &reader);
    void readCompositeArray(BlockReader &reader);
    void readCompositeIncludes(BlockReader &reader, QList<mvShape> &out);
    bool readLegacyMembers(LegacyStreamReader &reader);
    void includeLegacyMember(const mvShape &shape);
    void clearIncludes(QSet<const ShapeDataImpl *> &visited);
    bool isEmptyData(bool ignoreName, QSet<const ShapeDataImpl *> &visited) const;
    void absorbInclude(const mvShape &member);
    void takeBuilderOf(ShapeDataImpl &source);
    void ownerLayers(QSet<mvObject> &layers, QSet<const ShapeDataImpl *> &visited) const;
};
