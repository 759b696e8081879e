#include "brelmark/geometry/contours/Contour.h"

#include "brelmark/geometry/curves/Tolerances.h"
#include "brelmark/geometry/pens/Transfer.h"

#include <cmath>

namespace bm {

namespace {

// Walks a node list into transfer calls, holding the pending cubic handles and the sub-path start.
class ContourStreamer {
public:
    ContourStreamer(Transfer &pen, bool open) : pen_(pen), open_(open) {}

    void node(const Node &n, bool first)
    {
        const std::int32_t kind = first ? std::int32_t(bmMOVE) : n.kind;
        switch (kind) {
        case bmMOVE: move(n); break;
        case bmOFFCURVE:
            pen_.offCurve(n.point, 0);
            handles_ = 0;
            break;
        case bmCURVE: handle(n.point); break;
        default: onCurve(n); break;
        }
        if (!n.name.empty())
            pen_.nodeName(n.name);
    }

    // Ends the contour; answers whether a closing curve was sent.
    bool finish()
    {
        bool closedByCurve = false;
        if (handles_ == 2 && !open_) {
            closeByCurve();
            closedByCurve = true;
        }
        if (!open_)
            pen_.closeContour();
        return closedByCurve;
    }

private:
    void move(const Node &n)
    {
        // A new sub-path with both handles pending first finishes the previous one.
        if (handles_ == 2) {
            closeByCurve();
            pen_.closeContour();
        }
        pen_.moveTo(n.point, n.smooth);
        start_ = n.point;
        startSmooth_ = n.smooth;
        handles_ = 0;
    }

    void onCurve(const Node &n)
    {
        if (handles_ == 2)
            pen_.curveTo(h1_, h2_, n.point, n.smooth);
        else
            pen_.lineTo(n.point, n.smooth);
        handles_ = 0;
    }

    void handle(const Point &p)
    {
        if (handles_ == 0) {
            h1_ = p;
            handles_ = 1;
        } else {
            h2_ = p;
            handles_ = 2;
        }
    }

    void closeByCurve()
    {
        pen_.curveTo(h1_, h2_, start_, startSmooth_);
        handles_ = 0;
    }

    Transfer &pen_;
    bool open_;
    int handles_ = 0;
    Point h1_;
    Point h2_;
    Point start_;
    bool startSmooth_ = false;
};

bool nodesWithinCoincident(const Node &a, const Node &b)
{
    return a.kind == b.kind && std::fabs(a.point.x - b.point.x) <= kCoincidentTolerance
           && std::fabs(a.point.y - b.point.y) <= kCoincidentTolerance;
}

// Node-wise sum or difference over the common length, with a's open flag, kinds and names.
Contour combineContourNodes(const Contour &a, const Contour &b, double sign)
{
    Contour result(a.open);
    auto ib = b.nodes.begin();
    for (auto ia = a.nodes.begin(); ia != a.nodes.end() && ib != b.nodes.end(); ++ia, ++ib) {
        Node n(ia->kind, ia->point + ib->point * sign, ia->smooth);
        n.name = ia->name;
        result.nodes.push_back(std::move(n));
    }
    return result;
}

void offsetContourNodes(Contour &a, const Contour &b, double sign)
{
    auto ib = b.nodes.begin();
    for (auto ia = a.nodes.begin(); ia != a.nodes.end() && ib != b.nodes.end(); ++ia, ++ib)
        ia->point += ib->point * sign;
}

} // namespace

void Contour::transferTo(Transfer &pen) const
{
    if (!pen.beginContour(open ? 1 : 0, int(nodes.size())))
        return;
    ContourStreamer streamer(pen, open);
    bool first = true;
    for (const Node &n : nodes) {
        streamer.node(n, first);
        first = false;
    }
    pen.endContour(streamer.finish());
}

NodeIter Contour::onCurveNodeAt(int index)
{
    if (index < 0)
        return nodes.end();
    for (auto it = nodes.begin(); it != nodes.end(); ++it)
        if (it->isOnCurve() && index-- == 0)
            return it;
    return nodes.end();
}

Contour &Contour::transform(const Matrix &m)
{
    if (m.standard())
        return *this;
    for (Node &n : nodes)
        n.point = m.map(n.point);
    return *this;
}

Contour Contour::transformedCopy(const Matrix &m) const
{
    Contour copy(*this);
    copy.transform(m);
    return copy;
}

bool Contour::isEqual(const Contour &other, bool ignoreOpen) const
{
    if (!ignoreOpen && open != other.open)
        return false;
    if (nodes.size() != other.nodes.size())
        return false;
    auto io = other.nodes.begin();
    for (const Node &n : nodes)
        if (!nodesWithinCoincident(n, *io++))
            return false;
    return true;
}

Point Contour::midPoint() const
{
    if (nodes.empty())
        return {};
    Point sum;
    for (const Node &n : nodes)
        sum += n.point;
    return sum / double(nodes.size());
}

bool Contour::containsOffPoint() const
{
    for (const Node &n : nodes)
        if (n.kind == bmOFFCURVE)
            return true;
    return false;
}

bool Contour::containsCurvePoint() const
{
    for (const Node &n : nodes)
        if (n.kind == bmCURVE)
            return true;
    return false;
}

Contour Contour::operator+(const Contour &other) const { return combineContourNodes(*this, other, 1); }

Contour Contour::operator-(const Contour &other) const { return combineContourNodes(*this, other, -1); }

Contour &Contour::operator+=(const Contour &other)
{
    offsetContourNodes(*this, other, 1);
    return *this;
}

Contour &Contour::operator-=(const Contour &other)
{
    offsetContourNodes(*this, other, -1);
    return *this;
}

} // namespace bm
