#include "brelmark/outlines/tracer/TraceEngine.h"
#include "brelmark/outlines/tracer/TraceGeometry.h"

#include <cmath>
#include <limits>
#include <memory>

namespace tracer {

namespace {

constexpr double kSnapReach = 1.05;        // times the tolerance: edges this close to an axis snap to it
constexpr double kSnapMinLength = 3;       // times the tolerance: shorter edges do not snap
constexpr double kInflectionHandle = 0.33; // handle length of an inflection edge, as part of its chord

bool endsStraight(const Record *v) { return v->type == rtCorner || v->type == rtTooCurved; }

// A direction at a vertex, made axis-parallel when the vertex is an extreme.
bm::Point alignToExtreme(bm::Point v, std::int32_t type)
{
    if (type == rtMaxY || type == rtMinY)
        v.y = 0;
    else if (type == rtMaxX || type == rtMinX)
        v.x = 0;
    return v;
}

// Handles of one third of the chord on the chord, for directions that give no control point.
void straightTangents(Edge *edge)
{
    edge->startTangent = edge->chord() / 3;
    edge->endTangent = -edge->chord() / 3;
}

// How far the edge's curve strays from its chord.
double edgeBulge(const Edge *edge)
{
    const bm::Point n = edge->chord().direction();
    const double e0 = bm::cross(edge->startTangent, n);
    const double e1 = bm::cross(n, edge->endTangent);
    if (e1 == 0)
        return e0 == 0 ? 0 : std::numeric_limits<double>::infinity();
    const double phi = e0 / (-2 * e1);
    return std::fabs(phi * phi * e1 * (2 - phi) + ((1 - phi) * phi + 1) * phi * e0);
}

} // namespace

void Tracer::buildEdges()
{
    for (Record *v = vertices_.first(); v; v = v->next()) {
        Edge *edge = edges_.append(std::make_unique<Edge>(v, v->nextWrap()));
        if (!endsStraight(edge->start) || !endsStraight(edge->end))
            continue;
        edge->kind = ekStraight;
        if (mode_ != 0 && edge->length >= kSnapMinLength * tolerance_ && edge->start->inside != edge->end->inside)
            snapEdge(edge);
    }
    for (Record *v = vertices_.first(); v; v = v->next())
        if (v->type == rtTooCurved && v->previousWrap()->type == rtSmooth && v->nextWrap()->type == rtSmooth)
            v->type = rtCorner;
    for (Edge *edge = edges_.first(); edge; edge = edge->next())
        settleEdge(edge);
    sharpenCorners();
    recomputeTangents();
}

// A nearly axis-parallel straight edge between an ink and a background point moves onto the
// line halfway between them.
void Tracer::snapEdge(Edge *edge)
{
    Record *s = edge->start;
    Record *e = edge->end;
    const double meanX = (s->x + e->x) / 2;
    const double meanY = (s->y + e->y) / 2;
    if (std::fabs(e->x - s->x) < kSnapReach * tolerance_ && meanX != s->x && meanX != e->x)
        s->x = e->x = meanX;
    else if (std::fabs(e->y - s->y) < kSnapReach * tolerance_ && meanY != s->y && meanY != e->y)
        s->y = e->y = meanY;
    else
        return;
    edge->updateLength();
    edge->previousWrap()->updateLength();
    edge->nextWrap()->updateLength();
}

void Tracer::settleEdge(Edge *edge)
{
    if (edge->isStraight()) {
        if (edge->previousWrap()->isStraight())
            edge->start->type = rtCorner;
        return;
    }
    int kind = classifyPair(edge->start, edge->end);
    while (kind == pcDropSuccessor && vertexCount_ > 3) {
        Edge *next = edge->nextWrap();
        Record *dropped = edge->end;
        edge->end = next->end;
        edges_.remove(next);
        vertices_.remove(dropped);
        --vertexCount_;
        edge->updateLength();
        kind = classifyPair(edge->start, edge->end);
    }
    edge->kind = kind;
    computeTangents(edge);
    if (kind == pcInflection) {
        for (Record *v : {edge->start, edge->end})
            if (v->type == rtTooCurved)
                v->type = rtCorner;
    } else if (edge->start->type == rtTooCurved || edge->end->type == rtTooCurved) {
        checkBulge(edge);
    }
}

void Tracer::checkBulge(Edge *edge)
{
    if (edgeBulge(edge) <= tolerance_)
        return;
    Record *end = edge->start->type == rtTooCurved ? edge->start : edge->end;
    end->type = rtCorner;
}

// A short edge between two straight edges gives way to the corner where their lines meet,
// when that corner lies beyond both and within the tolerance of the short edge's line.
void Tracer::sharpenCorners()
{
    for (Edge *edge = edges_.first(); edge && vertexCount_ > 3;) {
        Edge *following = edge->next();
        Edge *before = edge->previousWrap();
        Edge *after = edge->nextWrap();
        if (!before->isStraight() || !after->isStraight() || before == after) {
            edge = following;
            continue;
        }
        const bm::Point a = edge->start->point() - before->start->point();
        const bm::Point b = edge->end->point() - after->end->point();
        const bm::Point c = after->end->point() - before->start->point();
        const double det = bm::cross(a, b);
        if (std::fabs(det) > kTraceEpsilon) {
            const double t = bm::cross(c, b) / det;
            const double u = bm::cross(c, a) / det;
            const bm::Point corner = before->start->point() + a * t;
            const double offLine = distanceToLine(corner, edge->start->point(), edge->end->point());
            if (t > 1 && u > 1 && offLine <= tolerance_) {
                edge->start->setPoint(corner);
                after->start = edge->start;
                vertices_.remove(edge->end);
                edges_.remove(edge);
                --vertexCount_;
                before->updateLength();
                after->updateLength();
            }
        }
        edge = following;
    }
}

void Tracer::recomputeTangents()
{
    for (Edge *edge = edges_.first(); edge; edge = edge->next())
        if (!edge->isStraight())
            computeTangents(edge);
}

// The directions at both ends come from the neighbouring vertices; the controls lie where
// those directions meet, or equidistant from both ends on the direction of a smooth end
// when the other end is a corner.
void Tracer::computeTangents(Edge *edge) const
{
    const Record *s = edge->start;
    const Record *e = edge->end;
    const bool startCorner = s->type == rtCorner;
    const bool endCorner = e->type == rtCorner;
    if (edge->isStraight() || (startCorner && endCorner))
        return;
    const bm::Point p = s->previousWrap()->point();
    const bm::Point n = e->nextWrap()->point();
    const bm::Point r = alignToExtreme(s->type == rtTooCurved ? s->point() - p : e->point() - p, s->type);
    const bm::Point q = alignToExtreme(e->type == rtTooCurved ? e->point() - n : s->point() - n, e->type);
    const bm::Point k = edge->chord();
    const double chordSquared = bm::squaredLength(k);
    if (edge->kind == pcInflection && !startCorner && !endCorner) {
        edge->startTangent = withLength(r, kInflectionHandle * k.len());
        edge->endTangent = withLength(q, kInflectionHandle * k.len());
    } else if (startCorner) {
        edge->endTangent = q * (chordSquared / std::fabs(2 * bm::dot(k, q)));
        edge->startTangent = edge->endTangent + k;
    } else if (endCorner) {
        edge->startTangent = r * (chordSquared / std::fabs(2 * bm::dot(k, r)));
        edge->endTangent = edge->startTangent - k;
    } else {
        const double lambda = bm::cross(k, q) / bm::cross(r, q);
        edge->startTangent = r * lambda;
        edge->endTangent = r * lambda - k;
    }
    if (!isFinitePoint(edge->startTangent) || !isFinitePoint(edge->endTangent))
        straightTangents(edge);
}

} // namespace tracer
