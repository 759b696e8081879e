#pragma once

#include "brelmark/geometry/contours/Contour.h"
#include "brelmark/geometry/curves/Curve.h"
#include "brelmark/geometry/curves/Matrix.h"
#include "brelmark/geometry/curves/Point.h"
#include "brelmark/geometry/pens/Transfer.h"
#include "brelmark/geometry/kernel/Kernel.h"

#include <list>
#include <vector>

namespace bm {

// Builds a kernel path from the contours streamed into it, every point mapped through
// `matrix`. Quadratic runs become their equivalent cubics. Only the first shape that has
// contours is taken; open contours only when acceptOpen is set. The pen never frees the
// path: the caller takes it.
class BuildApuPath : public Transfer {
public:
    bm_path *path = nullptr;
    Matrix matrix;
    Point current; // last point received, unmapped
    Point start;   // first point of the current sub-path
    bool closed = false;
    bool quadPending = false; // a quadratic piece (quadStart, quadOff, ...) is open
    Point quadStart;
    Point quadOff;
    bool acceptOpen = false;

    BuildApuPath(const Matrix &m, bool acceptOpenContours) : matrix(m), acceptOpen(acceptOpenContours) {}

    PathPtr takePath();

    bool beginShape(const std::string &name, int contourCount, bool hasPicture) override;
    bool beginContour(int open, int nodeCount) override;
    void moveTo(const Point &p, int smooth) override;
    void lineTo(const Point &p, int smooth) override;
    void offCurve(const Point &p, int smooth) override;
    void curveTo(const Point &c1, const Point &c2, const Point &p, int smooth) override;
    void endContour(bool closedByCurve) override;

private:
    bm_point mapped(const Point &p) const;
    void addQuadratic(const Point &end);
    void finishSubPath();
    bool inSubPath_ = false;
};

// Where the path-to-contour callbacks write. With `contours` set, every move appends a new
// open contour there; otherwise all nodes go to `contour` (a move adds no contour).
struct ContourSink {
    std::list<Contour> *contours = nullptr;
    Contour *contour = nullptr;
};

// Walks the path (newest contour first) into the sink: move gives a kind-0 node, line a
// kind-1 node, curve two handles and a kind-1 node; a closed contour is marked closed.
void readKernelPath(const bm_path *path, ContourSink &sink);

// Open contours of cubic records; a record whose start is not the previous end starts a
// contour. Handles retracted onto their nodes over more than 10 units make a line.
PathPtr kernelPathFromCurves(const std::vector<Curve> &curves);
// Every segment as a cubic; lines get their handles at the thirds.
std::vector<Curve> curvesFromKernelPath(const bm_path *path);

// Fits cubic curves through the points and writes them into the contour, which becomes open
// (or closed when the fit closes); the kernel error is taken and dropped.
void writeFittedPoints(Contour &contour, const std::vector<Point> &points, double tolerance);

} // namespace bm
