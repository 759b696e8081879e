#include "model/segments/ContourSegmentWalk.h"

#include "model/contours/Contour.h"

namespace segment_walk_detail {

class SegmentCutter {
public:
    SegmentCutter(SegmentCallback callback, void *context) : callback_(callback), context_(context) {}

    // False once the walk has to stop.
    bool visit(const QPointF &position, int type, int index)
    {
        if (count_ == 4)
            return false;
        buffer_[count_++] = position;
        if (type & NodeType::On) {
            if (count_ >= 2)
                finishSegment(index, position, false);
            else
                end_ = index;
            previousOff_ = false;
        } else if (type & NodeType::Curve) {
            previousOff_ = false;
        } else {
            if (previousOff_) {
                // The implied on-curve point between two off-curve nodes.
                if (count_ == 2)
                    buffer_[0] = (buffer_[0] + buffer_[1]) / 2;
                else if (count_ == 3)
                    buffer_[2] = (buffer_[1] + buffer_[2]) / 2;
            }
            previousOff_ = true;
            if (count_ >= 3)
                finishSegment(index, position, true);
        }
        return true;
    }

    void startAt(const QPointF &position, bool off)
    {
        buffer_[0] = position;
        count_ = 1;
        previousOff_ = off;
    }

private:
    void finishSegment(int index, const QPointF &position, bool endsAtOff)
    {
        CurveEx segment(buffer_, count_);
        segment.leftIdx = end_;
        segment.rightIdx = index;
        segment.paramT = paramT_++;
        callback_(segment, context_);
        buffer_[0] = segment.p1();
        count_ = 1;
        if (endsAtOff)
            buffer_[count_++] = position;
        end_ = index;
    }

    SegmentCallback callback_;
    void *context_;
    QPointF buffer_[4];
    int count_ = 0;
    int end_ = 0;
    int paramT_ = 0;
    bool previousOff_ = false;
};

} // namespace segment_walk_detail

void walkContourSegments(const mvContour &contour, SegmentCallback callback, void *context)
{
    if (contour.isNull())
        return;
    const mvNodeList &nodes = contour.nodes();
    const int count = nodes.size();
    if (count < 2)
        return;
    const bool closed = contour.closed();
    segment_walk_detail::SegmentCutter cutter(callback, context);
    const mvNode first = nodes.first();
    if (first.nodeType() & NodeType::Off) {
        const mvNode last = nodes.last();
        if (!closed || (last.nodeType() & NodeType::Curve))
            return;
        cutter.startAt(last.position(), (last.nodeType() & NodeType::Off) != 0);
    }
    const int end = closed ? count : count - 1;
    for (int i = 0; i <= end; ++i) {
        const mvNode node = nodes.at(i % count);
        if (!cutter.visit(node.position(), node.nodeType(), i))
            return;
    }
}

double contourExToT(const mvContour &contour, double ex)
{
    if (contour.isNull())
        return 0;
    const int count = contour.nodesCount();
    if (contour.closed() && ex > count)
        ex -= count;
    double t = 0;
    forEachContourSegment(contour, [&](const CurveEx &segment) {
        if (ex < segment.leftIdx)
            return;
        if (ex < segment.rightIdx)
            t += ex - segment.leftIdx;
        else if (ex > segment.leftIdx)
            t += 1;
    });
    return t;
}
