#pragma once

#include "brelmark/geometry/kernel/Kernel.h"

// The working steps of offsetting and stroking, shared by their sources and the kernel tests.

// What the corner between two offset pieces adds to the outline.
struct bm_offsetJoin {
    bm_segment s;   // the join curve (round) or line (bevel), from the end of A to the start of B
    bm_point miter; // the corner point when a miter runs by straight lines
};

// Offsets one contour into out (left of travel for x > 0); true when a contour was started.
// orientation is that of the source (0, 1 or 2); splitCurves lets it split source segments.
bool bm_contour_offset(bm_contour *contour, bm_path *out, double x, int join, double miterLimit, bool trimCrossings,
                       int orientation, bool splitCurves);
// The outline of a stroke 2x wide around one contour, appended to out.
void bm_contour_stroke(bm_contour *contour, bm_path *out, double x, int join, double miterLimit, bool cleanLoops,
                       int cap);
// Splits the path's current contour at its crossings and removes the loops the offset made.
void bm_path_cleanOffsetContour(bm_path *path, int orientation, double x, const bm_contour *source);
// Removes small folded loops of a closed contour of the path; a loop that is a true part of a
// shrunk outline becomes a contour of its own, right after this one.
void bm_contour_removeLoops(bm_path *path, bm_contour *contour, int orientation, double tolerance,
                            const bm_contour *source, bool shrinking);

// The offset piece of a segment from distance a at its start to b at its end; true when the
// segment should be split because the piece is only a rough fit.
bool bm_segment_offset(const bm_segment &s, double a, double b, bm_segment *piece);
// The piece made by moving the ends along their normals and scaling the handles.
void bm_segment_offsetSimple(double a, double b, const bm_segment &s, bm_segment *piece);
bool bm_segment_isNearlyStraight(const bm_segment &s);
// The closed control polygon turns one way only (straight corners allowed).
bool bm_segment_isConvex(const bm_segment &s);

// Connects piece a to piece b (both may be trimmed or moved). Answers whether join->s holds a
// segment to draw; *merged tells that a collapsed and must be left out; *miterPoint, on entry
// whether a miter may run by lines to its point, on return whether join->miter is such a point.
bool bm_offset_join(bm_segment *a, bm_segment *b, bm_offsetJoin *join, double x, int joinType, double miterLimit,
                    bool trimCrossings, int orientation, double tolerance, bool *merged, bool *miterPoint,
                    bm_point vertex);
// The crossing of the line through a0, a1 with the line through b0, b1; false when they are
// parallel or meet beyond 1e100.
bool bm_lineIntersection(bm_point a0, bm_point a1, bm_point b0, bm_point b1, bm_point *out);
