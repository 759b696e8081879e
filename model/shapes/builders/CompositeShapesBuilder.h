#pragma once

#include "model/core/ModelType.h"
#include "model/shapes/builders/ShapeBuilder.h"
#include "model/shapes/builders/ShapeBuilderImpl.h"

// A component: the data shows other content and is not edited directly.
class CompositeShapesBuilderImpl : public ShapeBuilderImpl {
public:
    CompositeShapesBuilderImpl() { features = 68; }

    int typeId() const override { return ModelType::ShapeBuilderComposite; }
    QString title() const override { return QStringLiteral("Component"); }
    bool locksContent() const override { return true; }

protected:
    ShapeBuilderImpl *newInstance() const override { return new CompositeShapesBuilderImpl; }
};

class mvCompositeShapesBuilder : public mvShapeBuilder {
public:
    // A new component builder.
    mvCompositeShapesBuilder() : mvShapeBuilder(new CompositeShapesBuilderImpl) {}
    // Shares the object when it is a component builder; any other object gives the null handle.
    mvCompositeShapesBuilder(const mvObject &other)
        : mvShapeBuilder(dynamic_cast<CompositeShapesBuilderImpl *>(other.impl()))
    {
    }
};
