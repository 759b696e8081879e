#include "model/shapes/ShapeDataImpl.h"

#include "model/shapes/ShapeImpl.h"

#include "brelmark/records/Shape.h"

void ShapeDataImpl::adoptContour(const mvContour &contour)
{
    contours.append(contour);
    if (ContourImpl *impl = contour.contourImpl())
        impl->setOwnerData(this);
    addReference(contour);
}

void ShapeDataImpl::disownContours()
{
    for (const mvContour &contour : qAsConst(contours))
        if (ContourImpl *impl = contour.contourImpl())
            impl->setOwnerData(nullptr);
}

void ShapeDataImpl::addContour(const mvContour &contour)
{
    adoptContour(contour);
    invalidateGeometry();
    notifyChanged();
}

void ShapeDataImpl::addContours(const QList<mvContour> &list)
{
    for (const mvContour &contour : list)
        adoptContour(contour);
    invalidateGeometry();
    notifyChanged();
}

void ShapeDataImpl::clearContours()
{
    invalidateGeometry();
    if (contours.isEmpty())
        return;
    disownContours();
    for (const mvContour &contour : qAsConst(contours))
        removeReference(contour);
    contours.clear();
}

bool ShapeDataImpl::removeContour(const mvContour &contour)
{
    if (!contours.removeOne(contour))
        return false;
    if (ContourImpl *impl = contour.contourImpl())
        impl->setOwnerData(nullptr);
    removeReference(contour);
    invalidateGeometry();
    notifyChanged();
    return true;
}

void ShapeDataImpl::replaceContours(const QList<mvContour> &list)
{
    clearContours();
    for (const mvContour &contour : list)
        if (contour.nodesCount() > 1)
            addContour(contour);
    bindDependencies();
}

namespace shape_contours {

// A mapped contour is reused when it is one of the data's own or belongs to no data.
bool canReuse(const mvContour &mapped, const QList<mvContour> &own)
{
    const ContourImpl *impl = mapped.contourImpl();
    return impl && !impl->isReleased() && (own.contains(mapped) || !impl->ownerDataImpl());
}

void copyOutline(const mvContour &target, const mvContour &source)
{
    ContourImpl *impl = target.contourImpl();
    impl->setNodes(source.nodes(), false);
    impl->setClosed(source.closed(), false);
}

} // namespace shape_contours

void ShapeDataImpl::assignContours(const QList<mvContour> &sources, QMap<objId, mvContour> &reuse)
{
    QList<mvContour> reusable = contours;
    clearContours();
    for (const mvContour &source : sources) {
        if (source.isNull())
            continue;
        mvContour target = reuse.value(source.id());
        if (shape_contours::canReuse(target, reusable))
            reusable.removeOne(target);
        else
            target = reusable.isEmpty() ? mvContour() : reusable.takeFirst();
        if (target.isNull())
            target = mvContour(source.clone());
        else if (target != source)
            shape_contours::copyOutline(target, source);
        if (target.nodesCount() < 2)
            continue;
        addContour(target);
        reuse.insert(source.id(), target);
    }
    notifyChanged();
}

void ShapeDataImpl::assignContours(const bm::Shape &fontShape)
{
    clearContours();
    for (const bm::Contour &source : fontShape.contours) {
        const mvContour contour(&source, false);
        if (contour.nodesCount() > 1)
            addContour(contour);
    }
    bindDependencies();
}

void ShapeDataImpl::bindDependencies()
{
    QSet<const ShapeDataImpl *> visited;
    bindDependencies(visited);
}

void ShapeDataImpl::bindDependencies(QSet<const ShapeDataImpl *> &visited)
{
    if (visited.contains(this))
        return;
    visited.insert(this);
    if (shapeType == ShapeContours)
        for (mvContour contour : qAsConst(contours)) {
            addReference(contour);
            contour.bindDependencies();
        }
    for (const mvShape &member : includes.shapes())
        bindInclude(member, visited);
    update();
}

void ShapeDataImpl::bindInclude(const mvShape &member, QSet<const ShapeDataImpl *> &visited)
{
    ShapeImpl *shape = member.shapeImpl();
    if (!shape)
        return;
    if (shape->unboundDependencies) {
        ShapeDataImpl *data = shape->dataImpl;
        if (data && data->builder.isValid() && data->builder.typeId() == ModelType::ShapeBuilderAutoShape)
            data->builder.impl()->addReference(member);
        if (data) {
            shape->addReference(shape->shapeData);
            data->bindDependencies(visited);
        }
        shape->update();
        shape->unboundDependencies = false;
    }
    if (shape->owner != this)
        shape->setOwner(this, 2);
}
