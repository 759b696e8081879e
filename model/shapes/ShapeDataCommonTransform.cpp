#include "model/shapes/ShapeData.h"

#include "model/shapes/ShapeDataImpl.h"
#include "model/shapes/ShapeImpl.h"

namespace shape_common_transform {

QTransform linearPart(const QTransform &m)
{
    return QTransform(m.m11(), m.m12(), m.m21(), m.m22(), 0, 0);
}

bool bakeSingleUser(const mvShape &user)
{
    ShapeImpl *shape = user.shapeImpl();
    if (!shape || shape->matrix().isIdentity())
        return false;
    shape->applyTransform(QTransform(), true);
    shape->notifyChanged();
    return true;
}

} // namespace shape_common_transform

void mvShapeData::bakeTransform(const QTransform &matrix, bool roundPositions)
{
    if (ShapeDataImpl *data = liveImpl())
        data->bakeTransform(matrix, roundPositions);
}

bool mvShapeData::bakeCommonTransform()
{
    ShapeDataImpl *data = liveImpl();
    if (!data || data->isComponent() || !data->includes.shapes().isEmpty())
        return false;
    QList<mvShape> users = usingShapes();
    if (users.isEmpty())
        return false;
    if (users.size() == 1)
        return shape_common_transform::bakeSingleUser(users.first());
    const QTransform reference = users.first().transform();
    const QTransform linear = shape_common_transform::linearPart(reference);
    bool allEqual = true;
    for (const mvShape &user : qAsConst(users)) {
        const QTransform matrix = user.transform();
        if (shape_common_transform::linearPart(matrix) != linear)
            return false;
        allEqual = allEqual && matrix == reference;
    }
    if (!allEqual && linear.isIdentity())
        return false;
    data->bakeTransform(allEqual ? reference : linear, true);
    for (mvShape user : qAsConst(users)) {
        const QTransform matrix = user.transform();
        const QTransform remaining = allEqual ? QTransform() : QTransform::fromTranslate(matrix.dx(), matrix.dy());
        if (remaining != matrix)
            user.setTransform(remaining);
    }
    return true;
}
