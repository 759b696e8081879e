#include "brelmark/sfntexport/GlyphConversion.h"

#include "brelmark/records/Layer.h"
#include "brelmark/sfntexport/CurvesFilter.h"

#include <cmath>

namespace ot {

bool GlyphConversion::autohintShape(const bm::Layer &layer, bm::Shape &out)
{
    if (layer.shapes.empty())
        return false;
    out = layer.shapes.front();
    out.applyTransform();
    // The autohinter looks for stems between straight edges: the node polygon serves.
    for (bm::Contour &contour : out.contours)
        for (bm::Node &node : contour.nodes) {
            if (!node.isOnCurve())
                node.kind = bm::bmLINE;
            node.point = bm::Point(std::round(node.point.x), std::round(node.point.y));
        }
    out.removeOverlap(false);
    if (out.area() < 0)
        out.reverse();
    return true;
}

void GlyphConversion::autohintInput(const bm::Layer &layer, bm::Transfer &autohinter) const
{
    bm::Shape shape;
    if (!autohintShape(layer, shape))
        return;
    CurvesFilter filter(options_, autohinter);
    for (const bm::Contour &contour : shape.contours)
        contour.transferTo(filter);
}

} // namespace ot
