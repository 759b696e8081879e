#include "model/shapes/builders/ShapeBuilder.h"

#include "model/shapes/builders/ShapeBuilderImpl.h"

mvShapeBuilder::mvShapeBuilder(const mvObject &other) : mvObject(dynamic_cast<ShapeBuilderImpl *>(other.impl())) {}

mvShapeBuilder::mvShapeBuilder(ShapeBuilderImpl *impl) : mvObject(impl) {}

bool mvShapeBuilder::isShapeBuilder(const mvObject &object)
{
    return dynamic_cast<ShapeBuilderImpl *>(object.impl()) != nullptr;
}

ShapeBuilderImpl *mvShapeBuilder::builderImpl() const
{
    ShapeBuilderImpl *builder = static_cast<ShapeBuilderImpl *>(impl());
    return builder && !builder->isReleased() ? builder : nullptr;
}

void mvShapeBuilder::setDestShape(const mvShape &shape)
{
    if (ShapeBuilderImpl *builder = builderImpl())
        builder->setDestShape(shape);
}

void mvShapeBuilder::setDestShapeData(const mvShapeData &data)
{
    if (ShapeBuilderImpl *builder = builderImpl())
        builder->setDestShapeData(data);
}

QString mvShapeBuilder::title() const
{
    const ShapeBuilderImpl *builder = builderImpl();
    return builder ? builder->title() : QString();
}

void mvShapeBuilder::init()
{
    if (ShapeBuilderImpl *builder = builderImpl())
        builder->init();
}

bool mvShapeBuilder::canUngroup() const
{
    const ShapeBuilderImpl *builder = builderImpl();
    return !builder || builder->canUngroup();
}

bool mvShapeBuilder::haveResult() const
{
    const ShapeBuilderImpl *builder = builderImpl();
    return builder && builder->haveResult();
}

void mvShapeBuilder::setOwnerShapeData(const mvObject &owner)
{
    if (ShapeBuilderImpl *builder = builderImpl())
        builder->setOwnerShapeData(owner);
}

void mvShapeBuilder::setOwnerLayer(const mvObject &layer)
{
    if (ShapeBuilderImpl *builder = builderImpl())
        builder->setOwnerLayer(layer);
}

void mvShapeBuilder::prepareTransformationData()
{
    if (ShapeBuilderImpl *builder = builderImpl())
        builder->prepareTransformationData();
}

void mvShapeBuilder::resetTransformationData()
{
    if (ShapeBuilderImpl *builder = builderImpl())
        builder->resetTransformationData();
}

void mvShapeBuilder::deactivate()
{
    if (ShapeBuilderImpl *builder = builderImpl())
        builder->deactivate();
}

bool mvShapeBuilder::hasEffect() const
{
    const ShapeBuilderImpl *builder = builderImpl();
    return builder && builder->hasEffect();
}

bool mvShapeBuilder::locksContent() const
{
    const ShapeBuilderImpl *builder = builderImpl();
    return builder && builder->locksContent();
}

bool mvShapeBuilder::getSmartNodes(mvNodeList &out) const
{
    const ShapeBuilderImpl *builder = builderImpl();
    return builder && builder->getSmartNodes(out);
}

bool mvShapeBuilder::hasFeature(quint32 feature) const
{
    const ShapeBuilderImpl *builder = builderImpl();
    return builder && builder->hasFeature(feature);
}

mvShapeBuilder mvShapeBuilder::cloneBuilder() const
{
    const ShapeBuilderImpl *builder = builderImpl();
    return builder ? builder->cloneBuilder() : mvShapeBuilder();
}
