#pragma once

#include "brelmark/outlines/tracer/Tracer.h"
#include "brelmark/records/Bitmap.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tracer {

// Pair classification results besides the extreme kinds (rtMaxY..rtMinX); they double as
// the kinds of non-straight edges.
enum PairClass : int { pcNone = 0, pcDropVertex = 1, pcDropSuccessor = 2, pcInflection = 3 };

// What the fit of a run of consecutive edges answers.
struct RunFit {
    std::vector<bm::Point> controls; // none: the run is a straight line
    bool accepted = false;
    std::size_t worst = 0; // on failure, the run's vertex to cut it back to (0: drop one edge)
};

// One engine traces one bitmap: the boundary of each ink region is walked on the pixel grid,
// straightened into a polygon, classified into corners and smooth vertices and written out
// as lines, quadratic or cubic curves.
class Tracer {
public:
    void setOptions(const bm::TraceOptions &options);
    void traceAll(const bm::Bitmap &bitmap);
    const List<Record> &output() const { return output_; }
    void clear();

private:
    // Boundary walk (TraceScan.cpp).
    void sizeArea(const bm::Bitmap &bitmap);
    bool isInk(std::int64_t x, std::int64_t y) const;
    std::uint8_t *visitedByte(std::int32_t x, std::int32_t y) const;
    bool isVisited(std::int32_t x, std::int32_t y) const;
    TracePoint *addPoint(std::int32_t x, std::int32_t y);
    bool findStart();
    void walkBoundary();

    // Polygon (TraceStraighten.cpp).
    void straighten();
    void keepFewPoints();
    void straightenBySight();
    void buildVertices();

    // Vertices (TraceVertices.cpp).
    int classifyPair(const Record *v, const Record *w) const;
    void removeCollinearVertices();
    void classifyVertices();

    // Edges (TraceEdges.cpp).
    void buildEdges();
    void snapEdge(Edge *edge);
    void settleEdge(Edge *edge);
    void checkBulge(Edge *edge);
    void sharpenCorners();
    void computeTangents(Edge *edge) const;
    void recomputeTangents();

    // Extremes (TraceExtremes.cpp).
    void addExtremes();
    void correctAxisPair(Edge *first, Edge *second);
    void splitAtExtreme(Edge *edge);

    // Output (TraceEmission.cpp, TraceFits.cpp).
    void processContour();
    void emit(const bm::Point &p, std::int32_t type);
    void finishContour();
    void emitDot();
    void emitLens();
    void emitEdges();
    Edge *emitRun(Edge *from);
    std::vector<Edge *> collectRun(Edge *from) const;
    RunFit fitRun(const std::vector<Edge *> &run) const;
    RunFit fitQuadratic(const std::vector<Edge *> &run) const;
    RunFit fitCubic(const std::vector<Edge *> &run) const;
    RunFit singleCubic(const Edge *edge) const;

    // Walker: the corners of the walking triangle, newest to oldest.
    TracePoint *newest_ = nullptr;
    TracePoint *middle_ = nullptr;
    TracePoint *oldest_ = nullptr;
    std::int32_t step_ = 1;
    std::int32_t count_ = 0; // walked points on the start point's side
    bool startSide_ = false;

    bm::Bitmap visited_; // one bit per pixel of the traced area
    const bm::Bitmap *source_ = nullptr;
    std::int32_t width_ = 0; // traced area: the part of the bitmap its pixel data covers
    std::int32_t height_ = 0;
    std::int32_t scanX_ = 0;
    std::int32_t scanY_ = 0;
    bool scanInside_ = false;

    List<TracePoint> points_;
    List<Record> output_;
    List<Record> vertices_;
    List<Edge> edges_;
    std::int32_t vertexCount_ = 0;
    bool hole_ = false; // the contour was entered from ink to background
    Record *lastEmitted_ = nullptr;

    double cornerCos_ = 0.1;
    double curveFit_ = 1.0;
    double straightenSin_ = 0;
    double tolerance_ = 1;
    bool extremes_ = false;
    std::int32_t mode_ = 3; // 2 quadratic, 3 cubic, 0 straight lines
};

} // namespace tracer
