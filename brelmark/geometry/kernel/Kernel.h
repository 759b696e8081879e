#pragma once

// The geometry kernel: a C-style library of free functions on outlines held in its own records,
// reached through path handles. Every operation that takes a path checks the handle, reports
// failure through one sticky error code, returns at once while that code is set, and hands back
// new paths owned by the caller. All kernel state is per thread.

#include <cstddef>
#include <cstdint>
#include <memory>

// ---------------------------------------------------------------------------------------------
// Records

struct bm_point {
    double x;
    double y;
};

// xMin, yMin, xMax, yMax; the empty box is (1e100, 1e100, -1e100, -1e100).
struct bm_box {
    double xMin;
    double yMin;
    double xMax;
    double yMax;
};

// One node; it carries the segment that ends at it. The start node has c1 = c2 = p.
struct bm_node {
    bm_node *next;
    bm_point c1;
    bm_point c2;
    bm_point p;
    double width; // the path's node value when the node was appended
};

struct bm_contour {
    bm_contour *next;
    bm_box bounds;
    std::int32_t nodeCount; // start node included
    bm_node *first;
    bm_node *last;
    std::int32_t group;    // output group of a resolved contour, 0 otherwise
    std::int16_t depth;    // nesting depth written by the nesting passes
    std::uint8_t reversed; // the nesting pass reversed this contour
};

struct bm_path {
    bm_path *next; // live-path list of this thread
    bm_path *prev;
    bm_box bounds;
    std::int32_t contourCount;
    bm_contour *contours; // newest first: bm_path_moveTo pushes at the front
    double nodeValue;     // stamped as width into every node appended from now on
    std::uint32_t magic;
    std::int64_t userData;
    std::uint8_t fillRule; // 1 non-zero winding, 0 even-odd (used when the path is resolved by itself)
    std::uint8_t resolved; // set on paths made by the overlap resolution
};

// A cubic p0, c1, c2, p3. Lines occur in the stored form (c1 = c2 = p3) and the computation
// form (c1 = p0, c2 = p3).
struct bm_segment {
    bm_point p0;
    bm_point c1;
    bm_point c2;
    bm_point p3;
};

// A segment with the parameter range it covers on the segment it was cut from.
struct bm_segmentPiece {
    bm_segment s;
    double t0;
    double t1;
};

// Power form of one coordinate: a3 t^3 + a2 t^2 + a1 t + a0, and its derivative d2 t^2 + d1 t + d0.
struct bm_cubicForm {
    double a3;
    double a2;
    double a1;
    double a0;
};
struct bm_quadForm {
    double d2;
    double d1;
    double d0;
};

// A node of a nesting tree (the root has no contour).
struct bm_nestNode {
    bm_contour *contour;
    bm_nestNode *next; // next sibling
    bm_nestNode *child;
    bm_nestNode *parent;
    bm_nestNode *prev; // previous sibling
    std::int32_t value;
    std::uint8_t flag;
};

// The overlap graph: closed contours as rings of edges.
struct bm_graphEdge {
    bm_box box;
    bm_segment s;
    std::int32_t flags; // bm_edgeExcluded, bm_edgeUsed, bm_edgeBackward
    bm_graphEdge *next;
    bm_graphEdge *prev;
    bm_graphEdge *link;  // ring of the edges that end at the same point; itself when alone
    std::int32_t number; // working number of the resolve step
};

struct bm_graphContour {
    bm_box box;
    bm_graphEdge *first;
    bm_graphContour *next;
    bm_graphContour *prev;
};

struct bm_overlapGraph {
    bm_box box;
    bm_graphContour *first; // circular list
};

constexpr std::int32_t bm_edgeExcluded = 1;
constexpr std::int32_t bm_edgeUsed = 2;
constexpr std::int32_t bm_edgeBackward = 4; // a boundary edge that is traversed against its direction

// ---------------------------------------------------------------------------------------------
// Constants

constexpr std::uint32_t bm_pathMagic = 0xf00dcafeu;
constexpr std::uint32_t bm_freedMagic = 0xffffffffu;
constexpr double bm_kernelEpsilon = 0.001; // the kernel's general tolerance
constexpr double bm_emptyBound = 1e100;

// Error codes of the sticky error.
constexpr int bm_errBadHandle = 8200;       // a path handle that is not a live path of this thread
constexpr int bm_errAborted = 8201;         // the cancel callback asked to stop
constexpr int bm_errFitBuffer = 8202;       // the fitting point buffer would exceed 1 MiB
constexpr int bm_errRunawayAssembly = 8203; // assembling an outline took more steps than it has edges
constexpr int bm_errNoMemory = 8204;        // an allocation failed
constexpr int bm_errEnvelopeCorners = 8205; // the sides of an envelope do not meet at its corners

// Winding rules of the resolution: a point is filled when its winding number w is
constexpr int bm_ruleNonZero = 0;  // w != 0
constexpr int bm_ruleEvenOdd = 1;  // odd
constexpr int bm_ruleTwice = 2;    // w > 1
constexpr int bm_rulePositive = 3; // w > 0
constexpr int bm_ruleOnce = 4;     // w == 1

// ---------------------------------------------------------------------------------------------
// Error, allocation, handle check

// Stores the code unless an earlier error is still pending (the first error sticks).
void bm_setError(int code);
// The pending error, 0 when there is none.
int bm_error();
// Counted allocation of a zeroed block; null for size 0 or when the allocation fails (then the
// sticky error becomes bm_errNoMemory).
void *bm_alloc(std::size_t size);
void bm_free(void *block);
// Reallocates without counting; on failure the block is left as it was, the error set and null returned.
void *bm_realloc(void *block, std::size_t size);
long bm_allocCount();
// For tests: after `count` more successful allocations every allocation fails; negative disables.
void bm_setAllocFailureAfter(long count);
bool bm_kernelInit();
// True for a live path of this thread; otherwise sets bm_errBadHandle. Never reads freed memory.
bool bm_path_check(const bm_path *path);

namespace bm {
// Returns the pending error and resets it to 0.
int pathTakeError();
} // namespace bm

typedef bool (*bm_cancelCallback)();
void bm_setCancelCallback(bm_cancelCallback callback);
// Calls the callback when one is installed; a true answer sets bm_errAborted. Answers whether it did.
bool bm_checkCancel();

// ---------------------------------------------------------------------------------------------
// Paths: life cycle, construction, queries

bm_path *bm_path_new();
// Null is ignored; works while an error is pending so that clean-up never leaks.
void bm_path_free(bm_path *path);
// Frees every live path of this thread and the kernel's working structures.
bool bm_path_freeAll();
bm_path *bm_path_clone(const bm_path *path);

void bm_path_moveTo(bm_path *path, bm_point p);
void bm_path_lineTo(bm_path *path, bm_point p);
void bm_path_curveTo(bm_path *path, bm_point c1, bm_point c2, bm_point p);
void bm_path_closeContour(bm_path *path);

int bm_path_orientation(const bm_path *path);
void bm_path_reverse(bm_path *path);
void bm_path_updateBounds(bm_path *path);
void bm_path_translate(bm_path *path, double dx, double dy);
// Number of contours; open and closed (either may be null) receive the two counts.
int bm_path_countContours(const bm_path *path, int *open, int *closed);
std::int64_t bm_path_userData(const bm_path *path);
void bm_path_setUserData(bm_path *path, std::int64_t value);
void bm_path_setNodeValue(bm_path *path, double value);
void bm_path_setFillRule(bm_path *path, bool nonZero);

// Emission: walks the contours from the head of the list; any callback may be null.
// groupChange comes before a contour whose group differs from the previous one (0 before the first).
struct bm_emitCallbacks {
    void *context;
    void (*moveTo)(void *context, bm_point p);
    void (*lineTo)(void *context, bm_point p);
    void (*curveTo)(void *context, bm_point c1, bm_point c2, bm_point p);
    void (*close)(void *context);
    void (*groupChange)(void *context);
};
void bm_path_emit(const bm_path *path, const bm_emitCallbacks &callbacks);

// ---------------------------------------------------------------------------------------------
// Overlap resolution and boolean operations (the source paths are never changed)

// Resolves by the path's own fill rule (non-zero or even-odd).
bm_path *bm_path_resolve(const bm_path *path, int mode);
// Splits the contours at every crossing and keeps the boundary of the region the rule fills:
// outer contours clockwise, holes counter-clockwise, sorted by group (each outer contour followed
// by its holes). Null when the path has no closed contour or on an error. The mode is kept for
// callers; every mode traces the same boundary.
bm_path *bm_path_resolve(const bm_path *path, int rule, int mode);
bm_path *bm_path_resolvePositive(const bm_path *path);
// Resolves each operand that is not resolved yet by itself, joins both and resolves the join by
// the rule. A null operand counts as empty; both empty gives null.
bm_path *bm_path_combineResolve(const bm_path *a, const bm_path *b, int rule, int mode);
bm_path *bm_path_intersection(const bm_path *a, const bm_path *b, int mode);
bm_path *bm_path_union(const bm_path *a, const bm_path *b, int mode);
bm_path *bm_path_exclusive(const bm_path *a, const bm_path *b, int mode);
// With both operands clockwise: b minus a.
bm_path *bm_path_subtract(const bm_path *a, const bm_path *b, int mode);

// ---------------------------------------------------------------------------------------------
// Segment primitives

void bm_segment_split(double t, const bm_segment &s, bm_segment *left, bm_segment *right);
// De Casteljau without the line shortcut; answers whether the segment was a line.
bool bm_segment_splitAt(double t, const bm_segment &s, bm_segment *left, bm_segment *right);
void bm_segment_coefficients(const bm_segment &s, bm_cubicForm *x, bm_cubicForm *y);
void bm_poly_derivative(const bm_cubicForm &form, bm_quadForm *derivative);
void bm_segment_normalizeLine(bm_segment *s);
void bm_segment_simplify(bm_segment *s);

bool bm_segment_handlesForward(const bm_segment &s);
bool bm_segment_handlesCross(const bm_segment &s);
bool bm_segment_isWithin(const bm_segment &s, double x);
bool bm_segment_hasLoop(const bm_segment &s);
bool bm_pointNearLine(bm_point a, bm_point b, bm_point p);
bool bm_pointInTriangle(bm_point a, bm_point b, bm_point c, bm_point p);
bool bm_pointInCornerWedge(bm_point t, bm_point o, bm_point d, bm_point b);

double bm_hypot(double dx, double dy);
double bm_quickLength(bm_point a, bm_point b);
double bm_segment_lengthEstimate(const bm_segment &s);
double bm_segment_minSpeedParam(const bm_segment &s);
bm_point bm_segment_pointBeforeEnd(const bm_segment &s, double distance);
bool bm_segment_sidePoints(const bm_segment &s, bm_point *left, bm_point *right, double t, double distance);

double bm_cbrt(double x);
int bm_solveQuadratic(double a, double b, double c, double out[3]);
// Real roots of a*t^3 + b*t^2 + c*t + d = 0, unordered; answers how many were written. A double
// root is written twice (also when rounding has pushed it slightly off the real axis); with
// a single real root out[1] and out[2] hold the real and imaginary parts of the other two.
int bm_solveCubic(double a, double b, double c, double d, double out[3]);

int bm_crossSign(double ax, double ay, double bx, double by);
int bm_crossSignTolerant(double ax, double ay, double bx, double by);
bm_point bm_movePoint(bm_point direction, double distance, bm_point from);
void bm_box_addNode(bm_box *box, const bm_node *node);
// Null boxes are missing; out (may be null) receives the common box.
bool bm_box_intersect(const bm_box *a, const bm_box *b, bm_box *out);
void bm_box_union(const bm_box &a, const bm_box &b, bm_box *out);

bool bm_segment_pointOn(bm_segmentPiece *piece, bm_point point, int depth);
bool bm_segment_coincide(const bm_segment &a, const bm_segment &b);
bool bm_segment_touchOnlyAtEnd(const bm_segment &a, const bm_segment &b);
bool bm_segment_entersCorner(const bm_segment &s, const bm_segment &o, bm_point p);
void bm_junctionSide(const bm_segment &s1, const bm_segment &s2, const bm_segment &s3, bool *flag);
int bm_chooseBranch(int n, const bm_segment &s, const bm_segment *candidates, int mode);

bool bm_newtonIntersect(const bm_segment &a, const bm_segment &b, double *u, double *v);
bool bm_segment_intersectSearch(bm_segmentPiece *a, bm_segmentPiece *b);
// The first crossing of two segments, with both split there (a part collapses to a point when
// the crossing lies at an end).
bool bm_segment_intersect(const bm_segment &a, const bm_segment &b, bm_segment *a1, bm_segment *a2,
                          bm_segment *b1, bm_segment *b2);

// ---------------------------------------------------------------------------------------------
// Contours

void bm_path_appendContour(bm_path *path, const bm_contour *contour);
short bm_contour_windingAt(const bm_contour *contour, bm_point p);
short bm_path_windingAt(const bm_path *path, bm_point p);
// 0 inside on the left (counter-clockwise, y up), 2 inside on the right, 1 undetermined.
int bm_contour_orientation(const bm_contour *contour);
void bm_contour_reverse(bm_contour *contour);
void bm_contour_splitSegment(bm_contour *contour, const bm_segment &s, bm_node *node, double t);
void bm_contour_insertSplit(bm_contour *contour, bm_node *node, const bm_segment &left,
                            const bm_segment &right, double t);
bool bm_contour_isThinnerThan(const bm_contour *contour, double d);
bool bm_contour_isSimple(const bm_contour *contour);
bool bm_contour_isClean(const bm_contour *contour);
bool bm_contour_splitAtCrossings(bm_contour *contour);

// Relation codes: 0 disjoint, 1 identical, 2 touching, 3 crossing, 4 a inside b, 5 touching with
// a partly inside b, 6 b inside a, 7 touching with b partly inside a.
int bm_contour_relation(const bm_contour *a, const bm_contour *b, bool withCurves);
int bm_contour_relationAtNodes(const bm_contour *a, const bm_contour *b);
int bm_contour_relationWithCurves(const bm_contour *a, const bm_contour *b);
bool bm_contour_mostlyInside(const bm_contour *a, const bm_contour *b);

void bm_path_nest(bm_path *path, int mode);
const bm_nestNode *bm_path_nestingRoot();
void bm_path_orientByNesting(bm_path *path);
void bm_path_orientByNestingStrict(bm_path *path);
// The reversed flag of the index-th contour; depth (may be null) receives its depth.
bool bm_path_contourDepth(const bm_path *path, int index, int *depth);
bm_path *bm_path_join(const bm_path *a, const bm_path *b);
void bm_path_fixOrientation(bm_path *path);
void bm_path_unlinkContour(bm_path *path, bm_contour *contour);
void bm_contour_free(bm_contour *contour);
void bm_contour_freeChain(bm_contour *contour);

bm_nestNode *bm_nestNode_new(bm_contour *contour);
void bm_nestNode_free(bm_nestNode *node);
void bm_path_freeNesting();
void bm_path_freeResolveTree();
long bm_nestNodeCount();

// ---------------------------------------------------------------------------------------------
// Overlap graph (one per thread)

bm_overlapGraph *bm_overlapGraph_fromPath(const bm_path *path);
bm_overlapGraph *bm_overlapGraph_new();
int bm_overlapGraph_free();
void bm_overlapGraph_updateBoxes(bm_overlapGraph *graph);
bm_path *bm_overlapGraph_toPath(const bm_overlapGraph *graph);
bm_graphEdge *bm_graphEdge_new();
void bm_graphEdge_free(bm_graphEdge *edge);
bm_graphContour *bm_graphContour_new();
void bm_graphContour_free(bm_graphContour *contour);
void bm_graphEdge_updateBox(bm_graphEdge *edge);
bm_graphEdge *bm_graphEdge_ringFromContour(const bm_contour *contour);
long bm_graphContourCount();
long bm_graphEdgeCount();

// ---------------------------------------------------------------------------------------------
// Other names for the same operations

inline void bm_path_close(bm_path *path) { bm_path_closeContour(path); }
inline void bm_path_forEach(const bm_path *path, const bm_emitCallbacks &callbacks)
{
    bm_path_emit(path, callbacks);
}
inline void bm_contour_copyInto(bm_path *path, const bm_contour *contour) { bm_path_appendContour(path, contour); }
inline bm_path *bm_path_combine(const bm_path *a, const bm_path *b) { return bm_path_join(a, b); }
inline short bm_path_winding(const bm_path *path, bm_point p) { return bm_path_windingAt(path, p); }
inline std::int64_t bm_path_tag(const bm_path *path) { return bm_path_userData(path); }
inline void bm_path_setTag(bm_path *path, std::int64_t value) { bm_path_setUserData(path, value); }
inline void bm_path_setWeight(bm_path *path, double w) { bm_path_setNodeValue(path, w); }
inline void bm_path_setNonZero(bm_path *path, bool nonZero) { bm_path_setFillRule(path, nonZero); }
inline void bm_path_setAbortCallback(bm_cancelCallback callback) { bm_setCancelCallback(callback); }
inline bool bm_path_checkAbort() { return bm_checkCancel(); }
inline bm_path *bm_path_resolveSelf(const bm_path *path, int mode) { return bm_path_resolve(path, mode); }
inline bool bm_curve_intersectFirst(const bm_segment &a, const bm_segment &b, bm_segment *a1, bm_segment *a2,
                                    bm_segment *b1, bm_segment *b2)
{
    return bm_segment_intersect(a, b, a1, a2, b1, b2);
}
inline bool bm_curve_sidePoints(const bm_segment &s, bm_point *p1, bm_point *p2, double t, double d)
{
    return bm_segment_sidePoints(s, p1, p2, t, d);
}
inline int bm_edge_pickByAngle(int n, const bm_segment &incoming, const bm_segment *candidates, int side)
{
    return bm_chooseBranch(n, incoming, candidates, side);
}
inline bool bm_segment_isTiny(const bm_segment &s, double tolerance) { return bm_segment_isWithin(s, tolerance); }
inline void bm_edge_updateBounds(bm_graphEdge *edge) { bm_graphEdge_updateBox(edge); }
inline bm_overlapGraph *bm_graph_fromPath(const bm_path *path) { return bm_overlapGraph_fromPath(path); }
inline bm_path *bm_graph_toPath(const bm_overlapGraph *graph) { return bm_overlapGraph_toPath(graph); }
inline void bm_graph_tidy(bm_overlapGraph *graph) { bm_overlapGraph_updateBoxes(graph); }
inline void bm_graph_free() { bm_overlapGraph_free(); }

// ---------------------------------------------------------------------------------------------
// Ownership

namespace bm {

struct PathDeleter {
    void operator()(bm_path *path) const { bm_path_free(path); }
};
using PathPtr = std::unique_ptr<bm_path, PathDeleter>;

} // namespace bm

// ---------------------------------------------------------------------------------------------
// Stroking and fitting (Stroking.cpp, Fitting.cpp). The source paths are never changed.

// For every contour the closed outline of a stroke |width| wide; join 0 bevel, 1 round,
// 2 miter; cap 0 butt, 1 square, 2 round; the miter limit is clamped to 1..10.
bm_path *bm_path_stroke(const bm_path *path, double width, int join, double miterLimit, int cap);
// Moves every closed contour by distance: positive distances go to the LEFT of the direction of
// travel (outwards for clockwise contours, y up), whereas bm::ParallelContour takes positive
// distances to the right. A closed contour that an inward offset would make vanish is dropped;
// open contours become stroke outlines distance wide (none for distance <= 0), capped as the
// join suggests (round join: round cap, miter: square, bevel: butt). join 0 bevel, 1 round,
// 2 miter; the miter limit, a multiple of |distance|, is clamped to 4..10. splitCurves lets the
// offset split curves that it cannot follow with one piece. Overlaps between contours remain.
bm_path *bm_path_offset(const bm_path *path, double distance, int join, double miterLimit, bool splitCurves);
// Splits, in place, the segments that cannot be offset well.
void bm_path_subdivideForOffset(bm_path *path);
// A new path with every contour refitted.
bm_path *bm_path_fitContours(const bm_path *path, double tolerance, double cornerAngle, int subdivisions,
                             bool keepX, bool keepY, bool detectClosed);
// A new path with every contour simplified by preset tolerance steps (five when lossy, else one).
bm_path *bm_path_simplifyContours(const bm_path *path, bool keepX, bool keepY, bool lossy);
// Appends one open run of cubic curves fitted through the points (fewer than 2: nothing); runs
// longer than the fitting buffer are fitted in parts joined at a shared point.
void bm_path_fitPoints(bm_path *path, const bm_point *points, std::size_t count, double tolerance, bool startContour);
// Every contour of exactly two segments gets one segment instead.
void bm_path_mergeSegmentPairs(bm_path *path);
// One cubic through the segments of a run of nodes; true when it fits within the tolerance.
bool bm_fitNodeRun(const bm_node *first, int count, double tolerance, int samplesPerSegment, bm_segment *out);

inline bm_path *bm_path_strokeOutline(const bm_path *path, double width, int join, double miterLimit, int cap)
{
    return bm_path_stroke(path, width, join, miterLimit, cap);
}
inline void bm_path_normalizeLines(bm_path *path) { bm_path_subdivideForOffset(path); }
inline bm_path *bm_path_offsetContours(const bm_path *path, double tolerance, double angle, int subdivisions,
                                       bool keepX, bool keepY, bool detectClosed)
{
    return bm_path_fitContours(path, tolerance, angle, subdivisions, keepX, keepY, detectClosed);
}
inline void bm_path_fitPairs(bm_path *path) { bm_path_mergeSegmentPairs(path); }
inline bool bm_curves_fit(const bm_node *first, int count, double tolerance, int rounds, bm_segment *out)
{
    return bm_fitNodeRun(first, count, tolerance, rounds, out);
}

// ---------------------------------------------------------------------------------------------
// Envelope warp (EnvelopeWarp.cpp): a box of the plane mapped onto the region bounded by four
// sides of two cubic pieces each (points P0..P6), blended as a Coons patch.

struct bm_envelope {
    double xMin;
    double yMin;
    double xMax;
    double yMax;
    // 0 bottom and 1 top, both left to right; 2 left and 3 right, both bottom to top.
    bm_point sides[4][7];
};

// Keeps the envelope until the caches are freed. A missing envelope or an empty box sets
// bm_errBadHandle, sides that do not meet at the corners bm_errEnvelopeCorners; either way the
// envelope set before stays. Answers whether it was taken.
bool bm_envelope_set(const bm_envelope *envelope);
// The point carried through the envelope (points outside the box are extrapolated); the point
// itself when no envelope is set.
void bm_envelope_map(bm_point p, bm_point *out);
// A new path with every contour warped: accurate maps halved segments and straightens smooth
// joins, otherwise every segment is sampled and refitted. Null on any error.
bm_path *bm_path_warp(const bm_path *path, bool accurate);
// Append the warped contour (an unchanged copy without an envelope).
void bm_contour_warpFast(bm_path *path, const bm_contour *contour);
void bm_contour_warpAccurate(bm_path *path, const bm_contour *contour);
void bm_envelope_freeCaches();
// Allocation without the kernel's block counting; null for size 0.
void *bm_plainAlloc(std::size_t size);
void bm_plainFree(void *block);
