#include "model/shapes/builders/ShapeBuilderFactory.h"

#include "model/shapes/builders/AutoShapeBuilder.h"
#include "model/shapes/builders/CompositeShapesBuilder.h"
#include "model/shapes/builders/GroupShapesBuilder.h"
#include "model/shapes/builders/MergerShapeBuilder.h"

mvShapeBuilder createShapeBuilder(int type)
{
    switch (type) {
    case ModelType::ShapeBuilderMerger:
        return mvMergerShapeBuilder();
    case ModelType::ShapeBuilderAutoShape:
        return mvAutoShapeBuilder();
    case ModelType::ShapeBuilderGroup:
        return mvGroupShapesBuilder();
    case ModelType::ShapeBuilderComposite:
        return mvCompositeShapesBuilder();
    default:
        return mvShapeBuilder();
    }
}
