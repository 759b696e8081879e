#pragma once

#include "model/core/HistObjectImpl.h"
#include "model/elements/Transform.h"
#include "model/shapes/ShapeData.h"

#include <QBrush>
#include <QPen>
#include <QRectF>
#include <QTransform>

struct XmlTextNode;
class XmlTextWriter;
class ShapeDataImpl;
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
};
