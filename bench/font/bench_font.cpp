#include "brelmark/font/Font.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/names/NameAtoms.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kGlyphCount = 65000;

// A glyph name as fonts spell them: "uni4E01" for most glyphs, with suffixed variants.
std::string syntheticGlyphName(int i)
{
    char name[32];
    if (i % 10 == 9)
        std::snprintf(name, sizeof name, "uni%04X.ss%02d", 0x4E00 + i, i % 20);
    else
        std::snprintf(name, sizeof name, "uni%04X", 0x4E00 + i);
    return name;
}

// 65,000 glyphs; nine in ten have a Unicode value.
struct SyntheticFont {
    bm::Font font;
    std::vector<std::string> names;
    std::vector<std::int32_t> atoms;

    SyntheticFont()
    {
        font.rebuildIndexes(); // valid indexes make addGlyph's membership test cheap
        for (int i = 0; i < kGlyphCount; ++i) {
            names.push_back(syntheticGlyphName(i));
            auto *glyph = new bm::Glyph(names.back());
            if (i % 10 != 9)
                glyph->unicodes.push_back(0x4E00 + i);
            atoms.push_back(glyph->nameAtom);
            font.addGlyph(glyph);
        }
        font.rebuildIndexes();
    }
};

SyntheticFont &syntheticFont()
{
    static SyntheticFont font;
    return font;
}

// Target: under 15 ms.
void rebuildIndexesOf65000Glyphs(benchmark::State &state)
{
    bm::Font &font = syntheticFont().font;
    for (auto _ : state) {
        font.rebuildIndexes();
        benchmark::DoNotOptimize(font.tableIndex.data());
    }
    state.counters["glyphs"] = kGlyphCount;
}
BENCHMARK(rebuildIndexesOf65000Glyphs)->Unit(benchmark::kMillisecond);

// Target: under 100 ms for the million. A third each by name, atom and Unicode value;
// about one lookup in eight misses.
void millionMixedLookups(benchmark::State &state)
{
    SyntheticFont &synthetic = syntheticFont();
    bm::Font &font = synthetic.font;
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pick(0, kGlyphCount * 8 / 7);
    std::vector<int> picks(1000000);
    for (int &p : picks)
        p = pick(random);
    const std::string missingName = "no.such.glyph";
    for (auto _ : state) {
        std::size_t found = 0;
        for (std::size_t k = 0; k < picks.size(); ++k) {
            const int i = picks[k];
            const bool present = i < kGlyphCount;
            bm::Glyph *glyph = nullptr;
            switch (k % 3) {
            case 0: glyph = font.findGlyph(present ? synthetic.names[i] : missingName); break;
            case 1: glyph = font.glyphByNameAtom(present ? synthetic.atoms[i] : -i); break;
            default: glyph = font.glyphByUnicode(static_cast<std::uint32_t>(0x4E00 + i)); break;
            }
            found += glyph != nullptr;
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["lookups"] = double(picks.size());
}
BENCHMARK(millionMixedLookups)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
