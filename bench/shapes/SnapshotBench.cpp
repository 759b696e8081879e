// Undo snapshots of an element: what storing a history state costs for a shape over a
// 200-node outline, and for its data, which holds the nodes.
#include "model/contours/Contour.h"
#include "model/contours/Node.h"
#include "model/shapes/Shape.h"
#include "model/shapes/ShapeData.h"
#include "model/shapes/ShapeDataImpl.h"
#include "model/shapes/ShapeImpl.h"
#include "model/storage/BlockTags.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace snapshotbench {

constexpr int kNodes = 200;

// Four closed contours of 50 on-curve nodes each, around circles.
mvShape makeShape()
{
    registerBlockTags();
    mvShapeData data;
    for (int c = 0; c < 4; ++c) {
        mvNodeList nodes;
        for (int i = 0; i < kNodes / 4; ++i) {
            const double angle = 2 * M_PI * i / (kNodes / 4);
            nodes.append(mvNode(QPointF(300 * c + 100 * std::cos(angle), 100 * std::sin(angle)), NodeType::On));
        }
        data.addContour(mvContour(nodes, true));
    }
    mvShape shape(data);
    shape.shapeImpl()->setMatrix(QTransform::fromTranslate(10, 20));
    return shape;
}

void shapeSnapshot(benchmark::State &state)
{
    const mvShape shape = makeShape();
    ShapeImpl &impl = *shape.shapeImpl();
    uint index = 0;
    for (auto _ : state) {
        impl.createHistoryState(++index % 64);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(shapeSnapshot)->Unit(benchmark::kMicrosecond);

void shapeDataSnapshot(benchmark::State &state)
{
    const mvShape shape = makeShape();
    ShapeDataImpl &data = *shape.shapeImpl()->dataImpl;
    uint index = 0;
    for (auto _ : state) {
        data.createHistoryState(++index % 64);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(shapeDataSnapshot)->Unit(benchmark::kMicrosecond);

} // namespace snapshotbench
