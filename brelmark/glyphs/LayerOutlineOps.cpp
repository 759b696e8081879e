#include "brelmark/records/Layer.h"

#include "brelmark/geometry/pens/IntersectionPen.h"
#include "brelmark/glyphs/FractionalValue.h"
#include "brelmark/glyphs/GlyphsR.h"

#include <algorithm>

namespace bm {

namespace {

bool hasFractionalNode(const ShapeList &shapes)
{
    for (const Shape &shape : shapes)
        for (const Contour &contour : shape.contours)
            for (const Node &node : contour.nodes)
                if (node.hasFractionalPosition())
                    return true;
    return false;
}

// Hints may sit on half units.
bool hasFractionalHint(const std::vector<Hint> &hints)
{
    return std::any_of(hints.begin(), hints.end(), [](const Hint &hint) {
        return isFractionalValue(2 * hint.v) || isFractionalValue(2 * hint.dv);
    });
}

// Linked coordinates follow their node and are not tested.
bool isFractionalUnlinked(const OtValue &value) { return value.link < 0 && isFractionalValue(value.value); }

bool hasFractionalAnchor(const std::vector<Anchor> &anchors)
{
    return std::any_of(anchors.begin(), anchors.end(), [](const Anchor &anchor) {
        return isFractionalUnlinked(anchor.x) || isFractionalUnlinked(anchor.y);
    });
}

} // namespace

bool Layer::removeClosingDuplicates()
{
    bool removed = false;
    for (Shape &shape : shapes)
        removed = shape.removeClosingDuplicates() || removed;
    return removed;
}

ComponentList::iterator Layer::findComponent(const std::string &componentName)
{
    return std::find_if(components.begin(), components.end(),
                        [&componentName](const Component &c) { return c.name == componentName; });
}

bool Layer::hasFractionalCoordinates() const
{
    return hasFractionalComponentOffset(components) || hasFractionalNode(shapes) || hasFractionalHint(hints)
           || hasFractionalAnchor(anchors);
}

bool Layer::horizontalExtentAt(double y, double &xMin, double &xMax) const
{
    const Rect box = boundingBox(GlyphsR(), Matrix(), true, false);
    if (!box.isValid() || y < box.y1 || y > box.y2)
        return false;
    TrIntersect pen(y);
    transferTo(pen);
    if (!pen.crossed())
        return false;
    xMin = pen.left;
    xMax = pen.right;
    return true;
}

} // namespace bm
