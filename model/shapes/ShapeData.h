#pragma once

#include "model/contours/Contour.h"
#include "model/core/ModelType.h"
#include "model/core/Object.h"
#include "model/shapes/ShapeList.h"

#include <QList>
#include <QMap>

class ShapeDataImpl;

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
};

Q_DECLARE_TYPEINFO(mvShapeData, Q_MOVABLE_TYPE);
