// Fill paths and the visible-segment map of a 500-node shape data, rebuilt from scratch.
#include "model/geometry/CoordinateRounding.h"
#include "model/shapes/ShapeData.h"
#include "model/shapes/ShapeDataImpl.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <cmath>

namespace {

void ensurePathsApplication()
{
    static int argc = 1;
    static char name[] = "bench_shapes";
    static char *argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

// A ring of bumps: each a cubic arc out and a straight segment on; four nodes a bump.
mvContour bumpyRing(const QPointF &center, double radius, int bumps)
{
    mvNodeList nodes;
    const auto at = [&](double turn, double r) {
        const double angle = 2 * M_PI * turn / bumps;
        return center + QPointF(std::cos(angle), std::sin(angle)) * r;
    };
    for (int k = 0; k < bumps; ++k) {
        nodes.append(mvNode(at(k, radius), NodeType::On));
        nodes.append(mvNode(at(k + 0.25, radius * 1.15), NodeType::Curve));
        nodes.append(mvNode(at(k + 0.55, radius * 1.15), NodeType::Curve));
        nodes.append(mvNode(at(k + 0.8, radius), NodeType::On));
    }
    return mvContour(nodes, true);
}

// A square whose corner overshoots into a small loop; 5 nodes.
mvContour loopedSquare(const QPointF &origin)
{
    const QVector<QPointF> corners{{0, 0}, {110, 0}, {100, -10}, {100, 100}, {0, 100}};
    mvNodeList nodes;
    for (const QPointF &corner : corners)
        nodes.append(mvNode(origin + corner, NodeType::On));
    return mvContour(nodes, true);
}

mvShapeData fiveHundredNodes()
{
    mvShapeData data;
    QList<mvContour> contours;
    for (int i = 0; i < 4; ++i)
        contours.append(bumpyRing(QPointF(500 + 1200 * i, 400), 300 + 20 * i, 25));
    contours.append(bumpyRing(QPointF(500, 400), 150, 20));
    for (int i = 0; i < 4; ++i)
        contours.append(loopedSquare(QPointF(6000 + 200 * i, 0)));
    data.addContours(contours);
    return data;
}

void BM_EnsurePathsAndVisibleSegments500Nodes(benchmark::State &state)
{
    ensurePathsApplication();
    const CoordinateRoundingGuard exact(false);
    const mvShapeData data = fiveHundredNodes();
    ShapeDataImpl &impl = *data.shapeDataImpl();
    int nodes = 0;
    for (const mvContour &contour : data.contours())
        nodes += contour.nodesCount();
    state.counters["nodes"] = nodes;
    for (auto _ : state) {
        // What an edit leaves: every contour and the data itself stale.
        for (const mvContour &contour : qAsConst(impl.contours))
            contour.contourImpl()->invalidateGeometry();
        impl.invalidateGeometry();
        impl.ensurePaths();
        benchmark::DoNotOptimize(impl.closedPath.elementCount());
    }
    state.counters["loops"] = impl.visibleSegmentMap.entries().size();
}
BENCHMARK(BM_EnsurePathsAndVisibleSegments500Nodes)->Unit(benchmark::kMicrosecond);

} // namespace
