#include "model/shapes/ShapeImpl.h"

#include "model/shapes/ShapeDataImpl.h"

ShapeImpl::ShapeImpl(bool createData)
{
    if (createData)
        shapeData = mvShapeData();
    initDefaults();
}

ShapeImpl::ShapeImpl(const mvShapeData &data) : shapeData(data)
{
    initDefaults();
}

ShapeImpl::~ShapeImpl()
{
    leaveData();
}

bool ShapeImpl::update()
{
    inkBox = QRectF();
    dataImpl = shapeData.isValid() ? shapeData.shapeDataImpl() : nullptr;
    return true;
}

void ShapeImpl::release()
{
    HistObjectImpl::release();
    setShapeData(mvNull());
    transformObject = mvTransform();
    owner = nullptr;
    dataImpl = nullptr;
}

void ShapeImpl::leaveData()
{
    if (dataImpl)
        dataImpl->unregisterUser(this);
    dataImpl = nullptr;
}

// Shapes the old data includes lose it as their owner; the shape is linked to its data.
void ShapeImpl::setShapeData(const mvShapeData &data)
{
    unboundDependencies = true;
    if (ShapeDataImpl *old = shapeData.isValid() ? shapeData.shapeDataImpl() : nullptr) {
        for (const mvShape &member : old->includes.shapes())
            if (ShapeImpl *included = member.shapeImpl(); included && included->owner)
                included->setOwner(nullptr, 0);
        removeReference(shapeData);
    }
    leaveData();
    shapeData = data;
    if (!shapeData.isValid())
        return;
    dataImpl = shapeData.shapeDataImpl();
    dataImpl->registerUser(this);
    addReference(shapeData);
}

void ShapeImpl::setOwner(ObjectImpl *newOwner, int code)
{
    if (newOwner == owner)
        return;
    owner = newOwner;
    ownerType = newOwner ? newOwner->typeId() : 0;
    ownerCode = code;
}

bool ShapeImpl::isContentLocked() const
{
    return contentLocked || (dataImpl && (dataImpl->dataLocked || dataImpl->builder.locksContent()));
}
