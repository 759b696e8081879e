#include "model/shapes/Shape.h"

#include "model/shapes/ShapeHandleAccess.h"

#include <QSet>

// Walks over included shapes carry the data already seen: includes may form a cycle.
namespace shape_included_content {

bool holdsContour(const ShapeDataImpl *data, const mvContour &contour, QSet<const ShapeDataImpl *> &seen)
{
    if (!data || seen.contains(data))
        return false;
    seen.insert(data);
    if (data->contours.contains(contour))
        return true;
    for (const mvShape &member : data->includes.shapes())
        if (holdsContour(shape_handle::liveData(member), contour, seen))
            return true;
    return false;
}

bool holdsPicture(const ShapeDataImpl *data, bool bitmapOnly, QSet<const ShapeDataImpl *> &seen)
{
    if (!data || seen.contains(data))
        return false;
    seen.insert(data);
    for (const mvShape &member : data->includes.shapes())
        if (holdsPicture(shape_handle::liveData(member), bitmapOnly, seen))
            return true;
    if (data->shapeType != ShapeImage)
        return false;
    return !data->image.isNull() || (!bitmapOnly && !data->svgData.isEmpty());
}

} // namespace shape_included_content

bool mvShape::containsContourObject(const mvContour &contour) const
{
    QSet<const ShapeDataImpl *> seen;
    return !contour.isNull() && shape_included_content::holdsContour(shape_handle::liveData(*this), contour, seen);
}

bool mvShape::hasImage(bool bitmapOnly) const
{
    QSet<const ShapeDataImpl *> seen;
    return shape_included_content::holdsPicture(shape_handle::liveData(*this), bitmapOnly, seen);
}
