#pragma once

#include "model/core/ModelType.h"
#include "model/shapes/builders/ShapeBuilder.h"
#include "model/shapes/builders/ShapeBuilderImpl.h"

// Groups the included shapes: the members are drawn as they are, under the group's shape.
class GroupShapesBuilderImpl : public ShapeBuilderImpl {
public:
    GroupShapesBuilderImpl() { features = 78; }

    int typeId() const override { return ModelType::ShapeBuilderGroup; }
    QString title() const override { return QStringLiteral("Group"); }

protected:
    ShapeBuilderImpl *newInstance() const override { return new GroupShapesBuilderImpl; }
};

class mvGroupShapesBuilder : public mvShapeBuilder {
public:
    // A new group builder.
    mvGroupShapesBuilder() : mvShapeBuilder(new GroupShapesBuilderImpl) {}
    // Shares the object when it is a group builder; any other object gives the null handle.
    mvGroupShapesBuilder(const mvObject &other) : mvShapeBuilder(dynamic_cast<GroupShapesBuilderImpl *>(other.impl())) {}
};
