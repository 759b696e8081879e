#include "brelmark/geometry/kernel/KernelState.h"

#include <cstdlib>

namespace bm::kernel {

namespace {

// Frees raw memory behind the structures of a dying thread (the counters die with it).
void stateDropNest(bm_nestNode *node)
{
    while (node) {
        bm_nestNode *next = node->next;
        stateDropNest(node->child);
        std::free(node);
        node = next;
    }
}

void stateDropContours(bm_contour *contour)
{
    while (contour) {
        bm_contour *next = contour->next;
        for (bm_node *node = contour->first; node;) {
            bm_node *nextNode = node->next;
            std::free(node);
            node = nextNode;
        }
        std::free(contour);
        contour = next;
    }
}

void stateDropGraph(bm_overlapGraph *graph)
{
    if (!graph)
        return;
    if (bm_graphContour *first = graph->first) {
        bm_graphContour *contour = first;
        do {
            bm_graphContour *next = contour->next;
            if (bm_graphEdge *firstEdge = contour->first) {
                bm_graphEdge *edge = firstEdge;
                do {
                    bm_graphEdge *nextEdge = edge->next;
                    std::free(edge);
                    edge = nextEdge;
                } while (edge && edge != firstEdge);
            }
            std::free(contour);
            contour = next;
        } while (contour && contour != first);
    }
    std::free(graph);
}

} // namespace

State::~State()
{
    for (bm_path *path = paths; path; path = path->next)
        stateDropContours(path->contours);
    stateDropNest(nestRoot);
    stateDropNest(resolveRoot);
    stateDropGraph(graph);
}

State &state()
{
    thread_local State instance;
    return instance;
}

void releaseContour(bm_contour *contour)
{
    for (bm_node *node = contour->first; node;) {
        bm_node *next = node->next;
        bm_free(node);
        node = next;
    }
    bm_free(contour);
}

} // namespace bm::kernel

void bm_setError(int code)
{
    if (bm::kernel::state().error == 0)
        bm::kernel::state().error = code;
}

int bm_error() { return bm::kernel::state().error; }

namespace {

// Consumes one allocation of the test budget; false when this one must fail.
bool kernelAllocationAllowed()
{
    long &budget = bm::kernel::state().allocFailureAfter;
    if (budget < 0)
        return true;
    if (budget == 0)
        return false;
    --budget;
    return true;
}

} // namespace

void *bm_alloc(std::size_t size)
{
    if (size == 0)
        return nullptr;
    void *block = kernelAllocationAllowed() ? std::calloc(1, size) : nullptr;
    if (!block) {
        bm_setError(bm_errNoMemory);
        return nullptr;
    }
    ++bm::kernel::state().allocCount;
    return block;
}

void bm_free(void *block)
{
    if (!block)
        return;
    std::free(block);
    --bm::kernel::state().allocCount;
}

void *bm_realloc(void *block, std::size_t size)
{
    if (size == 0)
        return nullptr;
    void *grown = kernelAllocationAllowed() ? std::realloc(block, size) : nullptr;
    if (!grown)
        bm_setError(bm_errNoMemory);
    return grown;
}

long bm_allocCount() { return bm::kernel::state().allocCount; }

void bm_setAllocFailureAfter(long count) { bm::kernel::state().allocFailureAfter = count; }

bool bm_kernelInit() { return true; }

bool bm_path_check(const bm_path *path)
{
    // Membership first: a freed or foreign pointer is never dereferenced.
    if (path && bm::kernel::state().live.count(path) && path->magic == bm_pathMagic)
        return true;
    bm_setError(bm_errBadHandle);
    return false;
}

int bm::pathTakeError()
{
    const int code = bm::kernel::state().error;
    bm::kernel::state().error = 0;
    return code;
}

void bm_setCancelCallback(bm_cancelCallback callback) { bm::kernel::state().cancel = callback; }

bool bm_checkCancel()
{
    if (bm::kernel::state().cancel && bm::kernel::state().cancel()) {
        bm_setError(bm_errAborted);
        return true;
    }
    return false;
}
