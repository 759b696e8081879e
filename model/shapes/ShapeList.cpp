#include "model/shapes/ShapeList.h"

void ShapeListImpl::release()
{
    const QList<mvShape> members = shapes;
    for (mvShape member : members)
        member.release();
    HistObjectImpl::release();
}

void ShapeListImpl::append(const mvShape &shape)
{
    shapes.append(shape);
    addReference(shape);
}

void ShapeListImpl::insert(int index, const mvShape &shape)
{
    shapes.insert(index, shape);
    addReference(shape);
}

bool ShapeListImpl::removeOne(const mvShape &shape)
{
    if (!shapes.removeOne(shape))
        return false;
    removeReference(shape);
    return true;
}

void ShapeListImpl::clear()
{
    for (const mvShape &member : qAsConst(shapes))
        removeReference(member);
    shapes.clear();
}

void ShapeListImpl::swap(int a, int b)
{
    shapes.swapItemsAt(a, b);
    notifyChanged();
}

bool ShapeListImpl::goUp(const mvShape &shape)
{
    const int index = shapes.indexOf(shape);
    if (index < 0 || index == shapes.size() - 1)
        return false;
    swap(index, index + 1);
    return true;
}

bool ShapeListImpl::goDown(const mvShape &shape)
{
    const int index = shapes.indexOf(shape);
    if (index < 1)
        return false;
    swap(index, index - 1);
    return true;
}

bool ShapeListImpl::sendToFront(const mvShape &shape)
{
    const int index = shapes.indexOf(shape);
    if (index < 0 || index == shapes.size() - 1)
        return false;
    shapes.removeAt(index);
    shapes.append(shape);
    addReference(shape);
    notifyChanged();
    return true;
}

bool ShapeListImpl::sendToBack(const mvShape &shape)
{
    const int index = shapes.indexOf(shape);
    if (index < 1)
        return false;
    shapes.removeAt(index);
    shapes.prepend(shape);
    addReference(shape);
    notifyChanged();
    return true;
}

QList<mvShape> mvShapeList::shapes() const
{
    const ShapeListImpl *list = listImpl();
    return list && !list->isReleased() ? list->shapes : QList<mvShape>();
}
