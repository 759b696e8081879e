#include "brelmark/outlines/tracer/Tracer.h"

#include "brelmark/geometry/curves/Angles.h"
#include "brelmark/outlines/tracer/TraceEngine.h"

#include <cmath>
#include <new>

namespace tracer {

namespace {

constexpr double kLinesOnlyCornerCos = 2.0; // above any cosine: every vertex is a corner
constexpr double kCurvesCornerCos = 0.1;    // turns of about 84.3 degrees or more

} // namespace

void Tracer::setOptions(const bm::TraceOptions &options)
{
    step_ = options.tolerance < 1 ? 1 : options.tolerance;
    tolerance_ = step_;
    curveFit_ = options.curveFit;
    straightenSin_ = std::sin(options.straightenAngle * bm::kRadiansPerDegree);
    extremes_ = options.extremes;
    mode_ = options.curveDegree == 2 || options.curveDegree == 3 ? options.curveDegree : 0;
    cornerCos_ = mode_ == 0 ? kLinesOnlyCornerCos : kCurvesCornerCos;
}

void Tracer::traceAll(const bm::Bitmap &bitmap)
{
    sizeArea(bitmap);
    while (findStart()) {
        walkBoundary();
        straighten();
        hole_ = !points_.first()->inside;
        buildVertices();
        processContour();
        edges_.clear();
        vertices_.clear();
    }
    source_ = nullptr;
}

void Tracer::clear()
{
    edges_.clear();
    vertices_.clear();
    points_.clear();
    output_.clear();
    visited_ = bm::Bitmap();
    newest_ = middle_ = oldest_ = nullptr;
    lastEmitted_ = nullptr;
}

Tracer *createTracer()
{
    try {
        return new Tracer;
    } catch (const std::bad_alloc &) {
        throw ERR_NOENOUGHMEMORY;
    }
}

void setOptions(Tracer *engine, const bm::TraceOptions &options) { engine->setOptions(options); }

void traceAll(Tracer *engine, const bm::Bitmap &bitmap)
{
    try {
        engine->traceAll(bitmap);
    } catch (const std::bad_alloc &) {
        throw ERR_NOENOUGHMEMORY;
    }
}

const List<Record> &result(const Tracer *engine) { return engine->output(); }

void destroyTracer(Tracer *engine)
{
    if (!engine)
        return;
    engine->clear();
    delete engine;
}

} // namespace tracer
