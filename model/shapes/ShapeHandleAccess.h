#pragma once

#include "model/shapes/ShapeDataImpl.h"
#include "model/shapes/ShapeImpl.h"

// What the handle operations of shapes reach through: the live data of a shape.
namespace shape_handle {

inline ShapeImpl *liveShape(const mvShape &shape)
{
    ShapeImpl *impl = shape.shapeImpl();
    return impl && !impl->isReleased() ? impl : nullptr;
}

inline ShapeDataImpl *liveData(const ShapeImpl *shape)
{
    ShapeDataImpl *data = shape ? shape->dataImpl : nullptr;
    return data && !data->isReleased() ? data : nullptr;
}

inline ShapeDataImpl *liveData(const mvShape &shape)
{
    return liveData(liveShape(shape));
}

inline const QList<mvContour> &noContours()
{
    static const QList<mvContour> empty;
    return empty;
}

// The data's contours; none for a shape without live data.
inline const QList<mvContour> &contoursOf(const mvShape &shape)
{
    const ShapeDataImpl *data = liveData(shape);
    return data ? data->contours : noContours();
}

} // namespace shape_handle

namespace shape_transform_access {

// Empties the ink boxes of the shape and of everything it includes, and the bounding
// rectangles of their data; a shape met twice is left after the first time.
void resetInkBoxes(ShapeImpl *shape, QSet<const ShapeImpl *> &seen);

} // namespace shape_transform_access
