// Cutting a knife contour at a shape's outline into the pieces inside and outside its fill.
// Crossings, the inside test and the pieces are all taken in the shape's placed
// coordinates: the data under its contours' own matrices and the shape's matrix.
#include "model/shapes/ContourPieces.h"
#include "model/shapes/ShapeDataImpl.h"
#include "model/shapes/ShapeImpl.h"

#include <algorithm>

namespace shapecut {

// Sorted, disjoint parameter intervals; one that touches or overlaps others absorbs them.
class IntervalSet {
public:
    void add(double lo, double hi)
    {
        auto at = std::lower_bound(intervals_.begin(), intervals_.end(), lo,
                                   [](const QPair<double, double> &interval, double value) {
                                       return interval.second < value;
                                   });
        while (at != intervals_.end() && at->first <= hi) {
            lo = std::min(lo, at->first);
            hi = std::max(hi, at->second);
            at = intervals_.erase(at);
        }
        intervals_.insert(at, qMakePair(lo, hi));
    }
    const QList<QPair<double, double>> &intervals() const { return intervals_; }

private:
    QList<QPair<double, double>> intervals_;
};

void appendPieces(const IntervalSet &set, const QVector<CurveEx> &knife, const QTransform &placement,
                  QList<mvContour> *out)
{
    if (!out)
        return;
    for (const auto &interval : set.intervals()) {
        QVector<CurveEx> pieces = contourpieces::stretch(knife, interval.first, interval.second);
        for (CurveEx &piece : pieces)
            piece.applyTransform(placement);
        if (pieces.isEmpty())
            continue;
        const mvContour cut(pieces, false);
        if (cut.nodesCount() >= 2)
            out->append(cut);
    }
}

} // namespace shapecut

bool ShapeImpl::cutContour(const mvContour &knife, const QTransform &placement, QList<mvContour> *inner,
                           QList<mvContour> *outer)
{
    ShapeDataImpl *data = shapeData.isValid() ? shapeData.shapeDataImpl() : nullptr;
    const QVector<CurveEx> blade = contourpieces::placedCurves(knife, QTransform());
    if (!data || blade.isEmpty())
        return false;
    const QTransform placed = matrix();
    QList<double> params{0.0, double(blade.size())};
    for (const mvContour &contour : data->contours)
        params += contourpieces::crossingParams(blade, contourpieces::placedCurves(contour, placed));
    std::sort(params.begin(), params.end());
    data->ensurePaths();
    const QPainterPath fill = placed.map(data->closedPath);
    shapecut::IntervalSet inside;
    shapecut::IntervalSet outside;
    for (int i = 0; i + 1 < params.size(); ++i) {
        const double a = params.at(i);
        const double b = params.at(i + 1);
        if (b <= a)
            continue;
        const bool in = fill.contains(contourpieces::pointAt(blade, (a + b) / 2));
        (in ? inside : outside).add(a, b);
    }
    shapecut::appendPieces(inside, blade, placement, inner);
    shapecut::appendPieces(outside, blade, placement, outer);
    return true;
}
