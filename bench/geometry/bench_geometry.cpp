#include "brelmark/geometry/Contour.h"
#include "brelmark/geometry/Curve.h"
#include "brelmark/geometry/Matrix.h"

#include "FreeTypeOutlines.h"
#include "TestFonts.h"

#include <benchmark/benchmark.h>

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

} // namespace

BENCHMARK_MAIN();
