#include "brelmark/outlines/tracer/BitmapTrace.h"

#include "brelmark/outlines/tracer/Tracer.h"
#include "brelmark/records/Bitmap.h"
#include "brelmark/records/Shape.h"

#include <memory>
#include <new>

namespace bm {

namespace {

struct TracerRelease {
    void operator()(tracer::Tracer *engine) const { tracer::destroyTracer(engine); }
};

void appendTracedContours(const tracer::List<tracer::Record> &records, std::int32_t curveDegree, Shape &target)
{
    const std::int32_t offCurveKind = curveDegree == 3 ? bmCURVE : bmOFFCURVE;
    Contour *contour = nullptr;
    for (const tracer::Record *r = records.first(); r; r = r->next()) {
        const Point p = r->point();
        if (!contour || r->type == tracer::rtFirst) {
            contour = &target.contours.emplace_back();
            contour->nodes.emplace_back(bmMOVE, p);
        } else {
            contour->nodes.emplace_back(r->type == tracer::rtControl ? offCurveKind : bmLINE, p);
        }
    }
}

void dropSmallContours(Shape &target, std::int32_t minSize)
{
    if (minSize <= 0)
        return;
    target.contours.remove_if([minSize](const Contour &c) {
        const Rect box = c.boundingBox(Matrix(), true);
        return box.width() < minSize && box.height() < minSize;
    });
}

} // namespace

bool traceBitmap(const TraceOptions &options, Shape &target, const Bitmap &bitmap)
{
    try {
        const std::unique_ptr<tracer::Tracer, TracerRelease> engine(tracer::createTracer());
        tracer::setOptions(engine.get(), options);
        tracer::traceAll(engine.get(), bitmap);
        appendTracedContours(tracer::result(engine.get()), options.curveDegree, target);
    } catch (int) {
        return false;
    } catch (const std::bad_alloc &) {
        return false;
    }
    dropSmallContours(target, options.minSize);
    target.removeClosingDuplicates();
    target.autoSmooth();
    return true;
}

} // namespace bm
