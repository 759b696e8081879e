#pragma once

#include "brelmark/geometry/kernel/Kernel.h"
#include "brelmark/geometry/kernel/KernelBuffer.h"

// The stages of the overlap resolution, on the thread's overlap graph.
namespace bm::kernel {

// Whether the edge lies in the ring of edges that end where ring ends.
bool ringHolds(const bm_graphEdge *ring, const bm_graphEdge *edge);
// Merges the rings of two edges that end at the same point.
void joinRings(bm_graphEdge *a, bm_graphEdge *b);

// Splits every edge at its crossings with every other edge and merges the rings of edges that
// meet; ends closer than `snap` become one vertex. False on an error (allocation or cancel).
bool splitGraphEdges(bm_overlapGraph *graph, double snap);

bool ruleFills(int rule, int winding);
// Points at distance d on either side of the segment's middle (left of its direction first).
bool middleSidePoints(const bm_segment &s, double d, bm_point *left, bm_point *right);

// Every edge of the graph by number, with the vertex (ring of meeting ends) where each ends.
struct EdgeTable {
    Buffer<bm_graphEdge *> edges;
    Buffer<int> endVertex;
    int vertexCount = 0;

    int endOf(const bm_graphEdge *e) const { return endVertex[static_cast<std::size_t>(e->number)]; }
    int startOf(const bm_graphEdge *e) const { return endOf(e->prev); }
};

bool numberGraph(bm_overlapGraph *graph, EdgeTable &table);

// Winding numbers of points with respect to the graph, its edges sorted into horizontal bands so
// that a point meets only the edges of its band.
class WindingIndex {
public:
    bool build(const EdgeTable &table);
    int windingAt(bm_point p) const;

private:
    int bandOf(double y) const;

    double top_ = 0;
    double bottom_ = 0;
    double bandHeight_ = 1;
    int bands_ = 0;
    Buffer<int> first_; // where each band's edges start in items_, one more at the end
    Buffer<const bm_graphEdge *> items_;
};

// Marks the edges: excluded unless the rule fills exactly one side; a boundary edge filled on its
// left is marked backward (the boundary runs with the fill on its right). Coincident edges
// between the same two vertices count as one.
bool markBoundaryEdges(int rule, const EdgeTable &table);

// Whether as many boundary edges leave every vertex as arrive there: the boundary then closes.
bool boundaryBalanced(const EdgeTable &table);

// The boundary as closed contours, each with the filled side on its right; null on an error.
bm_path *assembleBoundary(const EdgeTable &table);

// Moves the contours of the assembled boundary into a new path: outer contours (clockwise) get
// group numbers and are each followed by their holes (counter-clockwise). Null on an error.
bm_path *groupBoundary(bm_path *loops);

} // namespace bm::kernel

namespace bmk = bm::kernel;
