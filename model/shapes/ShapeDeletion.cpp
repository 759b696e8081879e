// What a shape does just before it is deleted: it leaves its data, and the last user of a
// data takes the data's guides and builder with it.
#include "model/shapes/ShapeImpl.h"

#include "model/shapes/ShapeDataImpl.h"

void ShapeImpl::aboutToDelete()
{
    ShapeDataImpl *data = isLiveObject(shapeData) ? dataImpl : nullptr;
    if (!data) {
        leaveData();
        return;
    }
    data->unregisterUser(this);
    if (data->referenceCount() == 0)
        data->dropLastUserParts();
    for (const mvShape &member : data->includes.shapes())
        if (ShapeImpl *included = member.shapeImpl(); included && included->owner)
            included->setOwner(nullptr, 0);
    dataImpl = nullptr;
    shapeData = mvShapeData(mvNull());
}
