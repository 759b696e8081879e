#include "model/shapes/Shape.h"

#include "model/shapes/ShapeHandleAccess.h"

#include <QSet>

namespace shape_selection {

// 0 nodes selected, 1 some, 2 all (a contour without nodes counts as fully selected).
int selectionOf(const mvContour &contour)
{
    int selected = 0;
    const mvNodeList &nodes = contour.nodes();
    for (const mvNode &node : nodes)
        if (node.selected())
            ++selected;
    if (selected == nodes.size())
        return 2;
    return selected > 0 ? 1 : 0;
}

bool qualifies(const mvContour &contour, int mode)
{
    if (contour.isNull())
        return false;
    const int selection = selectionOf(contour);
    return mode == SelectionAll ? selection == 2 : selection > 0 && !contour.nodes().isEmpty();
}

} // namespace shape_selection

bool mvShape::hasSelected(int mode) const
{
    const QList<mvContour> &contours = shape_handle::contoursOf(*this);
    if (mode == SelectionSome) {
        for (const mvContour &contour : contours)
            if (shape_selection::qualifies(contour, mode))
                return true;
        return false;
    }
    if (mode != SelectionAll)
        return false;
    for (const mvContour &contour : contours)
        if (!shape_selection::qualifies(contour, mode))
            return false;
    return true;
}

QList<mvContour> mvShape::getSelected(int mode) const
{
    QList<mvContour> out;
    if (mode != SelectionSome && mode != SelectionAll)
        return out;
    for (const mvContour &contour : shape_handle::contoursOf(*this))
        if (shape_selection::qualifies(contour, mode))
            out.append(contour);
    return out;
}

bool mvShape::allSelectedData() const
{
    const ShapeImpl *shape = liveImpl();
    if (!shape)
        return false;
    if (shapeType() == ShapeImage)
        return shape->selected;
    return hasSelected(SelectionAll);
}

namespace shape_selection {

// True when a node changed.
bool selectNodes(const QList<mvContour> &contours, bool on)
{
    bool changed = false;
    for (const mvContour &contour : contours)
        if (!contour.isNull())
            for (mvNode node : contour.nodes())
                changed = node.setSelected(on) || changed;
    return changed;
}

void unselectDeep(ShapeDataImpl *data, QSet<const ShapeDataImpl *> &seen)
{
    if (!data || seen.contains(data))
        return;
    seen.insert(data);
    if (selectNodes(data->contours, false))
        data->notifyChanged();
    for (const mvShape &member : data->includes.shapes())
        unselectDeep(shape_handle::liveData(member), seen);
}

} // namespace shape_selection

void mvShape::setAllSelectedData(bool on)
{
    ShapeImpl *shape = liveImpl();
    ShapeDataImpl *data = shape_handle::liveData(shape);
    if (!data)
        return;
    if (data->shapeType == ShapeImage) {
        setSelected(on);
        return;
    }
    if (shape_selection::selectNodes(data->contours, on))
        data->notifyChanged();
}

void mvShape::unselectAllNodes()
{
    QSet<const ShapeDataImpl *> seen;
    shape_selection::unselectDeep(shape_handle::liveData(*this), seen);
}
