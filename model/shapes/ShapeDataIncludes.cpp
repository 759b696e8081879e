#include "model/shapes/ShapeDataImpl.h"

#include "model/shapes/ShapeImpl.h"
#include "model/shapes/builders/ShapeBuilderImpl.h"

namespace shape_includes {

ShapeDataImpl *liveData(const mvShape &shape)
{
    const ShapeImpl *impl = shape.shapeImpl();
    if (!impl || impl->isReleased() || !isLiveObject(impl->shapeData))
        return nullptr;
    return impl->shapeData.shapeDataImpl();
}

bool hasLiveBuilderOfType(const ShapeDataImpl &data, int type)
{
    return isLiveObject(data.builder) && data.builder.typeId() == type;
}

} // namespace shape_includes

// An automatic shape that works on members of its own learns the data it now lives in.
void ShapeDataImpl::includeShape(const mvShape &shape, int ownerCode, int index)
{
    ShapeImpl *member = shape.shapeImpl();
    if (!member)
        return;
    if (ShapeDataImpl *data = shape_includes::liveData(shape);
        data && shape_includes::hasLiveBuilderOfType(*data, ModelType::ShapeBuilderAutoShape) &&
        !data->includes.shapes().isEmpty())
        data->builder.setOwnerShapeData(mvObject(this));
    ShapeListImpl *list = includes.listImpl();
    if (index < 0)
        list->append(shape);
    else
        list->insert(index, shape);
    list->notifyChanged();
    if (member->owner != this)
        member->setOwner(this, ownerCode);
    notifyChanged();
}

void ShapeDataImpl::includeWithCode(const mvShape &shape, int code)
{
    includeShape(shape, code + 3, -1);
}

void ShapeDataImpl::includeList(const QList<mvShape> &list, int code)
{
    for (const mvShape &shape : list)
        includeWithCode(shape, code);
}

void ShapeDataImpl::includeListOnce(const QList<mvShape> &list, int code)
{
    for (const mvShape &shape : list)
        if (!containsInInclude(shape))
            includeWithCode(shape, code);
}

void ShapeDataImpl::insertIncludeAt(int index, const mvShape &shape, int code)
{
    includeShape(shape, code + 4, qBound(0, index, includes.listImpl()->size()));
}

void ShapeDataImpl::removeInclude(const mvShape &shape)
{
    ShapeListImpl *list = includes.listImpl();
    list->removeOne(shape);
    list->notifyChanged();
    if (ShapeImpl *member = shape.shapeImpl(); member && member->owner)
        member->setOwner(nullptr, 0);
    notifyChanged();
}

void ShapeDataImpl::setIncludes(const QList<mvShape> &list, int code)
{
    clearIncludes();
    includeList(list, code);
}

int ShapeDataImpl::includeIndex(const mvShape &shape) const
{
    return includes.listImpl()->shapes.indexOf(shape);
}

bool ShapeDataImpl::containsInInclude(const mvShape &shape) const
{
    return includes.listImpl()->contains(shape);
}

bool ShapeDataImpl::containsInInclude(objId id) const
{
    for (const mvShape &member : qAsConst(includes.listImpl()->shapes))
        if (!member.isNull() && member.id() == id)
            return true;
    return false;
}

void ShapeDataImpl::clearIncludes()
{
    QSet<const ShapeDataImpl *> visited;
    clearIncludes(visited);
}

// Members come out front to back; one whose data no other shape shows is emptied first,
// and the visited set keeps a data that includes itself from being entered twice. A member
// that leaves still shows its data: users change only when a shape is rebound, released
// or deleted.
void ShapeDataImpl::clearIncludes(QSet<const ShapeDataImpl *> &visited)
{
    visited.insert(this);
    ShapeListImpl *list = includes.listImpl();
    const QList<mvShape> members = list->shapes;
    for (const mvShape &shape : members)
        if (ShapeImpl *member = shape.shapeImpl(); member && member->owner)
            member->setOwner(nullptr, 1);
    for (const mvShape &shape : members) {
        ShapeDataImpl *data = shape_includes::liveData(shape);
        if (data && !visited.contains(data) && data->isComposite() && data->referenceCount() <= 1) {
            data->clearIncludes(visited);
            data->deactivateBuilder(false);
        }
        if (ShapeImpl *member = shape.shapeImpl())
            member->independedAll();
        list->removeOne(shape);
    }
    list->clear();
    notifyChanged();
}

bool ShapeDataImpl::isComposite() const
{
    if (!isLiveObject(builder))
        return false;
    return builder.typeId() == ModelType::ShapeBuilderComposite || !includes.listImpl()->shapes.isEmpty();
}

bool ShapeDataImpl::isComponent() const
{
    return shape_includes::hasLiveBuilderOfType(*this, ModelType::ShapeBuilderComposite);
}

bool ShapeDataImpl::isEmptyData(bool ignoreName) const
{
    QSet<const ShapeDataImpl *> visited;
    return isEmptyData(ignoreName, visited);
}

// A data reached again through its own members counts as empty there.
bool ShapeDataImpl::isEmptyData(bool ignoreName, QSet<const ShapeDataImpl *> &visited) const
{
    if (shapeType == ShapeSticker)
        return !isLiveObject(sticker);
    if (shapeType == ShapeUndefined || visited.contains(this))
        return true;
    visited.insert(this);
    if (isComponent())
        return false;
    if (isLiveObject(builder))
        for (const mvShape &member : qAsConst(includes.listImpl()->shapes))
            if (const ShapeDataImpl *data = shape_includes::liveData(member); data && !data->isEmptyData(false, visited))
                return false;
    if (!ignoreName && (hasName() || referenceCount() > 1))
        return false;
    return nodesCount() == 0 && image.isNull() && svgData.isEmpty();
}

int ShapeDataImpl::nodesCount() const
{
    int count = 0;
    for (const mvContour &contour : contours)
        count += contour.nodesCount();
    return count;
}

int ShapeDataImpl::onCurveNodesCount() const
{
    int count = 0;
    for (const mvContour &contour : contours)
        count += contour.onCurveCount();
    return count;
}
