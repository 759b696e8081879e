#include "model/elements/Transform.h"

#include "model/geometry/VectorAngles.h"
#include "model/storage/BlockReader.h"
#include "model/storage/BlockWriter.h"
#include "model/storage/LegacyStreamReader.h"

void TransformImpl::writeBlock(BlockWriter &writer) const
{
    writer.writeTransformFields(transform_);
}

bool TransformImpl::readLegacy(LegacyStreamReader &reader)
{
    transform_ = reader.readTransform();
    return true;
}

bool TransformImpl::readBlock(BlockReader &reader)
{
    reader.readTransform(transform_);
    return true;
}

QTransform mvTransform::transform() const
{
    const TransformImpl *impl = transformImpl();
    return impl ? impl->transform() : QTransform();
}

void mvTransform::setTransform(const QTransform &transform)
{
    if (TransformImpl *impl = transformImpl())
        impl->setTransform(transform);
}

double mvTransform::scale(const QTransform &transform) { return transformScale(transform); }
