#pragma once

#include "model/core/ModelType.h"
#include "model/shapes/builders/ShapeBuilder.h"
#include "model/shapes/builders/ShapeBuilderImpl.h"

// Builds a shape from what it detects around it; it knows the shape that shows it and
// the context it is used in: the shape data that includes that shape, or a layer.
class AutoShapeBuilderImpl : public ShapeBuilderImpl {
public:
    AutoShapeBuilderImpl();

    int typeId() const override { return ModelType::ShapeBuilderAutoShape; }
    QString title() const override { return QStringLiteral("Auto shape"); }
    void setDestShape(const mvShape &shape) override;
    // Exactly one of the two contexts is kept: setting one clears the other.
    void setOwnerShapeData(const mvObject &owner) override;
    void setOwnerLayer(const mvObject &layer) override;

    // Held weakly: the shape holds the data, which holds this builder.
    mvShape destShape;
    mvObject ownerShapeData;
    mvObject ownerLayer;

protected:
    ShapeBuilderImpl *newInstance() const override { return new AutoShapeBuilderImpl; }
};

class mvAutoShapeBuilder : public mvShapeBuilder {
public:
    // A new automatic-shape builder.
    mvAutoShapeBuilder() : mvShapeBuilder(new AutoShapeBuilderImpl) {}
    // Shares the object when it is an automatic-shape builder; any other object gives null.
    mvAutoShapeBuilder(const mvObject &other) : mvShapeBuilder(dynamic_cast<AutoShapeBuilderImpl *>(other.impl())) {}
};
