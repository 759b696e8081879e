// Evaluation and nearest-point search on one cubic segment record.
#include "model/contours/CurveEx.h"
#include "model/segments/ContourSegment.h"

#include <benchmark/benchmark.h>

namespace {

CurveEx benchCubic()
{
    const QPointF points[] = {{0, 0}, {120, 380}, {460, 410}, {600, 40}};
    return CurveEx(points, 4);
}

// One iteration is a million evaluations along the segment.
void BM_SegmentPointAtMillion(benchmark::State &state)
{
    const CurveEx curve = benchCubic();
    const ContourSegment segment(curve);
    for (auto _ : state) {
        QPointF sum;
        for (int i = 0; i < 1000000; ++i)
            sum += segment.pointAt(i * 1e-6);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_SegmentPointAtMillion)->Unit(benchmark::kMillisecond);

void BM_SegmentNearestParam(benchmark::State &state)
{
    const CurveEx curve = benchCubic();
    ContourSegment segment(curve);
    const QPointF probes[] = {{300, 200}, {50, 150}, {580, 300}, {700, -20}, {250, 420}, {10, -30}};
    int i = 0;
    for (auto _ : state) {
        double t = 0, distance = 0;
        benchmark::DoNotOptimize(segment.nearestParam(probes[i++ % 6], t, distance, 0.001));
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_SegmentNearestParam)->Unit(benchmark::kMicrosecond);

} // namespace
