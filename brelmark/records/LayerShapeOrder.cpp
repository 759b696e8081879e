#include "brelmark/records/Layer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace bm {

namespace {

constexpr double kLayerRowHeight = 200; // centres closer than this share a row (or a column)
constexpr double kLayerBaselineProbe = 10; // shapes crossing this height sit on the baseline

struct LayerShapeKey {
    ShapeList::iterator shape;
    bool empty = true;
    bool validBox = false;
    Rect box; // the zero box when the shape's own box is empty or inverted
    double cx = 0;
    double cy = 0;
};

LayerShapeKey layerShapeKey(ShapeList::iterator shape)
{
    LayerShapeKey key;
    key.shape = shape;
    key.empty = !shape->hasBody();
    const Rect box = shape->boundingBox(Matrix(), false);
    key.validBox = box.isValid();
    key.box = key.validBox ? box : Rect(0, 0, 0, 0);
    key.cx = (key.box.x1 + key.box.x2) / 2;
    key.cy = (key.box.y1 + key.box.y2) / 2;
    return key;
}

bool layerShapeCrossesBaseline(const LayerShapeKey &k)
{
    return k.validBox && k.box.y1 <= kLayerBaselineProbe && k.box.y2 >= kLayerBaselineProbe;
}

bool layerShapeComesFirst(const LayerShapeKey &a, const LayerShapeKey &b)
{
    if (a.empty)
        return false;
    if (b.empty)
        return true;
    if (std::fabs(a.cy - b.cy) < kLayerRowHeight) {
        if (std::fabs(a.cx - b.cx) >= kLayerRowHeight)
            return a.cx < b.cx;
        return b.box.x1 > a.box.x1;
    }
    const bool aCrosses = layerShapeCrossesBaseline(a);
    if (aCrosses != layerShapeCrossesBaseline(b))
        return aCrosses;
    if (a.cy > 0 && b.cy > 0)
        return a.cy < b.cy;
    if (a.cy < 0 && b.cy < 0)
        return b.cy < a.cy;
    return a.cy > 0;
}

} // namespace

void Layer::sortShapes()
{
    std::vector<LayerShapeKey> keys;
    for (auto it = shapes.begin(); it != shapes.end(); ++it)
        keys.push_back(layerShapeKey(it));
    // The order is not a strict weak one (rows chain), so only a stable sort is safe here.
    std::stable_sort(keys.begin(), keys.end(), layerShapeComesFirst);
    for (const LayerShapeKey &key : keys)
        shapes.splice(shapes.end(), shapes, key.shape);
}

} // namespace bm
