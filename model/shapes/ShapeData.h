#pragma once

#include "model/contours/Contour.h"
#include "model/core/ModelType.h"
#include "model/core/Object.h"
#include "model/guides/GuideLine.h"
#include "model/shapes/ShapeCloneInfo.h"
#include "model/shapes/ShapeList.h"
#include "model/shapes/VisibleSegment.h"
#include "model/shapes/builders/ShapeBuilder.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QMap>
#include <QSet>

class GuidelinesHostIntf;
class ShapeDataImpl;
class SvgPicture;
class mvPinPoint;

namespace bm {
class Shape;
}

// The handle of a shape data: the content one or more shapes show.
class mvShapeData : public mvObject {
public:
    // A new, empty shape data (contours).
    mvShapeData();
    // Shares the object when it is shape data; any other object gives the null handle.
    mvShapeData(const mvObject &other);
    explicit mvShapeData(ShapeDataImpl *impl);
    // A new data with the font-data shape's picture, SVG document or contours.
    explicit mvShapeData(const bm::Shape &fontShape);

    static bool isShapeData(const mvObject &object) { return object.typeId() == ModelType::ShapeData; }
    static int instanceType() { return ModelType::ShapeData; }

    ShapeDataImpl *shapeDataImpl() const;

    // 0 for a null data.
    int shapeType() const;
    QList<mvContour> contours() const;
    void addContour(const mvContour &contour);
    void addContours(const QList<mvContour> &list);
    void replaceContours(const QList<mvContour> &list);
    void assignContours(const bm::Shape &fontShape);
    // The map from source id to the contour standing for it; pass it back to reuse them.
    QMap<objId, mvContour> assignContours(const QList<mvContour> &sources, QMap<objId, mvContour> reuse = {});
    bool removeContour(const mvContour &contour);
    void clearContours();
    double setSvgContent(const QByteArray &bytes, bool convert);

    mvShapeList includes() const;
    QList<mvShape> includesList() const;
    bool goUp(const mvShape &shape);
    bool goDown(const mvShape &shape);
    bool sendToFront(const mvShape &shape);
    bool sendToBack(const mvShape &shape);

    // The number of shapes that show this data; 0 for a null data.
    int referenceCount() const;
    // The shapes of the users set, in no particular order.
    QList<mvShape> usingShapes() const;

    // Drawing order of the contours. Each answers false, and changes nothing, when the
    // contour is not the data's or already stands at that end.
    bool contourToBack(const mvContour &contour);
    bool contourToFront(const mvContour &contour);
    bool contourForward(const mvContour &contour);
    bool contourBackward(const mvContour &contour);
    bool isBackContour(const mvContour &contour) const;
    // Also true for any contour of a data without contours.
    bool isFrontContour(const mvContour &contour) const;
    // Orients the closed contours by nesting: outermost as asked, each level inside the
    // other way. True when a contour was reversed.
    bool fixContourDirections(bool positive);
    void unpackContours();

    // A copy of the raster picture; setting one makes the data a picture.
    QImage image() const;
    void setImage(const QImage &picture);
    QImage *imagePtr() const;
    QByteArray svgData() const;
    SvgPicture *svgRenderer() const;
    bool dataLocked() const;
    void setDataLocked(bool locked);
    mvObject sticker() const;
    mvObject builder() const;

    int nodesCount() const;
    // Nodes that are not off-curve.
    int onCurveNodesCount() const;
    // The nearest node of a type in typeMask within the tolerance over every contour (the
    // nodes' own coordinates); out is left alone when no contour has one.
    bool hitTestContours(const QPointF &point, mvNode &out, int typeMask, double tolerance) const;
    // Contour order by area (descending: largest first); arrangeContours also orients them
    // by nesting and answers whether a direction changed.
    void sortContours(bool descending);
    // The same order for any list of contours; their owners stay.
    static void sortContourList(QList<mvContour> &list, bool descending);
    bool arrangeContours();

    // Geometry caches, rebuilt when stale.
    double area() const;
    // The own content's bounds; the full one adds the included shapes by their matrices.
    QRectF boundingRect() const;
    QRectF fullBoundingRect() const;
    void ensurePaths();
    // The curve segments of all contours, each with its contour's index.
    QVector<CurveEx> segments() const;
    bool visibleSegments(QVector<VisibleSegment> &out) const;
    // Builds the fill paths first when there are contours.
    bool hasVisibleSegments() const;
    bool visibleSegmentsAt(const QPointF &point) const;
    // Mode 0: copies of the contours; other modes: their visible stretches.
    void visibleContours(int mode, QList<mvContour> &out) const;

    // Builder and included shapes; the inclusion code is recorded with each member.
    mvShapeBuilder shapeBuilder() const;
    void setBuilder(const mvShapeBuilder &builder);
    bool isContentLockedByBuilder() const;
    void includeWithCode(const mvShape &shape, int code);
    void includeList(const QList<mvShape> &list, int code);
    void setIncludes(const QList<mvShape> &list, int code);
    void removeInclude(const mvShape &shape);
    // The new shape takes the old one's place (inclusion code 900); nothing when the
    // old shape is not included.
    void replaceIncludedShape(const mvShape &oldShape, const mvShape &newShape);
    bool containsInInclude(const mvShape &shape) const;
    bool containsInInclude(objId id) const;
    void clearIncludesList();
    // The included shapes, which leave the data.
    QList<mvShape> takeIncludesList();
    bool isEmptyData(bool ignoreName) const;
    // With a single included shape the data absorbs it; the answer is that shape's matrix
    // followed by input, or input when nothing was absorbed.
    QTransform topCompositeTransform(const QTransform &input);
    // A live builder that is a component, or one with included shapes beside it.
    bool isComposite() const;
    bool isComponent() const;
    // The glyph and layer a component names; empty for any other data, which also
    // ignores writes.
    QString componentGlyph() const;
    void setComponentGlyph(const QString &name);
    QString componentLayer() const;
    void setComponentLayer(const QString &name);

    // Copies, owners and placement.
    // A copy taking along what the ShapeCloneInfo flags ask for; the copies of one tree
    // share the map.
    using mvObject::clone;
    mvShapeData clone(int flags, ShapeCloneMap &map) const;
    // The layers holding shapes that show the data, through including data too.
    void ownerLayers(QSet<mvObject> &layers) const;
    void bindDependencies();
    // The builder's processing state, the interpolation element and the included shapes'
    // processing matrices are reset.
    void resetTransformationData();
    // Maps everything the data holds by the matrix.
    void bakeTransform(const QTransform &matrix, bool roundPositions);
    // Moves the placement the users share into the content: a single user's whole matrix;
    // of several users, the linear part they share (all of it when their matrices are
    // equal), leaving each its remaining translation. False when nothing moved, for
    // composites, and when the users' linear parts differ.
    bool bakeCommonTransform();
    double exportTo(bm::Shape &target, int mode) const;

    // Pins, guides and the note.
    QList<mvPinPoint> pinPoints() const;
    void addPinPoint(const mvPinPoint &pin);
    // Takes the pin out, clears its holder and unlinks it; nothing for a foreign pin.
    void removePinPoint(const mvPinPoint &pin);
    // The index of the first pin of that name; -1 when none.
    int pinIndex(const QString &name) const;
    // The node a copy of content should use for node: for a node bound to another node,
    // a new binding to the data's node of that type within 0.1 of point; otherwise (or
    // when there is none) a free node at node's position with its type.
    static mvNode nodeNear(const mvNode &node, const mvShapeData &data, const QPointF &point);
    // No host for a null data.
    GuidelinesHostIntf *guidelinesHost() const;
    QList<mvGuideLine> guidelines() const;
    // False when there are no guides.
    bool clearGuidelines();
    QString note() const;
    void setNote(const QString &text);
    bool hasNote() const;

private:
    // The implementation while it is live; null for a null or released data.
    ShapeDataImpl *liveImpl() const;
};

Q_DECLARE_TYPEINFO(mvShapeData, Q_MOVABLE_TYPE);
