#pragma once

#include "model/contours/Contour.h"
#include "model/core/ModelType.h"
#include "model/core/Object.h"
#include "model/shapes/NamedNodeRecord.h"

#include <QBrush>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPen>
#include <QString>
#include <QTransform>

class QPainterPath;
class ShapeImpl;
class SvgPicture;
class mvShapeBuilder;
class mvShapeData;
class mvTransform;
namespace bm {
class Shape;
}

// What a selection query over the contours of a shape asks for.
enum SelectionMode : int {
    SelectionSome = 1, // a contour has selected nodes
    SelectionAll = 3   // contours fully selected
};

// The handle of a shape: one placed element of a layer or of a composite.
class mvShape : public mvObject {
public:
    mvShape() = default;
    // Shares the object when it is a shape; any other object gives the null handle.
    mvShape(const mvObject &other);
    explicit mvShape(ShapeImpl *impl);
    // A new shape over the given data, shared with its other users.
    explicit mvShape(const mvShapeData &data);
    // A new shape over a new picture data holding the image.
    explicit mvShape(const QImage &picture);
    // A new shape over a new picture data made from SVG document bytes.
    explicit mvShape(const QByteArray &svgDocument);
    // A new shape over a new data filled from the font-data shape, with its placement
    // and style; a null source gives a new empty shape.
    explicit mvShape(const bm::Shape *source);
    // A new shape over a new, empty data that the builder works on.
    explicit mvShape(const mvShapeBuilder &builder);

    // A new shape over a new, empty shape data.
    static mvShape createInstance();
    // A shape over the data that stays out of its users set: it only names the data, for
    // a node bound there, and must not make the data count as shared.
    static mvShape namingShape(const mvShapeData &data);
    static bool isShape(const mvObject &object) { return object.typeId() == ModelType::Shape; }
    static int instanceType() { return ModelType::Shape; }

    ShapeImpl *shapeImpl() const;

    mvShapeData shapeData() const;
    void setShapeData(const mvShapeData &data);
    // 0 for a null shape.
    int shapeType() const;
    mvObject owner() const;
    void setOwner(const mvObject &owner, int code);
    void assignStyle(const mvShape &source);
    // Loads the document into the data, unconverted; the shape moves by the origin of the
    // document's view box, which the data no longer keeps.
    void setSvgContent(const QByteArray &bytes);
    // Placement, style and content from a font-data shape: its picture, else its SVG
    // document, else its contours.
    void assign(const bm::Shape &source);
    // The style alone: opacity, lock and non-spacing flags, fill and stroke.
    void applyStyleRecord(const bm::Shape &record);

    // Content kind. These answer false for a null shape.
    bool haveData() const;
    bool hasBody() const;
    // Composites and every data that is not of the contours kind.
    bool isUniform() const;
    // A component builder here or, at any depth, in an included shape.
    bool hasComponents() const;
    bool simpleShape() const { return false; }

    // Contours of the data. The counts answer 0 for a null shape.
    QList<mvContour> contours() const;
    QList<mvContour> getContours() const { return contours(); }
    int contoursCount() const;
    bool hasContours() const;
    void addContour(const mvContour &contour);
    // Live contours only; with once, only those the data does not hold yet.
    void addContours(const QList<mvContour> &list, bool once = false);
    bool removeContour(const mvContour &contour);
    void removeContours(const QList<mvContour> &list);
    void removeBackContour();
    void clearContours();
    void unpackContours();
    int nodesCount() const;
    int onCurveNodesCount() const;
    // The data's contours hit-tested in the data's coordinates.
    bool hitTestContours(const QPointF &point, mvNode &out, int typeMask, double tolerance) const;
    mvNode findNode(const QString &name) const;
    // The index counts through all contours in order; null out of range.
    mvNode getNodeAt(int index, int nodeType = NodeType::AnyNodeMask) const;
    // Also through the included shapes, at any depth.
    bool containsContourObject(const mvContour &contour) const;
    bool containsNode(const mvNode &node) const;
    bool haveClosed() const;
    bool haveUnclosed() const;
    bool hasSmartAngle() const;
    // Same number of contours, pair by pair compatible.
    bool isCompatible(const mvShape &other, bool strong) const;
    // SelectionAll is true for a shape without contours; other modes are false.
    bool hasSelected(int mode) const;
    // Empty when none qualifies.
    QList<mvContour> getSelected(int mode) const;
    // A picture: the shape's selection flag; contours: every one fully selected.
    bool allSelectedData() const;
    // Selects or unselects all nodes; a picture takes the shape's selection flag.
    void setAllSelectedData(bool on);
    void selectAllData() { setAllSelectedData(true); }
    // Also in the included shapes, at any depth.
    void unselectAllNodes();
    // Each node of this shape names the node of its type within 32 units of its place in
    // the other shape.
    void transferNodeNames(const mvShape &other) const;
    // Named nodes, placed by the shape's matrix.
    void collectNamedNodes(NamedNodeRecords &out) const;
    // Clears every node name, then gives each record's name to the node of its type
    // within 32 units of its place.
    void restoreNamedNodes(const NamedNodeRecords &records);

    mvObject sticker() const;
    // The data's emptiness test; true for a null shape.
    bool isEmpty() const;

    // Picture content.
    QImage image() const;
    // A detached copy of the picture; the data becomes a picture.
    void setImage(const QImage &picture);
    QImage *imagePtr() const;
    // Also true when an included shape has a picture.
    bool hasImage(bool bitmapOnly) const;
    bool hasValidSvg() const;
    SvgPicture *svgRenderer() const;
    QByteArray svgData() const;

    // Style. Setters notify only on a change, except setActive and setReflected.
    QPen pen() const;
    // Also drops the pen's palette index and the ink box.
    void setPen(const QPen &pen);
    // A visible colour on an invisible pen makes it a solid, miter-joined, flat-capped
    // pen at least 1 wide.
    void setPenColor(const QColor &color);
    QBrush brush() const;
    void setBrush(const QBrush &brush);
    void setPenIndex(int index);
    void setBrushIndex(int index);
    double opacity() const;
    void setOpacity(double opacity);
    bool selected() const;
    void setSelected(bool on);
    bool active() const;
    void setActive(bool on);
    bool excluded() const;
    void setExcluded(bool on);
    // The shape's own lock, its data's, or a builder that locks the content.
    bool contentLocked() const;
    void setContentLocked(bool on);
    bool nonSpacing() const;
    void setNonSpacing(bool on);
    bool horzReflection() const;
    bool vertReflection() const;
    void setReflected(bool horizontal, bool vertical);

    // Transformation. The matrix of a null shape is the identity.
    QTransform transform() const;
    mvTransform mv_transform() const;
    void setMvTransform(const mvTransform &transform);
    // Combine puts the matrix after the current one. The result is cleaned while
    // coordinate rounding is on, and the ink boxes are dropped.
    void setTransform(const QTransform &matrix, bool combine = false);
    // Drops the ink box of the shape and of its included shapes, and its data's bounds.
    void resetInkBox();
    // Bakes the matrix followed by the given one into the content (contours; other
    // content keeps it in the matrix).
    void applyTransform(const QTransform &matrix = QTransform(), bool roundPositions = true);
    // Bakes the matrix into the content, then moves the content so that its ink box
    // starts at the origin and places it back by the matrix. Not for pictures.
    void moveOriginToBounds();

    // Extents.
    // The data's bounds, widened by a visible pen.
    QRectF boundingBox() const;
    // boundingBox united with the data's full bounds, one unit wider on each side.
    QRectF fullBoundingBox() const;
    QRectF inkBox(const QTransform &matrix = QTransform(), bool forMetrics = false, bool skipNonSpacing = false) const;
    // Composite content: the sum over the included shapes; otherwise the signed area of
    // the closed contours.
    double getSquare() const;
    // The ink box for metrics, composites included.
    QRectF getCompositesBounding(const QTransform &matrix = QTransform()) const;
    double area() const;
    bool isComposite() const;
    bool isCompositeContent() const;

    // Fill paths of the data.
    bool hasPath() const;
    void ensurePaths();
    QPainterPath closedPath() const;
    QPainterPath openedPath() const;
    // Inside the fill of the closed contours.
    bool contains(const QPointF &point) const;

    // Rendering and comparison.
    bool renderToImage(QImage &image, QRectF &painted, bool stretch) const;
    // Both shapes rendered into size x size one-bit images and compared: 0 same coverage,
    // 1 none shared, -1 when either cannot be rendered.
    double renderedDifference(const mvShape &other, int size, bool stretch) const;
    double rasterDifference(const QImage &reference, const QRectF &referenceRect, bool stretch) const;
    static double imageDifference(const QImage &rendered, const QImage &reference, const QRectF &renderedRect,
                                  const QRectF &referenceRect, bool stretch);

    // Processing.
    bool cutContour(const mvContour &knife, const QTransform &placement, QList<mvContour> *inner,
                    QList<mvContour> *outer);
    void convertToBmShape(bm::Shape &target, int mode) const;
    void copyToBmShape(bm::Shape &target) const;
    bool svgContentShapes(QList<mvShape> &out) const;

private:
    // The implementation while it is live; null for a null or released shape.
    ShapeImpl *liveImpl() const;
};

Q_DECLARE_TYPEINFO(mvShape, Q_MOVABLE_TYPE);
