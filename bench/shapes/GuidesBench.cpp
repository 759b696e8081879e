// The snapping questions over a glyph's worth of guides: distance and offset of one point.
#include "model/guides/GuideLine.h"

#include <benchmark/benchmark.h>

#include <QList>

namespace guidesbench {

// Horizontal, vertical and slanted guides, some with markers or end points as targets.
QList<mvGuideLine> makeGuides(int count)
{
    QList<mvGuideLine> guides;
    for (int i = 0; i < count; ++i) {
        const double at = 7.0 * i;
        switch (i % 4) {
        case 0:
            guides.append(mvGuideLine(QPointF(0, at), QPointF(100, at), mvSnaps::Horizontal));
            break;
        case 1:
            guides.append(mvGuideLine(QPointF(at, 0), QPointF(at, 100), mvSnaps::Vertical));
            break;
        case 2:
            guides.append(mvGuideLine(QPointF(at, -at), QPointF(at + 80, 60 - at), mvSnaps::Vector));
            break;
        default:
            guides.append(mvGuideLine(QPointF(-at, at), QPointF(100 - at, at + 30), 0));
            guides.last().addMarkerAt(QPointF(50 - at, at + 15), 0, mvSnaps::HandMarker);
            guides.last().addMarkerAt(QPointF(20 - at, at + 6), 0, mvSnaps::AutoMarker);
            break;
        }
    }
    return guides;
}

void BM_GuidesDistanceAndOffset(benchmark::State &state)
{
    const QList<mvGuideLine> guides = makeGuides(static_cast<int>(state.range(0)));
    const QPointF point(333.3, 412.7);
    for (auto _ : state) {
        double distances = 0;
        QPointF offsets;
        for (const mvGuideLine &guide : guides) {
            distances += guide.distanceTo(point, 0);
            offsets += guide.offsetTo(point, 0);
        }
        benchmark::DoNotOptimize(distances);
        benchmark::DoNotOptimize(offsets);
    }
}
BENCHMARK(BM_GuidesDistanceAndOffset)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace guidesbench
