#include "model/shapes/ShapeDataImpl.h"

#include "model/shapes/ShapeImpl.h"

double ShapeDataImpl::area() const
{
    QSet<const ShapeDataImpl *> walk;
    return area(walk);
}

double ShapeDataImpl::area(QSet<const ShapeDataImpl *> &walk) const
{
    if (walk.contains(this))
        return 0;
    double sum = 0;
    if (!isCompositeContent()) {
        for (const mvContour &contour : contours) {
            const ContourImpl *impl = contour.contourImpl();
            if (impl && !impl->isReleased() && impl->isClosed())
                sum += contour.cachedArea();
        }
        return sum;
    }
    walk.insert(this);
    for (const mvShape &member : includes.shapes()) {
        const ShapeImpl *shape = member.shapeImpl();
        if (shape && !shape->isReleased() && shape->dataImpl)
            sum += shape->dataImpl->area(walk);
    }
    walk.remove(this);
    return sum;
}
