// What reading shape data does to the objects it hosts: included shapes, the builder,
// guide lines, pins and anchors come in linked to the data and owned by it.
#include "model/shapes/ShapeDataImpl.h"

#include "model/shapes/ShapeImpl.h"

void ShapeDataImpl::clearIncludesForRead()
{
    ShapeListImpl *list = includes.listImpl();
    if (!list || list->shapes.isEmpty())
        return;
    for (const mvShape &member : qAsConst(list->shapes))
        if (ShapeImpl *shape = member.shapeImpl(); shape && shape->owner)
            shape->setOwner(nullptr, 1);
    list->clear();
}

// Anchors are carried as plain objects, each under its own id.
void ShapeDataImpl::hostReadAnchor(const mvObject &anchor)
{
    anchors.insert(anchor.id(), anchor);
    addReference(anchor);
}

void ShapeDataImpl::resetHostedForRead()
{
    for (const mvGuideLine &object : qAsConst(guidelines))
        removeReference(object);
    clearGuidelines();
    clearPinPoints();
    resetHostedAnchors();
}

void ShapeDataImpl::clearPinPoints()
{
    for (const mvPinPoint &object : qAsConst(pinPoints))
        removeReference(object);
    pinPoints.clear();
}

void ShapeDataImpl::resetHostedAnchors()
{
    for (const mvObject &object : qAsConst(anchors))
        removeReference(object);
    anchors.clear();
}

void ShapeDataImpl::dropLastUserParts()
{
    clearGuidelines();
    setBuilder(mvShapeBuilder());
}
