#include "brelmark/geometry/kernel/KernelContours.h"
#include "brelmark/geometry/kernel/KernelPoints.h"
#include "brelmark/geometry/kernel/KernelState.h"
#include "brelmark/geometry/kernel/ResolveInternal.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kGroupMinArea = bm_kernelEpsilon * bm_kernelEpsilon; // smaller contours are slivers
// The probe sits this close to its contour (winding numbers are exact), so that it cannot reach
// across a thin strip into a neighbour.
constexpr double kGroupProbeDistance = 1e-5;

struct GroupItem {
    bm_contour *contour;
    double area; // negative for clockwise (filled inside)
    bm_point probe; // just on the filled side of the contour
    bm_nestNode *node;
};

// A point just right of the middle of the contour's longest segment: on its filled side.
bool groupProbe(const bm_contour *c, bm_point *probe)
{
    bm_segment longest{};
    double best = -1;
    for (const bm_node *previous = c->first, *n = previous->next; n; previous = n, n = n->next) {
        const bm_segment s = bmk::nodeSegment(previous, n);
        const double length = bm_segment_lengthEstimate(s);
        if (length > best) {
            best = length;
            longest = s;
        }
    }
    bm_point left;
    return best > 0 && bmk::middleSidePoints(longest, std::min(kGroupProbeDistance, best / 8), &left, probe);
}

void groupAppendChild(bm_nestNode *parent, bm_nestNode *node)
{
    node->parent = parent;
    bm_nestNode **link = &parent->child;
    bm_nestNode *previous = nullptr;
    while (*link) {
        previous = *link;
        link = &(*link)->next;
    }
    node->prev = previous;
    *link = node;
}

// The innermost other contour that holds the probe; containers are always larger.
const GroupItem *groupContainer(const bmk::Buffer<GroupItem> &items, std::size_t i)
{
    const GroupItem &item = items[i];
    const GroupItem *best = nullptr;
    for (std::size_t j = 0; j < items.size(); ++j) {
        const GroupItem &other = items[j];
        if (j == i || std::fabs(other.area) <= std::fabs(item.area))
            continue;
        if (best && std::fabs(other.area) >= std::fabs(best->area))
            continue;
        if (bm_contour_windingAt(other.contour, item.probe) != 0)
            best = &other;
    }
    return best;
}

// Numbers the filled contours depth first; holes take their container's group. A contour whose
// fill equals its container's adds nothing and is left out, its children taking its place.
bool groupWalk(const bm_nestNode *node, const bmk::Buffer<GroupItem> &items, bool parentFilled, int parentGroup,
               int &counter, bmk::Buffer<bm_contour *> &order)
{
    for (const bm_nestNode *child = node->child; child; child = child->next) {
        const GroupItem &item = items[static_cast<std::size_t>(child->value)];
        const bool filled = item.area < 0;
        if (filled == parentFilled) {
            if (!groupWalk(child, items, parentFilled, parentGroup, counter, order))
                return false;
            continue;
        }
        const int group = filled ? ++counter : parentGroup;
        item.contour->group = group;
        if (!order.push(item.contour) || !groupWalk(child, items, filled, group, counter, order))
            return false;
    }
    return true;
}

void groupSort(bmk::Buffer<bm_contour *> &order)
{
    for (std::size_t i = 1; i < order.size(); ++i)
        for (std::size_t j = i; j > 0 && order[j - 1]->group > order[j]->group; --j)
            std::swap(order[j - 1], order[j]);
}

bool groupCollect(bm_path *loops, bmk::Buffer<GroupItem> &items)
{
    for (bm_contour *c = loops->contours; c; c = c->next) {
        const double area = bmk::contourArea(c);
        bm_point probe;
        if (std::fabs(area) < kGroupMinArea || bm_contour_orientation(c) == 1 || !groupProbe(c, &probe))
            continue;
        if (!items.push({c, area, probe, nullptr}))
            return false;
    }
    return true;
}

} // namespace

namespace bm::kernel {

bm_path *groupBoundary(bm_path *loops)
{
    Buffer<GroupItem> items;
    if (!groupCollect(loops, items))
        return nullptr;
    bm_path_freeResolveTree();
    bm_nestNode *root = bm_nestNode_new(nullptr);
    if (!root)
        return nullptr;
    state().resolveRoot = root;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!(items[i].node = bm_nestNode_new(items[i].contour)))
            return nullptr;
        items[i].node->value = static_cast<std::int32_t>(i);
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        const GroupItem *container = groupContainer(items, i);
        groupAppendChild(container ? container->node : root, items[i].node);
    }
    Buffer<bm_contour *> order;
    int counter = 0;
    if (!groupWalk(root, items, false, 0, counter, order))
        return nullptr;
    groupSort(order);
    bm::PathPtr result(bm_path_new());
    if (!result)
        return nullptr;
    for (bm_contour *c : order) {
        bm_path_unlinkContour(loops, c);
        appendContourChain(result.get(), c);
    }
    bm_path_updateBounds(result.get());
    bm_path_freeResolveTree();
    return hasError() ? nullptr : result.release();
}

} // namespace bm::kernel
