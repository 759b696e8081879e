#include "brelmark/outlines/tracer/TraceEngine.h"
#include "brelmark/outlines/tracer/TraceGeometry.h"

#include <cmath>
#include <memory>

namespace tracer {

namespace {

constexpr double kAxisSlack = 0.01; // an edge this close to vertical counts as vertical
constexpr double kEdgeCubicHandle = 0.3;

bool isAxisAligned(const Edge *edge) { return edge->start->x == edge->end->x || edge->start->y == edge->end->y; }

std::int32_t extremeType(const Record *v)
{
    const Record *u = v->previousWrap();
    const Record *w = v->nextWrap();
    if (v->x > u->x && v->x > w->x)
        return rtMaxX;
    if (v->x < u->x && v->x < w->x)
        return rtMinX;
    if (v->y > u->y && v->y > w->y)
        return rtMaxY;
    if (v->y < u->y && v->y < w->y)
        return rtMinY;
    return rtSmooth;
}

// Unsigned angle between two vectors, 0 when either is zero.
double angleBetween(const bm::Point &a, const bm::Point &b)
{
    return std::atan2(std::fabs(bm::cross(a, b)), bm::dot(a, b));
}

// Drops the component of a tangent across an axis-parallel chord.
void alignAlongAxis(bm::Point &tangent, bool vertical)
{
    if (vertical)
        tangent.x = 0;
    else
        tangent.y = 0;
}

void zeroAcrossExtreme(bm::Point &tangent, std::int32_t kind)
{
    if (kind == rtMaxY || kind == rtMinY)
        tangent.y = 0;
    else
        tangent.x = 0;
}

} // namespace

void Tracer::addExtremes()
{
    for (Record *v = vertices_.first(); v; v = v->next())
        if (v->type != rtCorner)
            v->type = extremeType(v);
    recomputeTangents();
    for (Edge *edge = edges_.first(); edge;) {
        Edge *after = edge->nextWrap();
        if (after != edge && isAxisAligned(edge) && isAxisAligned(after))
            correctAxisPair(edge, after);
        if (isExtremeType(edge->kind)) {
            splitAtExtreme(edge);
            edge = edge->next();
        }
        edge = edge->next();
    }
}

// Where two axis-parallel edges meet, their shared vertex moves out by the bulge of the
// curves on them, which then arrive along their own axes.
void Tracer::correctAxisPair(Edge *first, Edge *second)
{
    if (first->length == 0 || second->length == 0)
        return;
    Record *s = first->start;
    Record *v = first->end;
    Record *e = second->end;
    const bool firstVertical = std::fabs(v->x - s->x) < kAxisSlack;
    const bool secondVertical = std::fabs(v->x - e->x) < kAxisSlack;
    bm::Point shift;
    if (s->type != rtCorner && !first->isStraight()) {
        const double theta = angleBetween(first->startTangent, first->chord());
        shift += (v->point() - e->point()) * (std::tan(theta / 2) * first->length / second->length);
        alignAlongAxis(first->endTangent, firstVertical);
    }
    if (e->type != rtCorner && !second->isStraight()) {
        const double theta = angleBetween(second->endTangent, -second->chord());
        shift += (v->point() - s->point()) * (std::tan(theta / 2) * second->length / first->length);
        alignAlongAxis(second->startTangent, secondVertical);
    }
    if (isFinitePoint(shift))
        v->setPoint(v->point() + shift);
    for (Edge *edge : {first, second}) {
        edge->updateLength();
        if (!edge->isStraight())
            edge->kind = ekUndecided;
    }
}

// A flat extreme edge gets a vertex of its kind at the middle of its curve.
void Tracer::splitAtExtreme(Edge *edge)
{
    const std::int32_t kind = edge->kind;
    const bm::Point s = edge->start->point();
    const bm::Point e = edge->end->point();
    const bm::Point c1 = s + edge->startTangent * kEdgeCubicHandle;
    const bm::Point c2 = e + edge->endTangent * kEdgeCubicHandle;
    const bm::Point middle = (s + c1 * 3 + c2 * 3 + e) / 8;
    auto record = std::make_unique<Record>(middle.x, middle.y, kind, edge->start->inside);
    Record *vertex = vertices_.insertAfter(edge->start, std::move(record));
    ++vertexCount_;
    Edge *second = edges_.insertAfter(edge, std::make_unique<Edge>(vertex, edge->end));
    edge->end = vertex;
    edge->updateLength();
    edge->kind = ekUndecided;
    computeTangents(edge);
    computeTangents(second);
    zeroAcrossExtreme(edge->endTangent, kind);
    zeroAcrossExtreme(second->startTangent, kind);
}

} // namespace tracer
