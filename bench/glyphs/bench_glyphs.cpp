#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/glyphs/GlyphsR.h"
#include "brelmark/records/Layer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// A closed contour of `arcs` cubic arcs around a circle (3 * arcs nodes).
bm::Contour roundContour(double cx, double cy, double radius, int arcs)
{
    bm::Contour contour;
    const double step = 2 * kPi / arcs;
    const double handle = radius * 4.0 / 3.0 * std::tan(step / 4);
    for (int i = 0; i < arcs; ++i) {
        const double a = i * step;
        const bm::Point on(cx + radius * std::cos(a), cy + radius * std::sin(a));
        const bm::Point tangent(-std::sin(a), std::cos(a));
        if (i > 0)
            contour.nodes.emplace_back(bm::bmCURVE, on - tangent * handle);
        contour.nodes.emplace_back(i == 0 ? bm::bmMOVE : bm::bmLINE, on, true);
        contour.nodes.emplace_back(bm::bmCURVE, on + tangent * handle);
    }
    const bm::Point first = contour.nodes.front().point;
    contour.nodes.emplace_back(bm::bmCURVE, first - bm::Point(0, 1) * handle);
    return contour;
}

// A 3,000-glyph font: 1,000 outline glyphs (three round contours each) and 2,000
// composites, nested up to three levels (base + mark, then further marks on those).
struct SyntheticFont {
    std::vector<bm::Ref<bm::Glyph>> glyphs;
    bm::GlyphNameIndex index;

    SyntheticFont()
    {
        for (int i = 0; i < 1000; ++i) {
            bm::Glyph &glyph = add("base" + std::to_string(i));
            bm::Layer &body = glyph.bmDataCreate()->bodyLayerStrict();
            body.shapes.emplace_back();
            for (int c = 0; c < 3; ++c)
                body.shapes.back().addContour(roundContour(300 + 40 * c, 300, 250 - 60 * c, 8));
        }
        const char *levels[] = {"base", "composed", "stacked"};
        for (int i = 0; i < 2000; ++i) {
            const int level = i < 1200 ? 1 : i < 1800 ? 2 : 3;
            bm::Glyph &glyph = add(std::string(level == 1 ? "composed" : level == 2 ? "stacked" : "tower") +
                                   std::to_string(i));
            const int below = level == 1 ? i % 1000 : level == 2 ? i % 1200 : 1200 + i % 600;
            glyph.components.push_back(component(std::string(levels[level - 1]) + std::to_string(below),
                                                 bm::Matrix()));
            glyph.components.push_back(component("base" + std::to_string((i * 7) % 1000),
                                                 bm::Matrix(0.5, 0, 0, 0.5, 150, 700 + 200 * level)));
        }
    }

    bm::Glyph &add(const std::string &name)
    {
        glyphs.push_back(bm::makeRef<bm::Glyph>(name));
        index[name] = glyphs.back().get();
        return *glyphs.back();
    }

    static bm::Component component(const std::string &name, const bm::Matrix &m)
    {
        bm::Component c;
        c.name = name;
        c.matrix = m;
        return c;
    }
};

// Box of every glyph through its components, and decomposition of every composite into a
// scratch glyph; one iteration is the whole font.
void decomposeAndBoxA3000GlyphFont(benchmark::State &state)
{
    const SyntheticFont font;
    const bm::GlyphsR glyphs(font.index);
    bm::Glyph scratch;
    for (auto _ : state) {
        for (const auto &glyph : font.glyphs) {
            benchmark::DoNotOptimize(glyph->boundingBox(glyphs, bm::Matrix(), true, false, false));
            if (glyph->components.empty())
                continue;
            scratch.name = glyph->name;
            scratch.components = glyph->components;
            scratch.decompose(glyphs);
            benchmark::DoNotOptimize(scratch.boundingBox(glyphs, bm::Matrix(), true, false, false));
            scratch.killData(bm::dtNone);
        }
    }
    state.counters["glyphs"] = double(font.glyphs.size());
}
BENCHMARK(decomposeAndBoxA3000GlyphFont)->Unit(benchmark::kMillisecond);

// Copying a layer of about 2,000 nodes (four shapes of thirteen 39-node contours).
void copyA2000NodeLayer(benchmark::State &state)
{
    bm::Layer layer("Body");
    for (int s = 0; s < 4; ++s) {
        layer.shapes.emplace_back();
        for (int c = 0; c < 13; ++c)
            layer.shapes.back().addContour(roundContour(100 * c, 100 * s, 40, 13));
    }
    for (auto _ : state) {
        bm::Layer copy(layer);
        benchmark::DoNotOptimize(copy);
    }
    state.counters["nodes"] = double(layer.countNodes());
}
BENCHMARK(copyA2000NodeLayer)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
