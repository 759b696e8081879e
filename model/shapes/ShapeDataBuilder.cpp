#include "model/shapes/ShapeDataImpl.h"

#include "model/shapes/ShapeImpl.h"
#include "model/shapes/builders/ShapeBuilderImpl.h"

void ShapeDataImpl::setBuilder(const mvShapeBuilder &newBuilder)
{
    if (builder == newBuilder)
        return;
    deactivateBuilder(true);
    // A builder released while bound left the flag set; the new one starts unbound.
    builderActive = false;
    builder = newBuilder;
    activateBuilder();
}

// The component builder works from its own source, not from the members.
void ShapeDataImpl::activateBuilder()
{
    ShapeBuilderImpl *active = builder.builderImpl();
    if (!active || builderActive)
        return;
    addReference(active);
    active->setIgnoreChanges(false);
    active->setDestShapeData(mvShapeData(this));
    if (active->typeId() != ModelType::ShapeBuilderComposite) {
        active->addReference(includes);
        active->notifyChanged();
    }
    builderActive = true;
}

// An unbound builder ignores changes, so it never triggers a rebuild. The builder may
// hold the last reference to this data: it stays until the end.
void ShapeDataImpl::deactivateBuilder(bool keepIncludes)
{
    const mvObject keepAlive(this);
    ShapeBuilderImpl *active = builder.builderImpl();
    if (!active || !builderActive)
        return;
    removeReference(active);
    active->deactivate();
    active->setDestShapeData(mvNull());
    active->removeReference(includes);
    active->setIgnoreChanges(true);
    if (!keepIncludes)
        clearIncludes();
    builderActive = false;
}
