#include "model/shapes/ShapeDataImpl.h"

#include "model/shapes/ShapeImpl.h"

ShapeDataImpl::ShapeDataImpl()
{
    addReference(includes);
}

ShapeDataImpl::ShapeDataImpl(const QByteArray &svgBytes) : ShapeDataImpl()
{
    shapeType = ShapeImage;
    svgData = svgBytes;
    svgRenderer.load(svgData);
}

ShapeDataImpl::ShapeDataImpl(const QImage &picture) : ShapeDataImpl()
{
    shapeType = ShapeImage;
    image = picture;
}

ShapeDataImpl::~ShapeDataImpl()
{
    disownContours();
    for (const mvShape &member : includes.shapes()) {
        ShapeImpl *shape = member.shapeImpl();
        if (shape && shape->owner)
            shape->setOwner(nullptr, 0);
    }
}

bool ShapeDataImpl::update()
{
    invalidateGeometry();
    return true;
}

void ShapeDataImpl::invalidateGeometry()
{
    boundingRect = QRectF();
    fullBoundingRect = QRectF();
    pathsValid = false;
    closedPath = QPainterPath();
    openedPath = QPainterPath();
    segments.clear();
    visibleSegmentsValid = false;
    visibleSegmentMap.clear();
}

// The builder may hold the last reference to this data: it stays until the end.
void ShapeDataImpl::release()
{
    const mvObject keepAlive(this);
    HistObjectImpl::release();
    releaseIncludes();
    users.clear();
    releaseContent();
}

void ShapeDataImpl::releaseIncludes()
{
    ShapeListImpl *list = includes.listImpl();
    if (!list)
        return;
    const QList<mvShape> members = list->shapes;
    for (mvShape member : members) {
        if (ShapeImpl *shape = member.shapeImpl())
            shape->setOwner(nullptr, 0);
        member.release();
    }
    list->clear();
}

// Guide lines leave the list without being disposed: they keep their owner and links.
void ShapeDataImpl::releaseContent()
{
    sticker.release();
    sticker = mvNull();
    builder.release();
    builder = mvNull();
    builderActive = false;
    guidelines.clear();
    for (mvObject pin : qAsConst(pinPoints))
        pin.release();
    pinPoints.clear();
    for (mvObject anchor : qAsConst(anchors))
        anchor.release();
    anchors.clear();
    for (mvContour contour : qAsConst(contours))
        contour.release();
    contours.clear();
}

void ShapeDataImpl::setIncludesOwner(ObjectImpl *owner)
{
    for (const mvShape &member : includes.shapes()) {
        ShapeImpl *shape = member.shapeImpl();
        if (shape && shape->owner != owner)
            shape->setOwner(owner, 1);
    }
}

bool ShapeDataImpl::reorderInclude(bool (ShapeListImpl::*move)(const mvShape &), const mvShape &shape)
{
    ShapeListImpl *list = includes.listImpl();
    if (!list || !(list->*move)(shape))
        return false;
    notifyChanged();
    return true;
}

bool ShapeDataImpl::goUp(const mvShape &shape)
{
    return reorderInclude(&ShapeListImpl::goUp, shape);
}

bool ShapeDataImpl::goDown(const mvShape &shape)
{
    return reorderInclude(&ShapeListImpl::goDown, shape);
}

bool ShapeDataImpl::sendToFront(const mvShape &shape)
{
    return reorderInclude(&ShapeListImpl::sendToFront, shape);
}

bool ShapeDataImpl::sendToBack(const mvShape &shape)
{
    return reorderInclude(&ShapeListImpl::sendToBack, shape);
}
