#pragma once

#include "model/core/HistObjectImpl.h"
#include "model/elements/Transform.h"
#include "model/shapes/ShapeCloneInfo.h"
#include "model/shapes/ShapeData.h"

#include <QBrush>
#include <QImage>
#include <QPen>
#include <QRectF>
#include <QSet>
#include <QTransform>

struct XmlTextNode;
class XmlTextWriter;
class ShapeDataImpl;
class QPainter;
namespace bm {
class Shape;
struct XmlElement;
}

// One element placed on a layer or in a composite: a shape data shown under the shape's
// own matrix, pen, brush and opacity, with its selection and lock flags and its owner.
class ShapeImpl : public HistObjectImpl {
public:
    // With createData a new empty data is bound; without, the shape has none.
    explicit ShapeImpl(bool createData);
    // Bound to the given data, shared with its other users.
    explicit ShapeImpl(const mvShapeData &data);
    ~ShapeImpl() override;

    int typeId() const override { return ModelType::Shape; }
    bool update() override;
    void release() override;
    void aboutToDelete() override;
    QString tag() const override { return QStringLiteral("shape"); }

    // The default style, and the binding to shapeData.
    void initDefaults();
    // Pen, brush, opacity, matrix, name, excluded, non-spacing and the content lock.
    void assignStyle(const mvShape &source);
    void assignStyle(const ShapeImpl &source);
    void writeStyleXml(XmlTextWriter &writer, XmlTextNode &element) const;
    void readStyleXml(const bm::XmlElement &element);

    void setShapeData(const mvShapeData &data);
    // None for no owner.
    void setOwner(ObjectImpl *newOwner, int code);
    // The shape's own lock, the data's lock, or a builder that locks content.
    bool isContentLocked() const;
    QTransform matrix() const { return transformObject.transform(); }

    // Bakes the matrix followed by the transformation into contour data (and its linear
    // gradient) and resets the matrix; other content only takes it into the matrix.
    void applyTransform(const QTransform &transform, bool roundPositions);
    // Cuts the knife, given in the shape's placed coordinates, at the outline; the pieces
    // inside and outside the fill are mapped by the placement. Either list may be null.
    bool cutContour(const mvContour &knife, const QTransform &placement, QList<mvContour> *inner,
                    QList<mvContour> *outer);
    // Appends the contours, placed by the shape's matrix, to the target's.
    void copyToBmShape(bm::Shape &target) const;
    void setMatrix(const QTransform &matrix) { transformObject.setTransform(matrix); }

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
    mvShape cloneWithMap(int flags, ShapeCloneMap &map) const;
    mvShape cloneTopLevel() const;
    bool isEqual(const mvObject &other) const override;

    // Extents. The walks over included shapes skip data already on the walk.
    // The data's bounding rectangle widened by the pen unless ignorePen.
    QRectF boundingBox(bool ignorePen);
    QRectF boundingBox(bool ignorePen, QSet<const ShapeDataImpl *> &walk);
    // What the shape covers under the transformation (the shape's own matrix first),
    // with the pen's stroke unless forMetrics and "editor.metrics_to_stroke" leave it out.
    // Cached in inkBox under the transformation and the two options.
    QRectF inkBoxUnder(const QTransform &transformation, bool forMetrics, bool skipNonSpacing);

    // Paints the filled silhouette into the image, fitted to it (stretched or uniformly);
    // painted receives the covered rectangle. False when nothing was painted.
    bool renderToImage(QImage &image, QRectF &painted, bool stretch);
    // How much the rendered shape differs from the reference: 0 the same coverage, 1 none
    // shared, -1 when it cannot be compared.
    double rasterDifference(const QImage &reference, const QRectF &referenceRect, bool stretch);

    QTransform inkBoxTransform;
    QRectF inkBox;
    bool inkBoxWithStroke = true;
    bool inkBoxSkipNonSpacing = false;
    mvShapeData shapeData{mvNull()};
    int ownerType = 0;
    int ownerCode = 0;
    mvTransform transformObject = mvTransform::create();
    double opacity = 1.0;
    QPen pen;
    QBrush brush;
    int penIndex = -1;
    int brushIndex = -1;
    ObjectImpl *owner = nullptr;
    bool selected = false;
    bool active = false;
    bool excluded = false;
    bool unboundDependencies = true;
    ShapeDataImpl *dataImpl = nullptr;
    bool horzReflection = false;
    bool vertReflection = false;
    bool contentLocked = false;
    bool nonSpacing = false;
    QTransform processingTransform;

private:
    void leaveData();
    // Reading (ShapeBlocks.cpp, ShapeXml.cpp).
    void resetStyleForRead(const StorageInfo *context);
    bool readBlockEntry(BlockReader &reader, int tag);
    void readComponentBuilder(BlockReader &reader);
    void bindToSharedData(quint64 dataId);
    bool readLegacyStyle(LegacyStreamReader &reader);
    // Copies (ShapeClone.cpp, ShapeGuideNodes.cpp).
    void bindGuidesToOwnNodes();

    QRectF inkBoxUnder(const QTransform &transformation, bool forMetrics, bool skipNonSpacing,
                       QSet<const ShapeDataImpl *> &walk);
    bool strokesPen(bool withStroke) const;
    QRectF strokedBox(const QTransform &placement) const;
    void paintSilhouette(QPainter &painter, const QTransform &placement, QRectF &painted,
                         QSet<const ShapeDataImpl *> &walk);
};
