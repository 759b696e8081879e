#include "brelmark/geometry/blending/BlendSampling.h"

#include "brelmark/geometry/contours/Contour.h"

#include <cmath>
#include <iterator>

namespace bm {

namespace {

// Pending off-curve runs while a contour is read into cubic segments.
struct BlendSegmentReader {
    explicit BlendSegmentReader(BlendSegments &segments) : out(segments) {}

    BlendSegments &out;
    bool quadratic = false;
    Point start; // S of the quadratic run
    Point control; // Q of the quadratic run
    bool cubic = false;
    Point c0, c1, c2;

    void emitQuadratic(const Point &end)
    {
        out.push_back({start, (start + 2 * control) / 3, (end + 2 * control) / 3, end});
    }

    void node(const Node &previous, const Node &current)
    {
        const Point &p = current.point;
        if (current.kind == bmCURVE) {
            if (!cubic) {
                cubic = true;
                c0 = previous.point;
                c1 = p;
                c2 = p; // a run with a single control keeps both handles on it
            } else {
                c2 = p;
            }
        } else if (current.kind == bmOFFCURVE) {
            if (quadratic) {
                const Point implied = (control + p) / 2;
                emitQuadratic(implied);
                start = implied;
                control = p;
            } else {
                quadratic = true;
                start = previous.point;
                control = p;
            }
        } else if (current.kind == bmLINE) {
            finishAt(p, previous.point);
        }
    }

    void finishAt(const Point &p, const Point &from)
    {
        if (quadratic)
            emitQuadratic(p);
        else if (cubic)
            out.push_back({c0, c1, c2, p});
        else
            out.push_back(Curve(from, p));
        quadratic = false;
        cubic = false;
    }
};

Point blendSamplePointAt(const Curve &segment, double t)
{
    const Curve scaled(segment.q0 * 1000, segment.q1 * 1000, segment.q2 * 1000, segment.q3 * 1000);
    return scaled.pointAt(t) * 0.001;
}

Point blendUnit(const Point &v)
{
    return v.direction();
}

// Signed squared turn between the outgoing u and the incoming v.
double blendSignedTurn(const Point &u, const Point &v)
{
    const double turn = squaredLength(u - v);
    return cross(u, v) >= 0 ? turn : -turn;
}

// The neighbour one step away, or two when the next sample nearly coincides.
int blendNeighbour(const BlendSamples &s, int index, int direction)
{
    const int count = static_cast<int>(s.size());
    const int near = wrapSampleIndex(index + direction, count);
    if ((s[index].point() - s[near].point()).len() < 3.0)
        return wrapSampleIndex(index + 2 * direction, count);
    return near;
}

} // namespace

bool contourSegments(const Contour &contour, BlendSegments &segments)
{
    if (contour.nodes.empty())
        return false;
    segments.clear();
    BlendSegmentReader reader(segments);
    for (auto it = std::next(contour.nodes.begin()); it != contour.nodes.end(); ++it)
        reader.node(*std::prev(it), *it);
    const Point first = contour.nodes.front().point;
    const Point last = contour.nodes.back().point;
    if (reader.quadratic || reader.cubic || !fuzzyEqualPoint(first, last))
        reader.finishAt(first, last);
    return true;
}

void sampleSegments(const BlendSegments &segments, BlendSamples &samples, std::vector<int> &nodeSamples, int step)
{
    samples.clear();
    nodeSamples.clear();
    const int n = static_cast<int>(segments.size());
    const long long d = static_cast<long long>(step < 1 ? 1 : step) * 1000;
    nodeSamples.push_back(0);
    samples.push_back({segments[0].q0.x, segments[0].q0.y, 1.0, n - 1});
    for (int j = 0; j < n; ++j) {
        const Curve &segment = segments[j];
        const long long length = std::llround(segment.length(10) * 1000);
        long long c = (length + d - 1) / d;
        if (c < 2)
            c = 2;
        for (long long k = 1; k < c; ++k) {
            const double t = static_cast<double>(k) / static_cast<double>(c);
            const Point p = blendSamplePointAt(segment, t);
            samples.push_back({p.x, p.y, t, j});
        }
        if (j < n - 1) {
            nodeSamples.push_back(static_cast<int>(samples.size()));
            samples.push_back({segment.q3.x, segment.q3.y, 1.0, j});
        }
    }
}

int wrapSampleIndex(int index, int count)
{
    if (count <= 0)
        return 0;
    while (index < 0)
        index += count;
    return index % count;
}

double samplePairCost(const BlendSamples &a, int ia, const BlendSamples &b, int ib, double positionTerm)
{
    const int na = static_cast<int>(a.size());
    const int nb = static_cast<int>(b.size());
    const Point p = a[ia].point();
    const Point q = b[ib].point();

    const Point dA = blendUnit(a[wrapSampleIndex(ia + 1, na)].point() - a[wrapSampleIndex(ia - 1, na)].point());
    const Point dB = blendUnit(b[wrapSampleIndex(ib + 1, nb)].point() - b[wrapSampleIndex(ib - 1, nb)].point());
    const double c1 = 0.2 * squaredLength(dA - dB);

    const Point aNext = a[blendNeighbour(a, ia, 1)].point();
    const Point aPrev = a[blendNeighbour(a, ia, -1)].point();
    const Point bNext = b[blendNeighbour(b, ib, 1)].point();
    const Point bPrev = b[blendNeighbour(b, ib, -1)].point();
    const double kA = blendSignedTurn(blendUnit(aNext - p), blendUnit(p - aPrev));
    const double kB = blendSignedTurn(blendUnit(bNext - q), blendUnit(q - bPrev));
    const Point m = (p + q) / 2;
    const double kM = blendSignedTurn(blendUnit((aNext + bNext) / 2 - m), blendUnit(m - (aPrev + bPrev) / 2));
    const double c2 = std::fabs(kA - kM) + std::fabs(kB - kM);

    const bool nodeA = a[ia].isNode();
    const bool nodeB = b[ib].isNode();
    double c3 = 0;
    if (c2 > 0.26)
        c3 = nodeA == nodeB ? 4.0 : 6.0;

    const double total = c1 + c2 + c3 + positionTerm;
    return nodeA && nodeB ? total / 2 : total;
}

} // namespace bm
