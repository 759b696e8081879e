#include "model/contours/SegmentOverlap.h"

#include "model/contours/CurveEx.h"
#include "model/segments/ContourSegment.h"
#include "model/segments/LineCrossings.h"

#include <QLineF>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace segment_overlap_detail {

bool usableCount(const CurveEx &segment) { return segment.countPoints >= 2 && segment.countPoints <= 4; }

double distance(const QPointF &p, const QPointF &q) { return QLineF(p, q).length(); }

// Where the point of x at t lies on y: the nearest of y's crossings with the probe across x
// there and of y's own end points, closer than the tolerance. The ends count on their own
// because a probe misses an end it meets square-on or just past a root's rounding.
bool liesOn(double tolerance, const CurveEx &x, double t, const CurveEx &y, double &param)
{
    if (!usableCount(x) || !usableCount(y))
        return false;
    const ContourSegment evaluator(x);
    const QPointF p = evaluator.pointAt(t);
    double best = tolerance;
    bool found = false;
    for (const double end : {0.0, 1.0}) {
        const double d = distance(p, end == 0 ? y.p0() : y.p1());
        if (d < best) {
            best = d;
            param = end;
            found = true;
        }
    }
    // The probe reaches exactly the tolerance on each side: the derivative's own length
    // would shrink it to nothing at a retracted handle.
    QPointF normal = evaluator.normalAt(t);
    const double length = std::hypot(normal.x(), normal.y());
    double crossing = 0;
    if (length == 0 || !probeCrossing(tolerance, y, QLineF(p - normal * (tolerance / length),
                                                           p + normal * (tolerance / length)), crossing))
        return found;
    if (!found || distance(p, y.pointAt(crossing)) < best) {
        param = crossing;
        found = true;
    }
    return found;
}

struct KeyPoints {
    QList<double> &onA;
    QList<double> &onB;

    void add(std::initializer_list<std::pair<double, double>> keys)
    {
        for (const auto &key : keys) {
            onA.append(key.first);
            onB.append(key.second);
        }
    }
};

// From a shared end the other two ends leave the same way and the nearer lies within the
// tolerance of the farther one's line: the lines run along each other.
bool linesRunTogether(const QPointF &shared, const QPointF &endA, const QPointF &endB, double tolerance)
{
    const QPointF u = endA - shared, v = endB - shared;
    if (QPointF::dotProduct(u, v) <= 0)
        return false;
    const double longer = std::max(std::hypot(u.x(), u.y()), std::hypot(v.x(), v.y()));
    return std::fabs(u.x() * v.y() - u.y() * v.x()) / longer < tolerance;
}

// Two lines meeting at an end are settled by that end alone, unless they run along each
// other from it, which the probes have to measure.
bool classifyLinesByEnds(double tolerance, const CurveEx &a, const CurveEx &b, KeyPoints &keys, OverlapKind &kind)
{
    const QPointF &a0 = a.points[0], &a1 = a.points[1], &b0 = b.points[0], &b1 = b.points[1];
    if ((a0 == b0 && a1 == b1) || (a0 == b1 && a1 == b0)) {
        kind = OverlapCoincident;
        return true;
    }
    struct SharedEnd {
        bool shared;
        double onA, onB;
        const QPointF &point, &otherA, &otherB;
        OverlapKind kind;
    };
    const SharedEnd ends[] = {{a0 == b0, 0, 0, a0, a1, b1, OverlapEndOfAOnB},
                              {a0 == b1, 0, 1, a0, a1, b0, OverlapEndOfAOnB},
                              {a1 == b0, 1, 0, a1, a0, b1, OverlapEndOfBOnA},
                              {a1 == b1, 1, 1, a1, a0, b0, OverlapEndOfBOnA}};
    for (const SharedEnd &end : ends) {
        if (!end.shared)
            continue;
        if (linesRunTogether(end.point, end.otherA, end.otherB, tolerance))
            return false;
        keys.add({{end.onA, end.onB}});
        kind = end.kind;
        return true;
    }
    return false;
}

class Classifier {
public:
    Classifier(double tolerance, const CurveEx &a, const CurveEx &b, KeyPoints &keys)
        : tolerance_(tolerance), a_(a), b_(b), keys_(keys)
    {
        a0_ = liesOn(tolerance, a, 0, b, sA0_);
        a1_ = liesOn(tolerance, a, 1, b, sA1_);
        b0_ = liesOn(tolerance, b, 0, a, tB0_);
        b1_ = liesOn(tolerance, b, 1, a, tB1_);
    }

    OverlapKind classify()
    {
        if (a0_ && a1_ && b0_ && b1_)
            return mutualEnds();
        const int endsOfA = int(a0_) + int(a1_), endsOfB = int(b0_) + int(b1_);
        if (endsOfA == 1 && endsOfB == 0) {
            keys_.add({a0_ ? std::make_pair(0.0, sA0_) : std::make_pair(1.0, sA1_)});
            return OverlapEndOfAOnB;
        }
        if (endsOfA == 0 && endsOfB == 1) {
            keys_.add({b0_ ? std::make_pair(tB0_, 0.0) : std::make_pair(tB1_, 1.0)});
            return OverlapEndOfBOnA;
        }
        OverlapKind kind = OverlapNone;
        if (sharedEnd(kind))
            return kind;
        return a0_ && a1_ ? aInsideB() : endsOfBOnA();
    }

private:
    // Every end lies on the other segment: the same stretch, or two arcs between the same ends.
    OverlapKind mutualEnds() const
    {
        double param = 0;
        return liesOn(tolerance_, a_, 0.9, b_, param) && liesOn(tolerance_, b_, 0.1, a_, param) ? OverlapCoincident
                                                                                                : OverlapNone;
    }

    OverlapKind aAlongB(double lo, double hi) const
    {
        double param = 0;
        return liesOn(tolerance_, a_, 0.5, b_, param) && param > lo && param < hi ? OverlapAAlongB
                                                                                    : OverlapEndOfAOnB;
    }

    OverlapKind bAlongA(double lo, double hi) const
    {
        double param = 0;
        return liesOn(tolerance_, b_, 0.5, a_, param) && param > lo && param < hi ? OverlapBAlongA
                                                                                    : OverlapEndOfBOnA;
    }

    bool sharedEnd(OverlapKind &kind)
    {
        if (a0_ && b0_ && isNearZero(sA0_) && isNearZero(tB0_))
            kind = startsShared();
        else if (a1_ && b0_ && isNearZero(sA1_) && isNearOne(tB0_))
            kind = endOfAAtStartOfB();
        else if (a0_ && b1_ && isNearOne(sA0_) && isNearZero(tB1_))
            kind = startOfAAtEndOfB();
        else if (a1_ && b1_ && isNearOne(sA1_) && isNearOne(tB1_))
            kind = endsShared();
        else
            return false;
        return true;
    }

    OverlapKind startsShared()
    {
        if (a1_) {
            keys_.add({{0, 0}, {1, sA1_}, {-1, 1}});
            return aAlongB(0, sA1_);
        }
        if (b1_) {
            keys_.add({{0, 0}, {tB1_, 1}, {1, -1}});
            return bAlongA(0, tB1_);
        }
        keys_.add({{0, 0}});
        return OverlapTouching;
    }

    OverlapKind endOfAAtStartOfB()
    {
        if (a0_) {
            keys_.add({{1, 0}, {0, sA0_}, {-1, 1}});
            return aAlongB(0, sA0_);
        }
        if (b1_) {
            keys_.add({{0, -1}, {tB1_, 1}, {1, 0}});
            return bAlongA(tB1_, 1);
        }
        keys_.add({{1, 0}});
        return OverlapTouching;
    }

    OverlapKind startOfAAtEndOfB()
    {
        if (a1_) {
            keys_.add({{-1, 0}, {1, sA1_}, {0, 1}});
            return aAlongB(sA1_, 1);
        }
        if (b0_) {
            keys_.add({{0, 1}, {tB0_, 0}, {1, -1}});
            return bAlongA(0, tB0_);
        }
        keys_.add({{0, 1}});
        return OverlapTouching;
    }

    OverlapKind endsShared()
    {
        if (a0_) {
            keys_.add({{-1, 0}, {0, sA0_}, {1, 1}});
            return aAlongB(sA0_, 1);
        }
        if (b0_) {
            keys_.add({{0, -1}, {tB0_, 0}, {1, 1}});
            return bAlongA(tB0_, 1);
        }
        keys_.add({{1, 1}});
        return OverlapTouching;
    }

    // At most one end of A lies on B, and no end is shared.
    OverlapKind endsOfBOnA()
    {
        if (b0_ && b1_) {
            if (tB0_ < tB1_) {
                keys_.add({{0, -1}, {tB0_, 0}, {tB1_, 1}, {1, -1}});
                return bAlongA(tB0_, tB1_);
            }
            keys_.add({{0, -1}, {tB1_, 1}, {tB0_, 0}, {1, -1}});
            return bAlongA(tB1_, tB0_);
        }
        if (b1_) {
            if (a1_)
                keys_.add({{0, -1}, {tB1_, 1}, {1, sA1_}, {-1, 0}});
            else
                keys_.add({{-1, 0}, {0, sA0_}, {tB1_, 1}, {1, -1}});
            return OverlapPartial;
        }
        if (b0_) {
            if (a1_)
                keys_.add({{0, -1}, {tB0_, 0}, {1, sA1_}, {-1, 1}});
            else
                keys_.add({{-1, 1}, {0, sA0_}, {tB0_, 0}, {1, -1}});
            return OverlapPartial;
        }
        return OverlapNone;
    }

    OverlapKind aInsideB()
    {
        if (sA1_ > sA0_) {
            keys_.add({{-1, 0}, {0, sA0_}, {1, sA1_}, {-1, 1}});
            return aAlongB(sA0_, sA1_);
        }
        keys_.add({{-1, 0}, {1, sA1_}, {0, sA0_}, {-1, 1}});
        return aAlongB(sA1_, sA0_);
    }

    double tolerance_;
    const CurveEx &a_;
    const CurveEx &b_;
    KeyPoints &keys_;
    bool a0_, a1_, b0_, b1_;
    double sA0_ = -1, sA1_ = -1, tB0_ = -1, tB1_ = -1;
};

} // namespace segment_overlap_detail

bool probeCrossing(double tolerance, const CurveEx &segment, const QLineF &probe, double &param)
{
    if (!segment_overlap_detail::usableCount(segment))
        return false;
    // Built afresh: the crossing search prunes by the box, which a caller may have left stale.
    const CurveEx fresh(segment.points, segment.countPoints);
    LineHits hits;
    crossSegmentWithLine(fresh, probe.p1(), probe.p2(), hits);
    const QPointF middle = probe.pointAt(0.5);
    double best = tolerance;
    bool found = false;
    for (int i = 0; i < hits.count; ++i) {
        const double d = segment_overlap_detail::distance(probe.pointAt(hits.lineParams[i]), middle);
        if (d < best) {
            best = d;
            param = hits.curveParams[i];
            found = true;
        }
    }
    return found;
}

OverlapKind classifyOverlap(double tolerance, const CurveEx &a, const CurveEx &b, QList<double> &paramsA,
                            QList<double> &paramsB)
{
    segment_overlap_detail::KeyPoints keys{paramsA, paramsB};
    OverlapKind kind = OverlapNone;
    if (a.isLine() && b.isLine() && segment_overlap_detail::classifyLinesByEnds(tolerance, a, b, keys, kind))
        return kind;
    // Two empty segments are the same too.
    if (ContourSegment(a).sameCurve(b))
        return OverlapCoincident;
    return segment_overlap_detail::Classifier(tolerance, a, b, keys).classify();
}

OverlapKind overlapKind(double tolerance, const CurveEx &a, const CurveEx &b)
{
    QList<double> paramsA, paramsB;
    return classifyOverlap(tolerance, a, b, paramsA, paramsB);
}

OverlapKind overlapPoints(double tolerance, const CurveEx &a, const CurveEx &b, QList<QPointF> &points,
                          QList<double> &paramsA, QList<double> &paramsB)
{
    const int first = paramsA.size();
    const OverlapKind kind = classifyOverlap(tolerance, a, b, paramsA, paramsB);
    if (kind == OverlapNone)
        return kind;
    for (int i = first; i < paramsA.size(); ++i)
        points.append(paramsA[i] >= 0 ? a.pointAt(paramsA[i]) : b.pointAt(paramsB[i]));
    return kind;
}

bool CurveEx::nearlyEqual(const CurveEx &other) const
{
    if (countPoints != other.countPoints)
        return false;
    const OverlapKind kind = overlapKind(0.1, *this, other);
    return kind == OverlapCoincident || kind == OverlapAAlongB || kind == OverlapBAlongA;
}
