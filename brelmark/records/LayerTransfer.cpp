#include "brelmark/records/Layer.h"

#include "brelmark/geometry/pens/Transfer.h"

#include <cmath>

namespace bm {

namespace {

// An anchor's mark is a hue in degrees; anchors are drawn in that hue at full saturation
// and medium lightness, which leaves the pure colour of the hue.
Color layerAnchorColor(std::uint32_t hue)
{
    const double h = static_cast<double>(hue % 360) / 60.0;
    const double x = 1.0 - std::fabs(std::fmod(h, 2.0) - 1.0);
    switch (static_cast<int>(h)) {
    case 0: return {1, x, 0, 1};
    case 1: return {x, 1, 0, 1};
    case 2: return {0, 1, x, 1};
    case 3: return {0, x, 1, 1};
    case 4: return {x, 0, 1, 1};
    default: return {1, 0, x, 1};
    }
}

} // namespace

void Layer::transferTo(Transfer &pen) const
{
    if (!pen.beginLayer(hasAdvanceWidth ? advanceWidth : 0, hasAdvanceHeight ? advanceHeight : 0, name,
                        visible, locked, static_cast<int>(shapes.size())))
        return;
    if (!matrix.standard())
        pen.matrix(matrix);
    if (opacity != 1.0)
        pen.opacity(opacity);
    for (const Shape &shape : shapes)
        shape.transferTo(pen);
    for (const Guide &guide : guides)
        pen.guide(guide.p0, guide.p1, guide.name, guide.color);
    for (const Hint &hint : hints)
        pen.hint(hint.v, hint.dv, hint.horizontal);
    for (const Anchor &anchor : anchors)
        pen.anchor(anchor.x, anchor.y, anchor.name, layerAnchorColor(anchor.mark));
    pen.endLayer();
}

} // namespace bm
