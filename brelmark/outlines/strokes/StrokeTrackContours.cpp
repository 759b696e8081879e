#include "brelmark/geometry/strokes/StrokeTrack.h"

#include "brelmark/builder/Builder.h"
#include "brelmark/geometry/contours/Contour.h"
#include "brelmark/records/Shape.h"

namespace bm {

namespace {

constexpr double kStrokeDropSquared = 0.5;
constexpr double kStrokeFitTolerance = 1.0;

bool endsStrokeContour(const OutlinePoint &p) { return p.mark >= kStrokeContourEnd; }

void addStrokePolygons(Shape &shape, const std::vector<OutlinePoint> &out, bool open)
{
    Contour *contour = &shape.addContour(Contour(open));
    contour->nodes.emplace_back(bmMOVE, out[0].point());
    for (size_t i = 1; i < out.size(); ++i) {
        const Point p = out[i].point();
        if (endsStrokeContour(out[i - 1])) {
            if (!contour->open)
                contour->removeClosingDuplicate(true);
            contour = &shape.addContour(Contour(false));
            contour->nodes.emplace_back(bmMOVE, p);
            continue;
        }
        const bool afterStart = contour->nodes.size() == 1;
        if (!afterStart && squaredDistance(p, contour->nodes.back().point) <= kStrokeDropSquared)
            continue;
        contour->nodes.emplace_back(bmLINE, p);
    }
    if (!contour->open)
        contour->removeClosingDuplicate(true);
}

// Fits the run and appends it, without repeating the point the contour already ends on.
void appendStrokeRun(Contour &contour, const std::vector<OutlinePoint> &out, size_t from, size_t to)
{
    std::vector<Point> run;
    run.reserve(to - from + 1);
    for (size_t k = from; k <= to; ++k)
        run.push_back(out[k].point());
    Contour fitted(run, kStrokeFitTolerance);
    if (fitted.nodes.empty())
        return;
    if (!contour.nodes.empty() && fuzzyEqualPoint(fitted.nodes.front().point, contour.nodes.back().point))
        fitted.nodes.pop_front();
    else
        fitted.nodes.front().kind = bmLINE;
    contour.nodes.splice(contour.nodes.end(), fitted.nodes);
}

void addStrokeCurves(Shape &shape, const std::vector<OutlinePoint> &out, bool open)
{
    Builder builder;
    builder.beginShape(std::string(), 0, false);
    builder.beginContour(open, 0);
    builder.moveTo(out[0].point(), 0);
    size_t runStart = 0;
    for (size_t i = 1; i < out.size(); ++i) {
        if (endsStrokeContour(out[i - 1])) {
            builder.endContour(false);
            builder.beginContour(open, 0);
            builder.moveTo(out[i].point(), 0);
        }
        if (out[i].mark < kStrokeCorner && i + 1 < out.size())
            continue;
        if (builder.currentContour)
            appendStrokeRun(*builder.currentContour, out, runStart, i);
        runStart = endsStrokeContour(out[i]) ? i + 1 : i;
    }
    builder.endContour(false);
    if (!builder.currentShape)
        return;
    builder.currentShape->autoSmooth();
    shape.contours.splice(shape.contours.end(), builder.currentShape->contours);
}

} // namespace

void StrokeTrack::makeOutline(Shape &shape, const StrokeNib &nib, int flags) const
{
    std::vector<OutlinePoint> out;
    outlinePoints(nib, out, flags);
    if (out.size() < 2)
        return;
    const bool open = (flags & (FirstSideOnly | SecondSideOnly)) != 0;
    if (flags & ThroughBuilder)
        addStrokeCurves(shape, out, open);
    else
        addStrokePolygons(shape, out, open);
}

} // namespace bm
