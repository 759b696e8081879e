#include "brelmark/outlines/tracer/TraceEngine.h"
#include "brelmark/outlines/tracer/TraceGeometry.h"

#include <cmath>

namespace tracer {

namespace {

bool straightensOut(const bm::Point &a, const bm::Point &b, double straightenSin)
{
    const double lengths = a.len() * b.len();
    return bm::dot(a, b) > 0 && lengths > 0 && std::fabs(bm::cross(a, b)) / lengths < straightenSin &&
           sameQuadrant(a, b) && isDiagonal(a) && isDiagonal(b);
}

int extremeOfFlatEdge(const bm::Point &d1, const bm::Point &d2, const bm::Point &d3)
{
    if (std::fabs(d2.y) < kTraceEpsilon) {
        if (d1.y > 0 && d3.y < 0)
            return rtMaxY;
        if (d1.y < 0 && d3.y > 0)
            return rtMinY;
    } else if (std::fabs(d2.x) < kTraceEpsilon) {
        if (d1.x > 0 && d3.x < 0)
            return rtMaxX;
        if (d1.x < 0 && d3.x > 0)
            return rtMinX;
    }
    return pcNone;
}

} // namespace

// How the edge v -> w sits between its neighbours: v or w lies on a straight line (1, 2), the
// outline turns both ways (3), or the edge is a flat extreme (rtMaxY..rtMinX).
int Tracer::classifyPair(const Record *v, const Record *w) const
{
    const Record *u = v->previousWrap();
    const Record *z = w->nextWrap();
    const bm::Point d1 = v->point() - u->point();
    const bm::Point d2 = w->point() - v->point();
    const bm::Point d3 = z->point() - w->point();
    const double g = bm::cross(d1, d2);
    const double l = bm::cross(d2, d3);
    if (std::fabs(g) < kTraceEpsilon && bm::dot(d1, d2) > 0)
        return pcDropVertex;
    if (std::fabs(l) < kTraceEpsilon && bm::dot(d2, d3) > 0)
        return pcDropSuccessor;
    if (straightensOut(d1, d2, straightenSin_))
        return pcDropVertex;
    if (straightensOut(d2, d3, straightenSin_))
        return pcDropSuccessor;
    if (g != 0 && l != 0 && (g > 0) != (l > 0))
        return pcInflection;
    if (v->type <= rtCorner && w->type <= rtCorner)
        return pcNone;
    return extremeOfFlatEdge(d1, d2, d3);
}

// Drops vertices lying on the line of their neighbours, stepping back after each drop so the
// neighbours are looked at again, until a whole pass drops nothing.
void Tracer::removeCollinearVertices()
{
    bool dropped = true;
    while (dropped && vertexCount_ > 2) {
        dropped = false;
        Record *v = vertices_.first();
        while (v && vertexCount_ > 2) {
            Record *w = v->nextWrap();
            const int kind = classifyPair(v, w);
            if (kind == pcDropVertex) {
                Record *back = v->previous();
                back = back ? back->previous() : nullptr;
                vertices_.remove(v);
                v = back ? back : vertices_.first();
            } else if (kind == pcDropSuccessor) {
                Record *back = v->previous();
                vertices_.remove(w);
                v = back ? back : vertices_.first();
            } else {
                v = v->next();
                continue;
            }
            --vertexCount_;
            dropped = true;
        }
    }
}

// Corners turn sharply; smooth vertices whose arc through both neighbours bulges more than
// the tolerance over either edge are too curved for one arc.
void Tracer::classifyVertices()
{
    for (Record *v = vertices_.first(); v; v = v->next()) {
        const bm::Point u = v->previousWrap()->point();
        const bm::Point w = v->nextWrap()->point();
        const bm::Point d1 = v->point() - u;
        const bm::Point d2 = w - v->point();
        const double lengths = d1.len() * d2.len();
        const double c = lengths > 0 ? bm::dot(d1, d2) / lengths : bm::dot(d1, d2);
        v->type = rtSmooth;
        if (cornerCos_ >= c) {
            v->type = rtCorner;
            continue;
        }
        const double turn = std::fabs(bm::cross(d1, d2));
        if (turn <= kTraceEpsilon)
            continue;
        const double radius = (w - u).len() * lengths / (2 * turn);
        const auto sagitta = [radius](const bm::Point &chord) {
            return radius - std::sqrt(std::fmax(0.0, radius * radius - bm::squaredLength(chord) / 4));
        };
        if (tolerance_ < sagitta(d1) || tolerance_ < sagitta(d2))
            v->type = rtTooCurved;
    }
}

} // namespace tracer
