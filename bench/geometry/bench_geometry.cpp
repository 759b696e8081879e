#include "brelmark/geometry/contours/Contour.h"
#include "brelmark/geometry/curves/Curve.h"
#include "brelmark/geometry/curves/Matrix.h"
#include "brelmark/geometry/kernel/Kernel.h"
#include "brelmark/records/Shape.h"

#include "FreeTypeOutlines.h"
#include "TestFonts.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

const std::vector<bmtest::OutlineGlyph> &dejaVuOutlines()
{
    static const std::vector<bmtest::OutlineGlyph> glyphs = [] {
        const std::string path = bmtest::dejaVuSans();
        return path.empty() ? std::vector<bmtest::OutlineGlyph>() : bmtest::loadOutlines(path);
    }();
    return glyphs;
}

// One shape per glyph, holding its contours.
std::vector<bm::Shape> shapesOf(const std::vector<bmtest::OutlineGlyph> &glyphs)
{
    std::vector<bm::Shape> shapes(glyphs.size());
    for (std::size_t i = 0; i < glyphs.size(); ++i)
        for (const bm::Contour &c : glyphs[i].contours)
            shapes[i].addContour(c);
    return shapes;
}

// Exact boxes of every contour of DejaVu Sans; one iteration is the whole font.
void exactBoxesOfDejaVuSans(benchmark::State &state)
{
    const auto &glyphs = dejaVuOutlines();
    if (glyphs.empty()) {
        state.SkipWithError("DejaVuSans.ttf is not installed");
        return;
    }
    std::size_t contours = 0;
    for (auto _ : state) {
        contours = 0;
        for (const auto &glyph : glyphs) {
            for (const bm::Contour &contour : glyph.contours) {
                benchmark::DoNotOptimize(contour.boundingBox(bm::Matrix(), true));
                ++contours;
            }
        }
    }
    state.counters["contours"] = double(contours);
}
BENCHMARK(exactBoxesOfDejaVuSans)->Unit(benchmark::kMillisecond);

// Rendering of a curve at quality 30; one iteration is one curve.
void renderCurveAtQuality30(benchmark::State &state)
{
    const bm::Curve curves[] = {
        {{0, 0}, {0, 300}, {400, 500}, {700, 500}},
        {{0, 0}, {120, 10}, {180, 40}, {200, 90}},
        {{0, 0}, {10, 10}, {-5, 10}, {5, 0}},
        {{100, 700}, {100, 300}, {550, 100}, {600, -20}},
    };
    std::array<bm::Point, bm::kMaxRenderSamples> out;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(curves[i & 3].render(out, 30));
        benchmark::ClobberMemory();
        ++i;
    }
}
BENCHMARK(renderCurveAtQuality30);

// Overlap removal of every glyph of DejaVu Sans; one iteration is the whole font.
void removeOverlapsOfDejaVuSans(benchmark::State &state)
{
    const auto &glyphs = dejaVuOutlines();
    if (glyphs.empty()) {
        state.SkipWithError("DejaVuSans.ttf is not installed");
        return;
    }
    const std::vector<bm::Shape> shapes = shapesOf(glyphs);
    for (auto _ : state) {
        for (const bm::Shape &original : shapes) {
            bm::Shape s = original;
            benchmark::DoNotOptimize(s.removeOverlap(false));
        }
    }
    state.counters["glyphs"] = double(shapes.size());
}
BENCHMARK(removeOverlapsOfDejaVuSans)->Unit(benchmark::kMillisecond);

// A closed polygon of n nodes on a circle.
bm::Contour circleOfNodes(double cx, double cy, double r, int n)
{
    bm::Contour c;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * 3.14159265358979323846 * i / n;
        c.nodes.emplace_back(i == 0 ? bm::bmMOVE : bm::bmLINE, bm::Point(cx + r * std::cos(a), cy + r * std::sin(a)));
    }
    return c;
}

// Overlap removal of two overlapping circles of 500 nodes each.
void removeOverlapOfTwoCircles(benchmark::State &state)
{
    bm::Shape circles;
    circles.addContour(circleOfNodes(0, 0, 500, 500));
    circles.addContour(circleOfNodes(400, 100, 500, 500));
    for (auto _ : state) {
        bm::Shape s = circles;
        benchmark::DoNotOptimize(s.removeOverlap(false));
    }
}
BENCHMARK(removeOverlapOfTwoCircles)->Unit(benchmark::kMillisecond);

// Fitting of a 10,000-point freehand stroke (a wobbling spiral) as a freehand tool does it: the
// points, then a refit of the result. Target: under 20 ms per stroke.
void fitFreehandStroke10000Points(benchmark::State &state)
{
    std::vector<bm_point> stroke;
    for (int i = 0; i < 10000; ++i) {
        const double a = i * 0.002;
        const double r = 100 + 20 * a + 3 * std::sin(a * 7);
        stroke.push_back({r * std::cos(a), r * std::sin(a)});
    }
    for (auto _ : state) {
        bm::pathTakeError();
        bm::PathPtr path(bm_path_new());
        bm_path_fitPoints(path.get(), stroke.data(), stroke.size(), 1.0, true);
        bm::PathPtr refitted(bm_path_fitContours(path.get(), 1.0, 60, 30, false, false, true));
        benchmark::DoNotOptimize(refitted.get());
    }
}
BENCHMARK(fitFreehandStroke10000Points)->Unit(benchmark::kMillisecond);

// Offset by 20 units (miter joins, curve splitting on, as the bold action does) of every glyph of
// DejaVu Sans, each glyph converted to a kernel path first; one iteration is the whole font.
// Target: under 200 ms.
void offsetEveryGlyphOfDejaVuSans(benchmark::State &state)
{
    const auto &glyphs = dejaVuOutlines();
    if (glyphs.empty()) {
        state.SkipWithError("DejaVuSans.ttf is not installed");
        return;
    }
    const std::vector<bm::Shape> shapes = shapesOf(glyphs);
    for (auto _ : state) {
        for (const bm::Shape &shape : shapes) {
            bm::PathPtr path = shape.toKernelPath(false, false);
            if (!path)
                continue;
            bm::PathPtr offset(bm_path_offset(path.get(), 20, 2, 10, true));
            benchmark::DoNotOptimize(offset.get());
            bm::pathTakeError();
        }
    }
    state.counters["glyphs"] = double(shapes.size());
}
BENCHMARK(offsetEveryGlyphOfDejaVuSans)->Unit(benchmark::kMillisecond);

// Cubic-to-quadratic conversion (tolerance 2) of every contour of Cantarell Regular's CFF
// outlines; one iteration is the whole font. Target: under 50 ms.
void cubicToQuadraticOfCantarell(benchmark::State &state)
{
    const std::string path = bmtest::systemFont("Cantarell-Regular.otf");
    if (path.empty()) {
        state.SkipWithError("Cantarell-Regular.otf is not installed");
        return;
    }
    const std::vector<bmtest::OutlineGlyph> glyphs = bmtest::loadOutlines(path);
    for (auto _ : state) {
        for (const auto &glyph : glyphs) {
            for (bm::Contour contour : glyph.contours) {
                contour.toShortSplines(2.0, false, false);
                benchmark::DoNotOptimize(contour.nodes.size());
            }
        }
    }
    state.counters["glyphs"] = double(glyphs.size());
}
BENCHMARK(cubicToQuadraticOfCantarell)->Unit(benchmark::kMillisecond);

// Compatibility check plus blend of two masters of about 200 nodes (cubic arcs of ellipses).
// Target: under 100 microseconds.
bm::Contour ellipseOfArcs(double rx, double ry, int arcs)
{
    const double pi = std::acos(-1.0);
    const double k = 4.0 / 3.0 * std::tan(pi / (2 * arcs));
    bm::Contour c;
    for (int i = 0; i < arcs; ++i) {
        const double a0 = 2 * pi * i / arcs;
        const double a1 = 2 * pi * (i + 1) / arcs;
        if (i == 0)
            c.nodes.emplace_back(bm::bmMOVE, bm::Point(rx, 0));
        c.nodes.emplace_back(bm::bmCURVE,
                             bm::Point(rx * (std::cos(a0) - k * std::sin(a0)), ry * (std::sin(a0) + k * std::cos(a0))));
        c.nodes.emplace_back(bm::bmCURVE,
                             bm::Point(rx * (std::cos(a1) + k * std::sin(a1)), ry * (std::sin(a1) - k * std::cos(a1))));
        c.nodes.emplace_back(bm::bmLINE, bm::Point(rx * std::cos(a1), ry * std::sin(a1)));
    }
    c.nodes.pop_back(); // the last arc closes back onto the start node
    return c;
}

void compatibilityAndBlendOf200Nodes(benchmark::State &state)
{
    const bm::Contour light = ellipseOfArcs(300, 400, 67);
    const bm::Contour bold = ellipseOfArcs(380, 420, 67);
    for (auto _ : state) {
        const int compatible = light.compatibility(bold, true);
        const bm::Contour blended(light, bold, 0.5, 0.5, 0);
        benchmark::DoNotOptimize(compatible);
        benchmark::DoNotOptimize(blended.nodes.size());
    }
    state.counters["nodes"] = double(light.nodes.size());
}
BENCHMARK(compatibilityAndBlendOf200Nodes)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
