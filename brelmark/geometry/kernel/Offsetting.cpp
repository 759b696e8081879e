#include "brelmark/geometry/kernel/KernelBuffer.h"
#include "brelmark/geometry/kernel/KernelContours.h"
#include "brelmark/geometry/kernel/KernelPoints.h"
#include "brelmark/geometry/kernel/KernelState.h"
#include "brelmark/geometry/kernel/OffsetInternal.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// One offset piece and what joins it to the next one.
struct OffsetPiece {
    bm_segment s;
    bm_point vertex; // the source point between this piece and the next
    bm_offsetJoin join;
    bool hasJoin;
    bool miter;
    bool dropped;
};

// Half the node's width with the sign of the offset; a width of 0 takes the operation's distance.
double offsetNodeDistance(const bm_node *node, double x)
{
    return node->width != 0 ? std::copysign(node->width / 2, x) : x;
}

bool makeOffsetPieces(bm_contour *contour, double x, bool closed, bool splitCurves, bmk::Buffer<OffsetPiece> &pieces)
{
    double start = offsetNodeDistance(closed ? contour->last : contour->first, x);
    const double shortestSplit = std::max(std::fabs(x) / 2, bm_kernelEpsilon);
    bm_node *previous = contour->first;
    for (bm_node *n = previous->next; n; previous = n, n = n->next) {
        OffsetPiece piece{};
        for (;;) {
            const bm_segment s = bmk::nodeSegment(previous, n);
            const bool wantsSplit = bm_segment_offset(s, start, offsetNodeDistance(n, x), &piece.s);
            if (!wantsSplit || !splitCurves || bm_hypot(s.p3.x - s.p0.x, s.p3.y - s.p0.y) <= shortestSplit)
                break;
            const std::int32_t before = contour->nodeCount;
            bm_contour_splitSegment(contour, s, n, 0.5);
            if (contour->nodeCount == before || bmk::hasError())
                break;
        }
        if (bmk::hasError())
            return false;
        // Straight pieces in the form whose both ends may slide along the line.
        bm_segment_normalizeLine(&piece.s);
        piece.vertex = n->p;
        start = offsetNodeDistance(n, x);
        if (!pieces.push(piece))
            return false;
    }
    return true;
}

// Joins each piece to the next (the last to the first on a closed contour); answers the first
// piece that is still drawn.
std::size_t joinOffsetPieces(bmk::Buffer<OffsetPiece> &pieces, bool closed, double x, int join, double miterLimit,
                             bool trimCrossings, int orientation, bool splitCurves)
{
    const double tolerance = std::max(5 * bm_kernelEpsilon, std::fabs(x) / 10);
    const std::size_t n = pieces.size();
    std::size_t first = 0;
    const std::size_t joins = closed ? n : n - 1;
    for (std::size_t i = 0; i < joins; ++i) {
        const std::size_t next = i + 1 < n ? i + 1 : first;
        if (next == i)
            break;
        OffsetPiece &a = pieces[i];
        bool merged = false;
        bool miter = splitCurves;
        a.hasJoin = bm_offset_join(&a.s, &pieces[next].s, &a.join, x, join, miterLimit, trimCrossings, orientation,
                                   tolerance, &merged, &miter, a.vertex);
        a.miter = miter;
        a.dropped = merged;
        if (merged && i == first)
            first = next;
    }
    return first;
}

void emitOffsetJoin(bm_path *out, const OffsetPiece &piece, bm_point nextStart)
{
    if (!piece.hasJoin)
        return;
    if (!piece.miter) {
        bm_path_curveTo(out, piece.join.s.c1, piece.join.s.c2, piece.join.s.p3);
        return;
    }
    const bm_point corner = piece.join.miter;
    if (!bmk::equal4(piece.s.p3, corner))
        bm_path_lineTo(out, corner);
    if (!bmk::equal4(corner, nextStart))
        bm_path_lineTo(out, nextStart);
}

void emitOffsetPiece(bm_path *out, const OffsetPiece &piece) { bm_path_curveTo(out, piece.s.c1, piece.s.c2, piece.s.p3); }

void emitOpenOffset(bm_path *out, const bmk::Buffer<OffsetPiece> &pieces)
{
    bm_path_moveTo(out, pieces[0].s.p0);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].dropped)
            continue;
        emitOffsetPiece(out, pieces[i]);
        if (i + 1 < pieces.size())
            emitOffsetJoin(out, pieces[i], pieces[i + 1].s.p0);
    }
}

// Starts at the end of the first piece and draws that piece last, so the contour closes where it began.
void emitClosedOffset(bm_path *out, const bmk::Buffer<OffsetPiece> &pieces, std::size_t first)
{
    const std::size_t n = pieces.size();
    const auto nextStart = [&](std::size_t i) { return pieces[i + 1 < n ? i + 1 : first].s.p0; };
    bm_path_moveTo(out, pieces[first].s.p3);
    emitOffsetJoin(out, pieces[first], nextStart(first));
    for (std::size_t i = first + 1; i < n; ++i) {
        if (pieces[i].dropped)
            continue;
        emitOffsetPiece(out, pieces[i]);
        emitOffsetJoin(out, pieces[i], nextStart(i));
    }
    emitOffsetPiece(out, pieces[first]);
}

int offsetCapForJoin(int join) { return join == 1 ? 2 : (join == 2 ? 1 : 0); }

void offsetClosedContour(bm_contour *contour, bm_path *result, double a, int join, double miterLimit, bool splitCurves)
{
    const int orientation = bm_contour_isSimple(contour) ? bm_contour_orientation(contour) : 1;
    const bool shrinks = (orientation == 2 && a < 0) || (orientation == 0 && a > 0);
    const double span = std::fabs(2 * a + 2 * bm_kernelEpsilon);
    const bm_box &box = contour->bounds;
    if (shrinks && (span > box.xMax - box.xMin || span > box.yMax - box.yMin))
        return; // it would vanish
    if (!bm_contour_offset(contour, result, a, join, miterLimit, true, orientation, splitCurves))
        return;
    bm_path_closeContour(result);
    bm_path_cleanOffsetContour(result, orientation, a, contour);
}

} // namespace

bool bm_contour_offset(bm_contour *contour, bm_path *out, double x, int join, double miterLimit, bool trimCrossings,
                       int orientation, bool splitCurves)
{
    if (!contour || contour->nodeCount < 2 || bmk::hasError())
        return false;
    const bool closed = bmk::contourClosed(contour);
    bmk::Buffer<OffsetPiece> pieces;
    if (!makeOffsetPieces(contour, x, closed, splitCurves, pieces) || pieces.empty())
        return false;
    const std::size_t first =
        joinOffsetPieces(pieces, closed, x, join, miterLimit, trimCrossings, orientation, splitCurves);
    if (closed)
        emitClosedOffset(out, pieces, first);
    else
        emitOpenOffset(out, pieces);
    if (bmk::hasError() || !out->contours)
        return false;
    if (out->contours->nodeCount > 1)
        return true;
    bm_path_closeContour(out); // drops the lone start node of an outline that collapsed
    return false;
}

bm_path *bm_path_offset(const bm_path *path, double distance, int join, double miterLimit, bool splitCurves)
{
    if (!bmk::pathUsable(path))
        return nullptr;
    // Splitting curves edits the contours: the work runs on a copy.
    bm::PathPtr source(bm_path_clone(path));
    bm::PathPtr result(source ? bm_path_new() : nullptr);
    if (!result)
        return nullptr;
    const double limit = std::clamp(miterLimit, 4.0, 10.0);
    for (bm_contour *c = source->contours; c && !bmk::hasError() && !bm_checkCancel(); c = c->next) {
        if (c->nodeCount < 2)
            continue;
        if (bmk::contourClosed(c))
            offsetClosedContour(c, result.get(), distance, join, limit, splitCurves);
        else if (distance > 0)
            bm_contour_stroke(c, result.get(), distance / 2, join, limit, true, offsetCapForJoin(join));
    }
    return result.release();
}
