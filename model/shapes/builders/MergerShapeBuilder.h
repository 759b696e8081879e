#pragma once

#include "model/core/ModelType.h"
#include "model/shapes/builders/ShapeBuilder.h"
#include "model/shapes/builders/ShapeBuilderImpl.h"

// Merges the included shapes into one outline.
class AutoGroupShapeBuilderImpl : public ShapeBuilderImpl {
public:
    AutoGroupShapeBuilderImpl() { features = 14; }

    int typeId() const override { return ModelType::ShapeBuilderMerger; }
    QString title() const override { return QStringLiteral("Merger"); }
    // Not without a destination, nor while a member is an automatic shape.
    bool canUngroup() const override;

protected:
    ShapeBuilderImpl *newInstance() const override { return new AutoGroupShapeBuilderImpl; }
};

class mvMergerShapeBuilder : public mvShapeBuilder {
public:
    // A new merger builder.
    mvMergerShapeBuilder() : mvShapeBuilder(new AutoGroupShapeBuilderImpl) {}
    // Shares the object when it is a merger builder; any other object gives the null handle.
    mvMergerShapeBuilder(const mvObject &other) : mvShapeBuilder(dynamic_cast<AutoGroupShapeBuilderImpl *>(other.impl()))
    {
    }
};
