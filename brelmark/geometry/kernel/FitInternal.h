#pragma once

#include "brelmark/geometry/kernel/Kernel.h"
#include "brelmark/geometry/kernel/KernelBuffer.h"

#include <cstddef>
#include <cstdint>

// The curve fitter shared by contour refitting, simplification and point-run fitting.
namespace bm::kernel {

// Sample flags.
constexpr std::uint32_t kFitCorner = 1;
constexpr std::uint32_t kFitSmooth = 2;
constexpr std::uint32_t kFitUneven = 4;
constexpr std::uint32_t kFitNode = 16;
constexpr std::uint32_t kFitVertical = 32;
constexpr std::uint32_t kFitHorizontal = 64;
constexpr std::uint32_t kFitExtreme = 128;

// Extreme flags of a fit.
constexpr unsigned kFitSplitX = 1;
constexpr unsigned kFitSplitY = 2;
constexpr unsigned kFitMarkX = 4;
constexpr unsigned kFitMarkY = 8;

constexpr std::size_t kFitMaxSamples = 32768; // 1 MiB of samples

struct FitSample {
    bm_point p;
    double t;
    std::uint32_t flags;
};

struct FitContext {
    bm_path *out = nullptr;
    Buffer<FitSample> samples;
    std::size_t capacity = 0; // reserved samples
    bm_point t1{0, 0};       // unit tangents of the piece being fitted, both pointing inwards
    bm_point t2{0, 0};
    bm_point firstOut{0, 0}; // outgoing reference point of the first segment
    bm_point lastIn{0, 0};   // incoming reference point of the last sample
    int firstKind = 0;       // 1 line, 2 curve
    double tolerance = 0;
    double handleCap = 0;
    double handleLimit = 0;
    double cornerThreshold = 0; // 2 sin(angle / 2)
    double density = 0;
    double tenthWidth = 0;
    double tenthHeight = 0;
    double lineTotal = 0;
    double curveTotal = 0;
    int lineCount = 0;
    int curveCount = 0;
    int subdivisions = 1;
    int failed = 0;
    bool closed = false;
    bool movePending = false;
    unsigned extremes = 0;
};

// Sizes the sample buffer before sampling; false with the error set when it cannot.
bool fitReserve(FitContext &ctx, std::size_t samples);
// Appends a sample, growing the buffer by a tenth (at least 10); false with the error set when it cannot.
bool fitAddSample(FitContext &ctx, bm_point p, std::uint32_t flags);
// A segment whose handles lie on its ends.
bool fitIsLine(const bm_node *previous, const bm_node *node);

// Sampling (FitSampling.cpp).
void fitPrepareContour(FitContext &ctx, bm_contour *contour);
void fitSampleContour(FitContext &ctx, const bm_node *first, int nodeCount, bool nodeRun, bool detectClosed);
void fitMarkExtremes(FitContext &ctx, bool xAxis, bool minima);
void fitSettleUneven(FitContext &ctx);
// Parameter of an x (flag 1) or y (flag 2) extreme well inside the segment, or -1.
double fitExtremeParam(const bm_segment &s, unsigned flags, double tolerance);

// Fitting and emission (FitPieces.cpp).
void fitAll(FitContext &ctx);
// Fits one cubic through the samples start..end (count n) with the context's tangents.
bool fitIterate(FitContext &ctx, std::size_t start, std::size_t n, bm_segment *out, std::size_t *worst);
bm_point fitTangent(const FitContext &ctx, std::size_t i, bool forward);

// Refits one contour into the output path; the contour is edited by the preparation.
// Answers the number of pieces that failed on the first try (modulo 256).
int fitContour(bm_contour *contour, bm_path *out, double tolerance, double cornerAngle, int subdivisions,
               unsigned extremes, bool detectClosed);

// Box diagonal.
inline double boxDiagonal(const bm_box &box)
{
    if (box.xMax < box.xMin)
        return 0;
    return bm_hypot(box.xMax - box.xMin, box.yMax - box.yMin);
}

inline bm_point fitUnit(bm_point v)
{
    const double length = bm_hypot(v.x, v.y);
    return length > 0 ? bm_point{v.x / length, v.y / length} : v;
}

inline unsigned fitExtremeFlags(bool keepX, bool keepY)
{
    return (keepX ? kFitSplitX | kFitMarkX : 0u) | (keepY ? kFitSplitY | kFitMarkY : 0u);
}

// Contours of a path in list order, so that callers can walk them backwards.
bool collectContours(const bm_path *path, Buffer<bm_contour *> &out);

} // namespace bm::kernel

namespace bmk = bm::kernel;
