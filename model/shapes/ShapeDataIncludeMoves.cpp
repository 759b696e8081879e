#include "model/shapes/ShapeData.h"

#include "model/shapes/ShapeDataImpl.h"
#include "model/shapes/ShapeImpl.h"

namespace shape_include_moves {

// The inclusion code of the menu's replace-element command.
constexpr int kReplaceCode = 900;

} // namespace shape_include_moves

// Whether the new shape is included already is not asked: the menu never offers that.
void mvShapeData::replaceIncludedShape(const mvShape &oldShape, const mvShape &newShape)
{
    ShapeDataImpl *data = liveImpl();
    const int index = data && !oldShape.isNull() ? data->includeIndex(oldShape) : -1;
    if (index < 0)
        return;
    data->removeInclude(oldShape);
    data->notifyChanged();
    data->insertIncludeAt(index, newShape, shape_include_moves::kReplaceCode);
}

// The members leave whole: unlike clearing the includes, their own content and their
// place among their data's users stay, so the caller can place them elsewhere.
QList<mvShape> mvShapeData::takeIncludesList()
{
    ShapeDataImpl *data = liveImpl();
    ShapeListImpl *list = data ? data->includes.listImpl() : nullptr;
    if (!list || list->shapes.isEmpty())
        return {};
    const QList<mvShape> taken = list->shapes;
    for (const mvShape &member : taken) {
        if (ShapeImpl *shape = member.shapeImpl(); shape && shape->owner)
            shape->setOwner(nullptr, 1);
        list->removeOne(member);
    }
    list->notifyChanged();
    data->notifyChanged();
    return taken;
}
