#include "model/shapes/ShapeData.h"

#include "model/shapes/ShapeDataImpl.h"
#include "model/shapes/ShapeImpl.h"

void mvShapeData::sortContours(bool descending)
{
    ShapeDataImpl *data = liveImpl();
    if (!data || data->contours.size() < 2)
        return;
    data->sortContours(descending);
    data->invalidateGeometry();
    data->notifyChanged();
}

// The data's own sort on a scratch data that never adopts the contours: the list is lent
// to it and taken back before it goes.
void mvShapeData::sortContourList(QList<mvContour> &list, bool descending)
{
    if (list.size() < 2)
        return;
    const mvShapeData scratch;
    ShapeDataImpl *data = scratch.shapeDataImpl();
    data->contours.swap(list);
    data->sortContours(descending);
    data->contours.swap(list);
}

bool mvShapeData::arrangeContours()
{
    ShapeDataImpl *data = liveImpl();
    return data && data->arrangeContours();
}

double mvShapeData::area() const
{
    const ShapeDataImpl *data = liveImpl();
    return data ? data->area() : 0;
}

void mvShapeData::ensurePaths()
{
    if (ShapeDataImpl *data = liveImpl())
        data->ensurePaths();
}

// Room for one segment per node when the cache is rebuilt.
QVector<CurveEx> mvShapeData::segments() const
{
    ShapeDataImpl *data = liveImpl();
    if (!data)
        return {};
    if (data->segments.isEmpty())
        data->segments.reserve(nodesCount());
    return data->curveSegments();
}

bool mvShapeData::visibleSegments(QVector<VisibleSegment> &out) const
{
    ShapeDataImpl *data = liveImpl();
    return data && data->visibleSegments(out);
}

bool mvShapeData::hasVisibleSegments() const
{
    ShapeDataImpl *data = liveImpl();
    if (!data)
        return false;
    if (!data->contours.isEmpty())
        data->ensurePaths();
    return !data->visibleSegmentMap.isEmpty();
}

bool mvShapeData::visibleSegmentsAt(const QPointF &point) const
{
    ShapeDataImpl *data = liveImpl();
    return data && data->visibleSegmentsAt(point);
}

void mvShapeData::visibleContours(int mode, QList<mvContour> &out) const
{
    ShapeDataImpl *data = liveImpl();
    if (!data)
        return;
    if (mode != 0) {
        data->visibleContours(out, mode);
        return;
    }
    for (const mvContour &contour : qAsConst(data->contours))
        out.append(mvContour(contour.clone()));
}

mvShapeBuilder mvShapeData::shapeBuilder() const
{
    const ShapeDataImpl *data = liveImpl();
    return data ? data->builder : mvShapeBuilder();
}

void mvShapeData::setBuilder(const mvShapeBuilder &builder)
{
    if (ShapeDataImpl *data = liveImpl())
        data->setBuilder(builder);
}

bool mvShapeData::isContentLockedByBuilder() const
{
    const ShapeDataImpl *data = liveImpl();
    return data && isLiveObject(data->builder) && data->builder.locksContent();
}

void mvShapeData::includeWithCode(const mvShape &shape, int code)
{
    if (ShapeDataImpl *data = liveImpl())
        data->includeWithCode(shape, code);
}

void mvShapeData::includeList(const QList<mvShape> &list, int code)
{
    if (ShapeDataImpl *data = liveImpl())
        data->includeList(list, code);
}

void mvShapeData::setIncludes(const QList<mvShape> &list, int code)
{
    if (ShapeDataImpl *data = liveImpl())
        data->setIncludes(list, code);
}

void mvShapeData::removeInclude(const mvShape &shape)
{
    if (ShapeDataImpl *data = liveImpl())
        data->removeInclude(shape);
}

bool mvShapeData::containsInInclude(const mvShape &shape) const
{
    const ShapeDataImpl *data = liveImpl();
    return data && data->containsInInclude(shape);
}

bool mvShapeData::containsInInclude(objId id) const
{
    const ShapeDataImpl *data = liveImpl();
    return data && data->containsInInclude(id);
}

void mvShapeData::clearIncludesList()
{
    if (ShapeDataImpl *data = liveImpl())
        data->clearIncludes();
}

bool mvShapeData::isEmptyData(bool ignoreName) const
{
    const ShapeDataImpl *data = liveImpl();
    return !data || data->isEmptyData(ignoreName);
}

QTransform mvShapeData::topCompositeTransform(const QTransform &input)
{
    ShapeDataImpl *data = liveImpl();
    return data ? data->topCompositeTransform(input) : input;
}

GuidelinesHostIntf *mvShapeData::guidelinesHost() const
{
    return liveImpl();
}

QList<mvGuideLine> mvShapeData::guidelines() const
{
    const ShapeDataImpl *data = liveImpl();
    return data ? data->guidelines : QList<mvGuideLine>();
}

bool mvShapeData::clearGuidelines()
{
    ShapeDataImpl *data = liveImpl();
    if (!data || data->guidelines.isEmpty())
        return false;
    data->clearGuidelines();
    return true;
}

QRectF mvShapeData::boundingRect() const
{
    ShapeDataImpl *data = liveImpl();
    return data ? data->ensureBoundingRect() : QRectF();
}

QRectF mvShapeData::fullBoundingRect() const
{
    ShapeDataImpl *data = liveImpl();
    return data ? data->ensureFullBoundingRect() : QRectF();
}

double mvShapeData::exportTo(bm::Shape &target, int mode) const
{
    ShapeDataImpl *data = liveImpl();
    return data ? data->exportTo(target, mode) : 0;
}

mvShapeData mvShapeData::clone(int flags, ShapeCloneMap &map) const
{
    const ShapeDataImpl *data = liveImpl();
    return data ? data->cloneWithMap(flags, map) : mvShapeData(mvNull());
}

void mvShapeData::ownerLayers(QSet<mvObject> &layers) const
{
    if (const ShapeDataImpl *data = liveImpl())
        data->ownerLayers(layers);
}

void mvShapeData::bindDependencies()
{
    if (ShapeDataImpl *data = liveImpl())
        data->bindDependencies();
}

void mvShapeData::resetTransformationData()
{
    ShapeDataImpl *data = liveImpl();
    if (!data)
        return;
    if (isLiveObject(data->builder))
        data->builder.resetTransformationData();
    if (isLiveObject(data->linearInterpolation))
        data->linearInterpolation.release();
    data->linearInterpolation = mvNull();
    for (const mvShape &member : data->includes.shapes())
        if (ShapeImpl *shape = member.shapeImpl())
            shape->processingTransform = QTransform();
    data->notifyChanged();
}
