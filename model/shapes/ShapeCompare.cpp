// Equality of shapes, shape data and shape lists, and the lookup of a data's guides and
// pins by name.
#include "model/shapes/ShapeDataImpl.h"
#include "model/shapes/ShapeImpl.h"
#include "model/shapes/ShapeList.h"

namespace shapecompare {

// Both absent are equal, one absent is not, else the first object's own comparison.
bool sameOrBothAbsent(const mvObject &mine, const mvObject &theirs)
{
    if (!isLiveObject(mine) || !isLiveObject(theirs))
        return isLiveObject(mine) == isLiveObject(theirs);
    return mine.impl()->isEqual(theirs);
}

template <class Handle> const mvObject *findNamed(const QList<Handle> &objects, const QString &name)
{
    for (const Handle &object : objects)
        if (isLiveObject(object) && object.name() == name)
            return &object;
    return nullptr;
}

} // namespace shapecompare

bool ShapeImpl::isEqual(const mvObject &other) const
{
    const ShapeImpl *theirs = other.typeId() == ModelType::Shape ? mvShape(other).shapeImpl() : nullptr;
    if (!theirs)
        return false;
    return shapecompare::sameOrBothAbsent(shapeData, theirs->shapeData) && matrix() == theirs->matrix() &&
           opacity == theirs->opacity;
}

bool ShapeDataImpl::isEqual(const mvObject &other) const
{
    const ShapeDataImpl *theirs = other.typeId() == ModelType::ShapeData ? mvShapeData(other).shapeDataImpl() : nullptr;
    if (!theirs || theirs->shapeType != shapeType)
        return false;
    switch (shapeType) {
    case ShapeContours:
        return contentEquals(*theirs);
    case ShapeImage:
        return svgData.isEmpty() ? image == theirs->image : svgData == theirs->svgData;
    case ShapeSticker:
        return shapecompare::sameOrBothAbsent(sticker, theirs->sticker);
    default:
        return false;
    }
}

bool ShapeDataImpl::contentEquals(const ShapeDataImpl &other) const
{
    if (contours.size() != other.contours.size())
        return false;
    if (!shapecompare::sameOrBothAbsent(builder, other.builder) ||
        !shapecompare::sameOrBothAbsent(includes, other.includes))
        return false;
    for (int i = 0; i < contours.size(); ++i)
        if (!shapecompare::sameOrBothAbsent(contours.at(i), other.contours.at(i)))
            return false;
    return true;
}

bool ShapeDataImpl::getAttribute(const QString &name, mvObject &out) const
{
    const mvObject *found = shapecompare::findNamed(guidelines, name);
    if (!found)
        found = shapecompare::findNamed(pinPoints, name);
    if (!found)
        return HistObjectImpl::getAttribute(name, out);
    out = *found;
    return true;
}

bool ShapeListImpl::isEqual(const mvObject &other) const
{
    const ShapeListImpl *theirs = other.implAs<ShapeListImpl>();
    if (!theirs || theirs->shapes.size() != shapes.size())
        return false;
    for (int i = 0; i < shapes.size(); ++i)
        if (!shapecompare::sameOrBothAbsent(shapes.at(i), theirs->shapes.at(i)))
            return false;
    return true;
}
