#include "brelmark/geometry/kernel/KernelState.h"

namespace {

void nestFreeTree(bm_nestNode *&root)
{
    bm_nestNode_free(root);
    root = nullptr;
}

// Makes node the last child of parent (or the first when it has none).
void nestAppendChild(bm_nestNode *parent, bm_nestNode *node)
{
    node->parent = parent;
    node->next = nullptr;
    bm_nestNode *last = parent->child;
    if (!last) {
        node->prev = nullptr;
        parent->child = node;
        return;
    }
    while (last->next)
        last = last->next;
    last->next = node;
    node->prev = last;
}

int nestRelation(const bm_nestNode *k, const bm_nestNode *c, int mode)
{
    if (!k->contour)
        return 6;
    int r = bm_contour_relationWithCurves(k->contour, c->contour);
    if (r != 3)
        return r;
    if (mode == 1) {
        if (!k->parent || !k->parent->contour)
            return 6;
        const int parentRelation = bm_contour_relationWithCurves(k->parent->contour, c->contour);
        return parentRelation == 4 || parentRelation == 6 ? 0 : 6;
    }
    const bool inside = bm_contour_mostlyInside(k->contour, c->contour);
    const bool outside = bm_contour_mostlyInside(c->contour, k->contour);
    if (inside == outside)
        return 0;
    return inside ? 4 : 6;
}

// Places c in the tree, starting the search at k. The depth bound keeps inconsistent relations finite.
void nestInsert(bm_nestNode *k, bm_nestNode *c, int mode, int depth)
{
    if (depth > 64) {
        nestAppendChild(k, c);
        return;
    }
    for (;;) {
        const int r = nestRelation(k, c, mode);
        if (r > 7)
            return;
        if (r == 1 || r == 6 || r == 7) {
            if (!k->child) {
                nestAppendChild(k, c);
                return;
            }
            k = k->child;
            continue;
        }
        if (r == 4 || r == 5) {
            bm_nestNode *parent = k->parent;
            bm_nestNode *before = k->prev;
            bm_nestNode *following = k->next;
            if (before)
                before->next = nullptr;
            else
                parent->child = nullptr;
            k->prev = k->next = nullptr;
            nestAppendChild(c, k);
            bm_nestNode *start = before ? before : parent;
            nestInsert(start, c, mode, depth + 1);
            while (following) {
                bm_nestNode *next = following->next;
                following->prev = following->next = nullptr;
                nestInsert(start, following, mode, depth + 1);
                following = next;
            }
            return;
        }
        if (!k->next) {
            k->next = c;
            c->prev = k;
            c->parent = k->parent;
            c->next = nullptr;
            return;
        }
        k = k->next;
    }
}

// Depth and final direction of every contour: even depths run against the outer ones.
void nestOrientWalk(bm_nestNode *node, int depth)
{
    for (; node; node = node->next) {
        if (bm_contour *c = node->contour) {
            c->depth = static_cast<std::int16_t>(depth);
            if (depth % 2 == 0) {
                bm_contour_reverse(c);
                c->reversed = c->reversed ? 0 : 1;
            }
        }
        nestOrientWalk(node->child, depth + 1);
    }
}

void orientByNestingMode(bm_path *path, int mode)
{
    if (!bmk::pathUsable(path))
        return;
    for (bm_contour *c = path->contours; c; c = c->next) {
        const bool reverse = bm_contour_orientation(c) == 0;
        if (reverse)
            bm_contour_reverse(c);
        c->reversed = reverse ? 1 : 0;
    }
    bm_path_nest(path, mode);
    if (bm_nestNode *root = bmk::state().nestRoot)
        nestOrientWalk(root->child, 1);
    bm_path_freeNesting();
}

} // namespace

bm_nestNode *bm_nestNode_new(bm_contour *contour)
{
    auto *node = static_cast<bm_nestNode *>(bm_alloc(sizeof(bm_nestNode)));
    if (!node)
        return nullptr;
    node->contour = contour;
    ++bmk::state().nestNodes;
    return node;
}

void bm_nestNode_free(bm_nestNode *node)
{
    while (node) {
        bm_nestNode *next = node->next;
        bm_nestNode_free(node->child);
        bm_free(node);
        --bmk::state().nestNodes;
        node = next;
    }
}

void bm_path_freeNesting() { nestFreeTree(bmk::state().nestRoot); }

void bm_path_freeResolveTree() { nestFreeTree(bmk::state().resolveRoot); }

long bm_nestNodeCount() { return bmk::state().nestNodes; }

const bm_nestNode *bm_path_nestingRoot() { return bmk::state().nestRoot; }

void bm_path_nest(bm_path *path, int mode)
{
    bm_path_freeNesting();
    if (!bmk::pathUsable(path))
        return;
    bm_nestNode *root = bm_nestNode_new(nullptr);
    if (!root)
        return;
    bmk::state().nestRoot = root;
    for (bm_contour *c = path->contours; c && !bmk::hasError(); c = c->next) {
        bm_nestNode *node = bm_nestNode_new(c);
        if (!node)
            return;
        nestInsert(root->child ? root->child : root, node, mode, 0);
        if (!node->parent)
            bm_nestNode_free(node); // not placed
    }
}

void bm_path_orientByNesting(bm_path *path) { orientByNestingMode(path, 0); }

void bm_path_orientByNestingStrict(bm_path *path) { orientByNestingMode(path, 1); }

bool bm_path_contourDepth(const bm_path *path, int index, int *depth)
{
    if (depth)
        *depth = 0;
    if (!bmk::pathUsable(path) || index < 0)
        return false;
    const bm_contour *c = path->contours;
    for (int i = 0; c && i < index; ++i)
        c = c->next;
    if (!c)
        return false;
    if (depth)
        *depth = c->depth;
    return c->reversed != 0;
}
