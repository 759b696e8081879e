#include "brelmark/geometry/contours/Contour.h"

#include "brelmark/geometry/pens/MeasuringPens.h"

namespace bm {

double Contour::area() const
{
    if (open || nodes.empty())
        return 0;
    TransferArea pen;
    transferTo(pen);
    // The pen integrates y dx, which is negative for counter-clockwise contours.
    return -pen.total;
}

double Contour::curveLength() const
{
    CountLenTransfer pen;
    transferTo(pen);
    return pen.total;
}

Rect Contour::boundingBox(const Matrix &m, bool prepareExport) const
{
    if (prepareExport) {
        BboxEngine engine(m);
        transferTo(engine);
        return engine.box;
    }
    Rect box;
    for (const Node &n : nodes)
        box.include(n.point.transformed(m));
    return box;
}

} // namespace bm
