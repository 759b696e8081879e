#pragma once

#include "model/core/ModelType.h"
#include "model/core/Object.h"

#include <QByteArray>

class ShapeImpl;
class mvShapeData;

// The handle of a shape: one placed element of a layer or of a composite.
class mvShape : public mvObject {
public:
    mvShape() = default;
    // Shares the object when it is a shape; any other object gives the null handle.
    mvShape(const mvObject &other);
    explicit mvShape(ShapeImpl *impl);
    // A new shape over the given data, shared with its other users.
    explicit mvShape(const mvShapeData &data);

    // A new shape over a new, empty shape data.
    static mvShape createInstance();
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
};

Q_DECLARE_TYPEINFO(mvShape, Q_MOVABLE_TYPE);
