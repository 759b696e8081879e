#include "model/shapes/Shape.h"

#include "model/shapes/ShapeHandleAccess.h"

#include <functional>

namespace shape_contours_handle {

bool anyContour(const mvShape &shape, const std::function<bool(const mvContour &)> &test)
{
    for (const mvContour &contour : shape_handle::contoursOf(shape))
        if (!contour.isNull() && test(contour))
            return true;
    return false;
}

bool canTake(const mvContour &contour)
{
    const ContourImpl *impl = contour.contourImpl();
    return impl && !impl->isReleased() && impl->isValid();
}

} // namespace shape_contours_handle

QList<mvContour> mvShape::contours() const
{
    return shape_handle::contoursOf(*this);
}

int mvShape::contoursCount() const
{
    return shape_handle::contoursOf(*this).size();
}

bool mvShape::hasContours() const
{
    return shapeType() == ShapeContours && contoursCount() > 0;
}

void mvShape::addContour(const mvContour &contour)
{
    if (ShapeDataImpl *data = shape_handle::liveData(*this))
        data->addContour(contour);
}

void mvShape::addContours(const QList<mvContour> &list, bool once)
{
    ShapeDataImpl *data = shape_handle::liveData(*this);
    if (!data)
        return;
    QList<mvContour> taken;
    for (const mvContour &contour : list)
        if (shape_contours_handle::canTake(contour) && !(once && (data->contours.contains(contour) || taken.contains(contour))))
            taken.append(contour);
    data->addContours(taken);
}

bool mvShape::removeContour(const mvContour &contour)
{
    ShapeDataImpl *data = shape_handle::liveData(*this);
    return data && data->removeContour(contour);
}

void mvShape::removeContours(const QList<mvContour> &list)
{
    for (const mvContour &contour : list)
        removeContour(contour);
}

void mvShape::removeBackContour()
{
    const QList<mvContour> &list = shape_handle::contoursOf(*this);
    if (!list.isEmpty())
        removeContour(mvContour(list.last()));
}

void mvShape::clearContours()
{
    if (ShapeDataImpl *data = shape_handle::liveData(*this)) {
        data->clearContours();
        data->notifyChanged();
    }
}

void mvShape::unpackContours()
{
    shapeData().unpackContours();
}

int mvShape::nodesCount() const
{
    return shapeData().nodesCount();
}

int mvShape::onCurveNodesCount() const
{
    return shapeData().onCurveNodesCount();
}

mvNode mvShape::findNode(const QString &name) const
{
    mvNode found;
    for (const mvContour &contour : shape_handle::contoursOf(*this))
        if (!contour.isNull() && contour.findNode(name, found))
            return found;
    return mvNode();
}

mvNode mvShape::getNodeAt(int index, int nodeType) const
{
    if (index < 0)
        return mvNode();
    int start = 0;
    for (const mvContour &contour : shape_handle::contoursOf(*this)) {
        const int count = contour.isNull() ? 0 : contour.nodesCount();
        if (index < start + count) {
            mvNode node;
            return contour.getNodeAt(index - start, node, nodeType) ? node : mvNode();
        }
        start += count;
    }
    return mvNode();
}

bool mvShape::containsNode(const mvNode &node) const
{
    return !node.isNull()
           && shape_contours_handle::anyContour(*this, [&node](const mvContour &c) { return c.containsNode(node); });
}

bool mvShape::haveClosed() const
{
    return shape_contours_handle::anyContour(*this, [](const mvContour &c) { return c.closed(); });
}

bool mvShape::haveUnclosed() const
{
    return shape_contours_handle::anyContour(*this, [](const mvContour &c) { return !c.closed(); });
}

bool mvShape::hasSmartAngle() const
{
    if (shapeType() != ShapeContours)
        return false;
    return shape_contours_handle::anyContour(*this, [](const mvContour &c) {
        for (const mvNode &node : c.nodes())
            if (node.isSmartAngle())
                return true;
        return false;
    });
}

bool mvShape::isCompatible(const mvShape &other, bool strong) const
{
    const QList<mvContour> &mine = shape_handle::contoursOf(*this);
    const QList<mvContour> &theirs = shape_handle::contoursOf(other);
    if (mine.size() != theirs.size())
        return false;
    for (int i = 0; i < mine.size(); ++i)
        if (mine.at(i).isNull() || theirs.at(i).isNull() || !mine.at(i).isCompatible(theirs.at(i), strong))
            return false;
    return true;
}
