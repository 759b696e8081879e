#include "model/shapes/ShapeData.h"

#include "model/shapes/ShapeDataImpl.h"

namespace shape_data_ordering {

// Moves the contour at from to to, then the data notifies once with its caches emptied.
bool moveContour(ShapeDataImpl *data, int from, int to)
{
    data->contours.move(from, to);
    data->invalidateGeometry();
    data->notifyChanged();
    return true;
}

int indexOf(const ShapeDataImpl *data, const mvContour &contour)
{
    return data && !contour.isNull() ? data->contours.indexOf(contour) : -1;
}

} // namespace shape_data_ordering

bool mvShapeData::contourToBack(const mvContour &contour)
{
    ShapeDataImpl *data = liveImpl();
    const int index = shape_data_ordering::indexOf(data, contour);
    return index > 0 && shape_data_ordering::moveContour(data, index, 0);
}

bool mvShapeData::contourToFront(const mvContour &contour)
{
    ShapeDataImpl *data = liveImpl();
    const int index = shape_data_ordering::indexOf(data, contour);
    const int last = data ? data->contours.size() - 1 : -1;
    return index >= 0 && index < last && shape_data_ordering::moveContour(data, index, last);
}

bool mvShapeData::contourForward(const mvContour &contour)
{
    ShapeDataImpl *data = liveImpl();
    const int index = shape_data_ordering::indexOf(data, contour);
    const int last = data ? data->contours.size() - 1 : -1;
    return index >= 0 && index < last && shape_data_ordering::moveContour(data, index, index + 1);
}

bool mvShapeData::contourBackward(const mvContour &contour)
{
    ShapeDataImpl *data = liveImpl();
    const int index = shape_data_ordering::indexOf(data, contour);
    return index > 0 && shape_data_ordering::moveContour(data, index, index - 1);
}

bool mvShapeData::isBackContour(const mvContour &contour) const
{
    const ShapeDataImpl *data = liveImpl();
    return data && !data->contours.isEmpty() && !contour.isNull() && data->contours.first() == contour;
}

bool mvShapeData::isFrontContour(const mvContour &contour) const
{
    const ShapeDataImpl *data = liveImpl();
    if (!data)
        return false;
    if (data->contours.isEmpty())
        return true;
    return !contour.isNull() && data->contours.last() == contour;
}
