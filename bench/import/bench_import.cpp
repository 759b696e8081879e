#include "TestFonts.h"
#include "brelmark/font/Font.h"
#include "brelmark/font/Package.h"
#include "brelmark/font/Style.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/glyphs/Ref.h"
#include "brelmark/options/ImportOptions.h"
#include "brelmark/sfntimport/Parser.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

const std::string &dejaVuBytes()
{
    static const std::string bytes = [] {
        std::ifstream in(bmtest::dejaVuSans(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }();
    return bytes;
}

// The whole import of DejaVu Sans from memory, with the default options.
void BM_ImportDejaVuSans(benchmark::State &state)
{
    if (dejaVuBytes().empty()) {
        state.SkipWithError("DejaVuSans.ttf is not installed");
        return;
    }
    const bm::Opt_OTImport options;
    for (auto _ : state) {
        bm::Ref<bm::Font> font = bm::makeRef<bm::Font>();
        bm::Ref<bm::Style> style = bm::makeRef<bm::Style>();
        bmPackage package(style.get(), font.get());
        std::istringstream input(dejaVuBytes());
        ot::Parser parser(&package, &input, 0, 0);
        const bool imported = parser.parse(options);
        benchmark::DoNotOptimize(imported);
        package.release();
    }
}
BENCHMARK(BM_ImportDejaVuSans)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
