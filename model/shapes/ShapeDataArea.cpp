#include "model/shapes/ShapeDataImpl.h"

double ShapeDataImpl::area() const
{
    double sum = 0;
    for (const mvContour &contour : contours) {
        const ContourImpl *impl = contour.contourImpl();
        if (impl && !impl->isReleased() && impl->isClosed())
            sum += contour.cachedArea();
    }
    return sum;
}
