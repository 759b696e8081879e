#pragma once

#include "brelmark/outlines/tracer/TraceOptions.h"
#include "brelmark/outlines/tracer/TraceRecords.h"

namespace bm {
struct Bitmap;
}

// Turns the ink of a bitmap into closed outline contours. Every stage raises
// ERR_NOENOUGHMEMORY (an int) when memory runs out.
namespace tracer {

constexpr int ERR_NOENOUGHMEMORY = -1;

class Tracer;

Tracer *createTracer();
// Tolerance below 1 counts as 1; a curve degree other than 2 or 3 means straight lines only.
void setOptions(Tracer *engine, const bm::TraceOptions &options);
// Traces every contour of the bitmap (the bitmap is read, never kept).
void traceAll(Tracer *engine, const bm::Bitmap &bitmap);
// All contours one after the other, each starting with a record of type rtFirst; records of
// type rtControl are off-curve points, all others on-curve.
const List<Record> &result(const Tracer *engine);
void destroyTracer(Tracer *engine);

} // namespace tracer
