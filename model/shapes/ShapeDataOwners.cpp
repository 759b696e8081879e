#include "model/shapes/ShapeDataImpl.h"

#include "model/core/ChangesController.h"
#include "model/shapes/ShapeImpl.h"

void ShapeDataImpl::ownerLayers(QSet<mvObject> &layers) const
{
    QSet<const ShapeDataImpl *> visited;
    ownerLayers(layers, visited);
}

void ShapeDataImpl::ownerLayers(QSet<mvObject> &layers, QSet<const ShapeDataImpl *> &visited) const
{
    if (visited.contains(this))
        return;
    visited.insert(this);
    for (const ShapeImpl *user : users) {
        ObjectImpl *owner = user->owner;
        if (!owner)
            continue;
        if (owner->typeId() == ModelType::Layer)
            layers.insert(mvObject(owner));
        else if (const auto *data = dynamic_cast<const ShapeDataImpl *>(owner))
            data->ownerLayers(layers, visited);
    }
}
