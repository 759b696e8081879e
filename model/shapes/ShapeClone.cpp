// Deep copies of shapes and shape data. One map from each source object to its copy
// serves a whole copy, so shapes that shared data share the copied data.
#include "model/shapes/ShapeDataImpl.h"
#include "model/shapes/ShapeImpl.h"

#include "model/geometry/CoordinateRounding.h"
#include "model/geometry/DevicePixels.h"

namespace shapeclone {

bool has(int flags, ShapeCloneInfo flag)
{
    return (flags & flag) != 0;
}

// Hosted objects are copied, never shared with the source.
mvObject ownCopy(const mvObject &object)
{
    return isLiveObject(object) ? object.clone() : mvObject(mvNull());
}

void copyMatrix(ShapeImpl &copy, const ShapeImpl &source)
{
    QTransform matrix = source.matrix();
    cleanTransform(matrix, coordinateRoundingSwitch());
    copy.setMatrix(matrix);
    copy.transformObject.changed();
    copy.inkBox = QRectF();
}

} // namespace shapeclone

mvObject ShapeDataImpl::clone() const
{
    ShapeCloneMap map;
    return cloneWithMap(cloneAll, map);
}

void ShapeDataImpl::cloneCompositeInto(ShapeDataImpl &copy, ShapeCloneMap &map) const
{
    for (const mvShape &member : includes.shapes()) {
        const ShapeImpl *source = member.shapeImpl();
        if (!source || source->isReleased())
            continue;
        const mvShape memberCopy = source->cloneWithMap(cloneAll, map);
        copy.includeWithCode(memberCopy, 100);
        map.insert(source, memberCopy);
    }
    if (isLiveObject(builder))
        copy.setBuilder(builder.cloneBuilder());
}

mvShapeData ShapeDataImpl::cloneContentWithMap(int flags, ShapeCloneMap &map) const
{
    if (shapeType == ShapeImage)
        return mvShapeData(svgData.isEmpty() ? new ShapeDataImpl(image) : new ShapeDataImpl(svgData));
    if (shapeType == ShapeSticker) {
        mvShapeData copy;
        copy.shapeDataImpl()->shapeType = ShapeSticker;
        copy.shapeDataImpl()->sticker = shapeclone::ownCopy(sticker);
        return copy;
    }
    if (shapeType != ShapeContours)
        return mvShapeData(mvNull());
    mvShapeData copy;
    ShapeDataImpl &target = *copy.shapeDataImpl();
    if (!shapeclone::has(flags, cloneContours))
        return copy;
    if (isComposite() && shapeclone::has(flags, cloneComposite))
        cloneCompositeInto(target, map);
    for (const mvContour &contour : contours) {
        if (!isLiveObject(contour))
            continue;
        const mvContour contourCopy(contour.clone());
        target.addContour(contourCopy);
        map.insert(contour.impl(), contourCopy);
    }
    return copy;
}

// Anchors are not copied: they are carried as plain objects that cannot be re-pointed.
mvShapeData ShapeDataImpl::cloneWithMap(int flags, ShapeCloneMap &map) const
{
    mvShapeData copy = cloneContentWithMap(flags, map);
    if (!isLiveObject(copy))
        return copy;
    map.insert(this, copy);
    ShapeDataImpl &target = *copy.shapeDataImpl();
    if (shapeclone::has(flags, cloneShapeGuidelines)) {
        for (const mvGuideLine &guide : guidelines) {
            if (!isLiveObject(guide))
                continue;
            const mvGuideLine guideCopy = guide.copyAsGuideLine();
            target.addGuideline(guideCopy);
            map.insert(guide.impl(), guideCopy);
        }
    }
    if (shapeclone::has(flags, cloneShapePinPoints)) {
        for (const mvPinPoint &pin : pinPoints) {
            if (!isLiveObject(pin))
                continue;
            const mvPinPoint pinCopy(shapeclone::ownCopy(pin));
            target.addPinPoint(pinCopy);
            map.insert(pin.impl(), pinCopy);
        }
    }
    return copy;
}

mvObject ShapeImpl::clone() const
{
    ShapeCloneMap map;
    return cloneWithMap(cloneAll, map);
}

mvShape ShapeImpl::cloneWithMap(int flags, ShapeCloneMap &map) const
{
    mvShapeData data;
    if (shapeclone::has(flags, cloneContours) && dataImpl && isLiveObject(shapeData)) {
        const mvShapeData known(map.value(dataImpl));
        data = isLiveObject(known) ? known : dataImpl->cloneWithMap(flags, map);
    }
    const mvShape copy(new ShapeImpl(data));
    ShapeImpl &target = *copy.shapeImpl();
    if (isLiveObject(data.shapeDataImpl()->builder))
        data.shapeDataImpl()->builder.setDestShape(copy);
    target.assignStyle(*this);
    if (shapeclone::has(flags, cloneShapeTransform))
        shapeclone::copyMatrix(target, *this);
    target.bindGuidesToOwnNodes();
    quint64 dataId = 0;
    if (getAttribute(QStringLiteral("shape_data_id"), dataId, 0) && dataId != 0)
        target.setAttribute(QStringLiteral("shape_data_id"), dataId);
    target.notifyChanged();
    return copy;
}

// A composite is copied member by member with its builder; its own contours are rebuilt.
mvShape ShapeImpl::cloneTopLevel() const
{
    mvShape result = mvShape::createInstance();
    const ShapeDataImpl *data = isLiveObject(shapeData) ? dataImpl : nullptr;
    if (data && data->includes.shapes().isEmpty()) {
        if (data->shapeType == ShapeContours || data->shapeType == ShapeSticker) {
            result = mvShape(mvShapeData(data->clone()));
        } else if (data->shapeType == ShapeImage) {
            ShapeDataImpl &target = *result.shapeImpl()->dataImpl;
            const double originY = target.setSvgContent(data->svgData, false);
            if (originY != 0)
                result.shapeImpl()->setMatrix(QTransform::fromTranslate(0, originY) * result.shapeImpl()->matrix());
            target.image = data->image;
            target.shapeType = ShapeImage;
        }
    } else if (data) {
        ShapeDataImpl &target = *result.shapeImpl()->dataImpl;
        for (const mvShape &member : data->includes.shapes()) {
            const ShapeImpl *source = member.shapeImpl();
            if (!source || source->isReleased())
                continue;
            const mvShape memberCopy(source->clone());
            shapeclone::copyMatrix(*memberCopy.shapeImpl(), *source);
            target.includeWithCode(memberCopy, 0);
        }
        target.setBuilder(data->builder.cloneBuilder());
        result.shapeImpl()->unboundDependencies = true;
    }
    result.shapeImpl()->assignStyle(*this);
    result.shapeImpl()->notifyChanged();
    return result;
}
