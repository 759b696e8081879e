#include "brelmark/geometry/kernel/KernelContours.h"
#include "brelmark/geometry/kernel/KernelPoints.h"
#include "brelmark/geometry/kernel/KernelState.h"
#include "brelmark/geometry/kernel/OffsetInternal.h"

#include <cmath>
#include <cstdlib>

namespace {

// Node points this close mark where an offset folds over itself.
constexpr double kLoopMeet = 3 * bm_kernelEpsilon;

bm_contour *newLoop(bm_point start)
{
    auto *loop = static_cast<bm_contour *>(bm_alloc(sizeof(bm_contour)));
    auto *node = loop ? static_cast<bm_node *>(bm_alloc(sizeof(bm_node))) : nullptr;
    if (!node) {
        bm_free(loop);
        return nullptr;
    }
    *node = {nullptr, start, start, start, 0};
    loop->bounds = bmk::emptyBox();
    bm_box_addNode(&loop->bounds, node);
    loop->first = loop->last = node;
    loop->nodeCount = 1;
    return loop;
}

bool appendLoopNode(bm_contour *loop, const bm_node *source)
{
    auto *node = static_cast<bm_node *>(bm_alloc(sizeof(bm_node)));
    if (!node)
        return false;
    *node = *source;
    node->next = nullptr;
    loop->last->next = node;
    loop->last = node;
    ++loop->nodeCount;
    bm_box_addNode(&loop->bounds, node);
    return true;
}

// Copies of the nodes after `from` up to and including `to` (to null: to the end).
bool appendLoopRun(bm_contour *loop, const bm_node *from, const bm_node *to)
{
    for (const bm_node *n = from->next; n; n = n->next) {
        if (!appendLoopNode(loop, n))
            return false;
        if (n == to)
            break;
    }
    return true;
}

// The contour split where nodes a and b meet: outer runs from a through the contour's start
// back to a, inner from b through the nodes between a and b.
bool splitLoops(const bm_contour *contour, const bm_node *a, const bm_node *b, bm_contour **outer,
                bm_contour **inner)
{
    *outer = newLoop(a->p);
    *inner = newLoop(b->p);
    const bool done = *outer && *inner && appendLoopRun(*outer, b, nullptr) &&
                      appendLoopRun(*outer, contour->first, a) && appendLoopRun(*inner, a, b);
    if (!done) {
        bm_contour_free(*outer);
        bm_contour_free(*inner);
    }
    return done;
}

double halfPerimeter(const bm_contour *c) { return (c->bounds.xMax - c->bounds.xMin) + (c->bounds.yMax - c->bounds.yMin); }

bool loopOutsideSource(const bm_contour *loop, const bm_contour *source)
{
    for (const bm_node *n = loop->first; n; n = n->next)
        if (bm_contour_windingAt(source, n->p) == 0)
            return true;
    return false;
}

// Some segment of the loop borders the filled area of the whole contour.
bool loopOnEdge(const bm_contour *loop, const bm_contour *whole)
{
    const bm_node *previous = loop->first;
    for (const bm_node *n = previous->next; n; previous = n, n = n->next) {
        bm_point left, right;
        if (!bm_segment_sidePoints(bmk::nodeSegment(previous, n), &left, &right, 0.5, bm_kernelEpsilon))
            continue;
        const int wl = std::abs(bm_contour_windingAt(whole, left));
        const int wr = std::abs(bm_contour_windingAt(whole, right));
        if ((wl == 0 || wr == 0) && wl < 2 && wr < 2)
            return true;
    }
    return false;
}

// The contour takes over the nodes of the loop; the loop record is freed.
void takeLoop(bm_contour *contour, bm_contour *loop)
{
    for (bm_node *n = contour->first; n;) {
        bm_node *next = n->next;
        bm_free(n);
        n = next;
    }
    contour->first = loop->first;
    contour->last = loop->last;
    contour->nodeCount = loop->nodeCount;
    contour->bounds = loop->bounds;
    loop->first = loop->last = nullptr;
    bm_contour_free(loop);
}

enum class LoopFate { Keep, Drop, Separate };

struct LoopRules {
    int orientation;
    double tolerance;
    const bm_contour *source;
    bool shrinking;
};

LoopFate judgeLoop(const bm_contour *small, const bm_contour *whole, const LoopRules &rules)
{
    const int d = bm_contour_isClean(small) ? bm_contour_orientation(small) : 1;
    const bool judged = rules.orientation != 1 && rules.shrinking;
    const bool outside = rules.source && d == rules.orientation && loopOutsideSource(small, rules.source);
    const bool wrong = judged && ((d != 1 && d != rules.orientation) || outside);
    const double t = std::fabs(rules.tolerance);
    const bool tiny = t > small->bounds.xMax - small->bounds.xMin && t > small->bounds.yMax - small->bounds.yMin;
    if (wrong || (d == 1 && (tiny || bm_contour_isThinnerThan(small, t))) || !loopOnEdge(small, whole))
        return LoopFate::Drop;
    if (judged && d == rules.orientation && rules.source && !outside)
        return LoopFate::Separate;
    return LoopFate::Keep;
}

// Handles the first pair of meeting nodes that leads to a change; false when there is none.
bool removeOneLoop(bm_path *path, bm_contour *contour, const LoopRules &rules)
{
    for (const bm_node *a = contour->first->next; a; a = a->next) {
        for (const bm_node *b = a->next; b; b = b->next) {
            if (!bmk::within(a->p, b->p, kLoopMeet))
                continue;
            bm_contour *outer, *inner;
            if (!splitLoops(contour, a, b, &outer, &inner))
                return false;
            const bool innerSmall = halfPerimeter(inner) <= halfPerimeter(outer);
            bm_contour *small = innerSmall ? inner : outer;
            bm_contour *large = innerSmall ? outer : inner;
            const LoopFate fate = judgeLoop(small, contour, rules);
            if (fate == LoopFate::Keep) {
                bm_contour_free(outer);
                bm_contour_free(inner);
                continue;
            }
            takeLoop(contour, large);
            if (fate == LoopFate::Drop) {
                bm_contour_free(small);
            } else {
                small->next = contour->next;
                contour->next = small;
                ++path->contourCount;
            }
            return !bmk::hasError();
        }
    }
    return false;
}

} // namespace

void bm_contour_removeLoops(bm_path *path, bm_contour *contour, int orientation, double tolerance,
                            const bm_contour *source, bool shrinking)
{
    if (!contour || contour->nodeCount < 3 || !bmk::contourClosed(contour) || bmk::hasError())
        return;
    const LoopRules rules{orientation, tolerance, source, shrinking};
    const std::int32_t rounds = contour->nodeCount;
    for (std::int32_t round = 0; round < rounds; ++round)
        if (!removeOneLoop(path, contour, rules))
            break;
    bm_path_updateBounds(path);
}

void bm_path_cleanOffsetContour(bm_path *path, int orientation, double x, const bm_contour *source)
{
    if (!bmk::pathUsable(path) || !path->contours)
        return;
    bm_contour *contour = path->contours;
    bm_contour_splitAtCrossings(contour);
    const bool shrinking = (orientation == 2 && x < 0) || (orientation == 0 && x > 0);
    bm_contour_removeLoops(path, contour, orientation, x / 10, source, shrinking);
}
