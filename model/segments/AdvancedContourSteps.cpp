#include "model/segments/AdvancedContour.h"

#include "model/geometry/VectorAngles.h"
#include "model/segments/ContourSegmentWalk.h"

#include <cmath>

namespace advanced_contour_detail {

constexpr int kOnOrOff = NodeType::On | NodeType::Off;
constexpr double kTangentStep = 1e-5;

} // namespace advanced_contour_detail

bool AdvancedContourImpl::isHandle(int index) const
{
    const mvNode node = contour_.at(index);
    return !node.isNull() && node.isCurve();
}

bool AdvancedContourImpl::indexPastHandles(int k, int &out) const
{
    mvNode node;
    if (contour_.getNext(k, node, advanced_contour_detail::kOnOrOff)) {
        out = k + 1;
        return true;
    }
    if (contour_.getNext(k + 1, node, advanced_contour_detail::kOnOrOff)) {
        out = k + 2;
        return true;
    }
    return false;
}

bool AdvancedContourImpl::indexBeforeHandles(int k, int &out) const
{
    mvNode node;
    if (contour_.getPrev(k, node, advanced_contour_detail::kOnOrOff)) {
        out = k - 1;
        return true;
    }
    if (contour_.getPrev(k - 1, node, advanced_contour_detail::kOnOrOff)) {
        out = k - 2;
        return true;
    }
    return false;
}

bool AdvancedContourImpl::paramAfter(double x, double step, double &out) const
{
    out = x + step;
    int k = int(std::trunc(x + step));
    if (contour_.isNull() || !contour_.validateIndex(k))
        return false;
    if (!isHandle(k))
        return true;
    int past = 0;
    if (!indexPastHandles(k, past))
        return false;
    out = past + step;
    return true;
}

bool AdvancedContourImpl::paramBefore(double x, double step, double &out)
{
    double y = x - step;
    if (y < 0)
        y += paramEnd();
    out = y;
    int k = int(std::trunc(y));
    if (contour_.isNull() || !contour_.validateIndex(k))
        return false;
    if (!isHandle(k))
        return true;
    int before = 0;
    if (!indexBeforeHandles(k, before))
        return false;
    // Just before the end of the segment that starts at that on-curve node.
    out = before + 1 - step;
    return true;
}

bool AdvancedContourImpl::pointAfter(double x, double step, QPointF &out)
{
    int k = int(std::trunc(x + step));
    if (contour_.isNull() || !contour_.validateIndex(k))
        return false;
    if (!isHandle(k))
        return pointAt(x + step, out);
    int past = 0;
    return indexPastHandles(k, past) && pointAt(past + step, out);
}

bool AdvancedContourImpl::pointBefore(double x, double step, QPointF &out)
{
    int k = int(std::trunc(x - step));
    if (contour_.isNull() || !contour_.validateIndex(k))
        return false;
    if (!isHandle(k))
        return pointAt(x - step, out);
    int before = 0;
    return indexBeforeHandles(k, before) && pointAt(before + 1 - step, out);
}

double AdvancedContourImpl::tangentAngleAt(double x) { return tangentAngleAt(x, QTransform()); }

double AdvancedContourImpl::tangentAngleAt(double x, const QTransform &view)
{
    using advanced_contour_detail::kTangentStep;
    double before = x, after = x;
    if (!paramBefore(x, kTangentStep, before))
        before = x;
    if (!paramAfter(x, kTangentStep, after))
        after = x;
    QPointF pointBeforeX, pointAfterX;
    if (!pointAt(before, pointBeforeX))
        pointBeforeX = QPointF();
    if (!pointAt(after, pointAfterX))
        pointAfterX = QPointF();
    // Against the direction of travel: from just after x back to just before it.
    return angleTo(view.map(pointBeforeX), view.map(pointAfterX));
}

double AdvancedContourImpl::tangentAngleAt(const mvNode &node, const QTransform &view)
{
    return tangentAngleAt(node.index(), view);
}

double AdvancedContourImpl::normalAngleAt(int index) const
{
    const mvNode node = contour_.isNull() ? mvNode() : contour_.at(index);
    if (node.isNull() || node.impl()->isReleased())
        return 0;
    const QPointF p = node.position();
    double sum = 0;
    int terms = 0;
    QPointF neighbour;
    if (contour_.getPrevPoint(index, neighbour, NodeType::AnyNodeMask)) {
        sum += angleTo(p, neighbour);
        ++terms;
    }
    if (contour_.getNextPoint(index, neighbour, NodeType::AnyNodeMask)) {
        sum += angleTo(p, neighbour);
        ++terms;
    }
    return terms == 0 ? 0 : sum / terms;
}

double AdvancedContourImpl::normalAngleAt(const mvNode &node) const { return normalAngleAt(node.index()); }

QMap<int, double> AdvancedContourImpl::sampleY(int samples)
{
    const int segments = countSegments();
    samplesPerSegment_ = samples;
    sampleKey_ = 0;
    ySamples_.clear();
    QMap<int, double> result;
    if (samples <= 0)
        return result;
    forEachContourSegment(contour_, [this](const CurveEx &segment) {
        const ContourSegment scratch(segment);
        // Each later segment skips its first sample: it repeats the previous segment's last.
        for (int i = sampleKey_ != 0 ? 1 : 0; i <= samplesPerSegment_; ++i)
            ySamples_[sampleKey_ + i] = scratch.pointAt(double(i) / samplesPerSegment_).y();
        sampleKey_ += samplesPerSegment_;
    });
    for (int j = 0; j <= samples; ++j)
        result[j] = ySamples_.value(j * segments, 0.0);
    return result;
}
