#include "brelmark/geometry/pens/PathPen.h"

#include "brelmark/geometry/pens/MeasuringPens.h"

namespace bm {

namespace {

// Handles within 1 unit of their nodes on a segment longer than 10 units draw a line.
constexpr double kPenRetractedSquared = 1;
constexpr double kPenLongSquared = 100;

bool penIsRetractedLine(const Point &from, const Point &c1, const Point &c2, const Point &p)
{
    return squaredDistance(c1, from) <= kPenRetractedSquared && squaredDistance(p, c2) <= kPenRetractedSquared
           && squaredDistance(p, from) > kPenLongSquared;
}

Point penPoint(bm_point p) { return {p.x, p.y}; }

void penAddNode(ContourSink &sink, std::int32_t kind, bm_point p)
{
    if (sink.contour)
        sink.contour->nodes.emplace_back(kind, penPoint(p), false);
}

void penSinkMove(void *context, bm_point p)
{
    auto &sink = *static_cast<ContourSink *>(context);
    if (sink.contours) {
        sink.contours->emplace_back(true);
        sink.contour = &sink.contours->back();
    }
    penAddNode(sink, bmMOVE, p);
}

void penSinkLine(void *context, bm_point p) { penAddNode(*static_cast<ContourSink *>(context), bmLINE, p); }

void penSinkCurve(void *context, bm_point c1, bm_point c2, bm_point p)
{
    auto &sink = *static_cast<ContourSink *>(context);
    penAddNode(sink, bmCURVE, c1);
    penAddNode(sink, bmCURVE, c2);
    penAddNode(sink, bmLINE, p);
}

void penSinkClose(void *context)
{
    auto &sink = *static_cast<ContourSink *>(context);
    if (sink.contour)
        sink.contour->open = false;
}

// Collects the segments of a path as cubics.
struct PenCurveList {
    std::vector<Curve> curves;
    Point last;
};

void penListMove(void *context, bm_point p) { static_cast<PenCurveList *>(context)->last = penPoint(p); }

void penListLine(void *context, bm_point p)
{
    auto &list = *static_cast<PenCurveList *>(context);
    list.curves.emplace_back(list.last, penPoint(p));
    list.last = penPoint(p);
}

void penListCurve(void *context, bm_point c1, bm_point c2, bm_point p)
{
    auto &list = *static_cast<PenCurveList *>(context);
    list.curves.emplace_back(list.last, penPoint(c1), penPoint(c2), penPoint(p));
    list.last = penPoint(p);
}

} // namespace

PathPtr BuildApuPath::takePath()
{
    PathPtr taken(path);
    path = nullptr;
    return taken;
}

bm_point BuildApuPath::mapped(const Point &p) const
{
    const Point q = p.transformed(matrix);
    return {q.x, q.y};
}

bool BuildApuPath::beginShape(const std::string &, int contourCount, bool)
{
    if (path || contourCount == 0)
        return false;
    path = bm_path_new();
    return path != nullptr;
}

bool BuildApuPath::beginContour(int open, int)
{
    if (open && !acceptOpen)
        return false;
    if (!path)
        path = bm_path_new();
    if (!path)
        return false;
    quadPending = false;
    inSubPath_ = false;
    closed = !open;
    return true;
}

void BuildApuPath::moveTo(const Point &p, int)
{
    // An inner move ends the sub-path before it as the contour would end.
    if (inSubPath_)
        finishSubPath();
    start = p;
    current = p;
    quadPending = false;
    inSubPath_ = true;
    bm_path_moveTo(path, mapped(p));
}

void BuildApuPath::addQuadratic(const Point &end)
{
    const Curve c = raisedQuadratic(quadStart, quadOff, end);
    bm_path_curveTo(path, mapped(c.q1), mapped(c.q2), mapped(c.q3));
}

void BuildApuPath::lineTo(const Point &p, int)
{
    if (quadPending) {
        addQuadratic(p);
        quadPending = false;
    } else {
        bm_path_lineTo(path, mapped(p));
    }
    current = p;
}

void BuildApuPath::offCurve(const Point &p, int)
{
    if (quadPending) {
        const Point implied = (current + p) / 2;
        addQuadratic(implied);
        quadStart = implied;
    } else {
        quadStart = current;
        quadPending = true;
    }
    quadOff = p;
    current = p;
}

void BuildApuPath::curveTo(const Point &c1, const Point &c2, const Point &p, int)
{
    if (penIsRetractedLine(current, c1, c2, p))
        bm_path_lineTo(path, mapped(p));
    else
        bm_path_curveTo(path, mapped(c1), mapped(c2), mapped(p));
    current = p;
}

void BuildApuPath::finishSubPath()
{
    if (quadPending) {
        addQuadratic(start);
        quadPending = false;
    }
    if (closed)
        bm_path_close(path);
}

void BuildApuPath::endContour(bool)
{
    if (inSubPath_)
        finishSubPath();
    inSubPath_ = false;
}

void readKernelPath(const bm_path *path, ContourSink &sink)
{
    bm_emitCallbacks callbacks{&sink, penSinkMove, penSinkLine, penSinkCurve, penSinkClose, nullptr};
    bm_path_forEach(path, callbacks);
}

PathPtr kernelPathFromCurves(const std::vector<Curve> &curves)
{
    BuildApuPath pen(Matrix(), true);
    bool started = false;
    for (const Curve &c : curves) {
        if (!started || c.q0 != pen.current) {
            if (started)
                pen.endContour(false);
            pen.beginContour(1, -1);
            pen.moveTo(c.q0, 0);
            started = true;
        }
        pen.curveTo(c.q1, c.q2, c.q3, 0);
    }
    if (started)
        pen.endContour(false);
    return pen.takePath();
}

std::vector<Curve> curvesFromKernelPath(const bm_path *path)
{
    PenCurveList list;
    bm_emitCallbacks callbacks{&list, penListMove, penListLine, penListCurve, nullptr, nullptr};
    bm_path_forEach(path, callbacks);
    return std::move(list.curves);
}

void writeFittedPoints(Contour &contour, const std::vector<Point> &points, double tolerance)
{
    pathTakeError();
    PathPtr path(bm_path_new());
    std::vector<bm_point> samples;
    samples.reserve(points.size());
    for (const Point &p : points)
        samples.push_back({p.x, p.y});
    bm_path_fitPoints(path.get(), samples.data(), samples.size(), tolerance, true);
    if (PathPtr refitted{bm_path_offsetContours(path.get(), tolerance, 60.0, 30, false, false, true)})
        path = std::move(refitted);
    contour.open = true;
    ContourSink sink{nullptr, &contour};
    readKernelPath(path.get(), sink);
    path.reset();
    pathTakeError();
}

} // namespace bm
