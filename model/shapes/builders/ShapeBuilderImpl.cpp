#include "model/shapes/builders/ShapeBuilderImpl.h"

#include "model/core/ModelTypeNames.h"
#include "model/shapes/ShapeDataImpl.h"
#include "model/shapes/ShapeImpl.h"
#include "model/shapes/builders/ShapeBuilder.h"

ShapeBuilderImpl::~ShapeBuilderImpl() = default;

QString ShapeBuilderImpl::tag() const
{
    const int type = typeId();
    return modelTypeFromName(modelTypeName(type), -1) == type ? modelTypeName(type) : QStringLiteral("object");
}

// The data may hold the last reference to this builder: it stays until the end.
void ShapeBuilderImpl::release()
{
    const mvObject keepAlive(this);
    HistObjectImpl::release();
    releaseIncludeOwners();
    destShapeData = mvNull();
}

void ShapeBuilderImpl::releaseIncludeOwners()
{
    if (!isLiveObject(destShapeData))
        return;
    for (const mvShape &member : destShapeData.shapeDataImpl()->includes.shapes()) {
        ShapeImpl *shape = member.shapeImpl();
        if (shape && shape->owner)
            shape->setOwner(nullptr, 0);
    }
}

void ShapeBuilderImpl::setDestShape(const mvShape &) {}

// Rebinding to the same data keeps its members' owners: only leaving a data frees them.
void ShapeBuilderImpl::setDestShapeData(const mvShapeData &data)
{
    const mvObject keepAlive(this);
    if (destShapeData != data)
        releaseIncludeOwners();
    if (!isLiveObject(data)) {
        destShapeData = mvNull();
        return;
    }
    destShapeData = data;
    notifyChanged();
}

QString ShapeBuilderImpl::title() const
{
    return QStringLiteral("Composite");
}

void ShapeBuilderImpl::init() {}

bool ShapeBuilderImpl::canUngroup() const
{
    return true;
}

bool ShapeBuilderImpl::haveResult() const
{
    return true;
}

void ShapeBuilderImpl::setOwnerShapeData(const mvObject &) {}

void ShapeBuilderImpl::setOwnerLayer(const mvObject &) {}

void ShapeBuilderImpl::prepareTransformationData() {}

void ShapeBuilderImpl::resetTransformationData() {}

void ShapeBuilderImpl::deactivate()
{
    independedAll();
}

bool ShapeBuilderImpl::hasEffect() const
{
    return true;
}

bool ShapeBuilderImpl::locksContent() const
{
    return false;
}

bool ShapeBuilderImpl::getSmartNodes(mvNodeList &) const
{
    return false;
}

ShapeBuilderImpl *ShapeBuilderImpl::newInstance() const
{
    return new ShapeBuilderImpl;
}

mvObject ShapeBuilderImpl::clone() const
{
    return cloneBuilder();
}
