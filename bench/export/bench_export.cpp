// Import plus export of DejaVu Sans. Target: under 500 ms in Release.
#include "TestFonts.h"
#include "brelmark/font/Font.h"
#include "brelmark/font/Package.h"
#include "brelmark/font/Style.h"
#include "brelmark/glyphs/Ref.h"
#include "brelmark/options/ImportOptions.h"
#include "brelmark/options/Options.h"
#include "brelmark/sfntexport/Writer.h"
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

// Stored layout tables kept, no generated features, no hinting.
bm::Options plainExport()
{
    bm::Options options;
    options.writerOptions.Hinting = false;
    options.writerOptions.OtFeaturesKern = 3;
    options.writerOptions.OtFeaturesMark = 3;
    return options;
}

void BM_ImportExportDejaVuSans(benchmark::State &state)
{
    if (dejaVuBytes().empty()) {
        state.SkipWithError("DejaVuSans.ttf is not installed");
        return;
    }
    bm::Opt_OTImport importOptions;
    importOptions.storeTables = true;
    const bm::Options exportOptions = plainExport();
    std::size_t written = 0;
    for (auto _ : state) {
        bm::Ref<bm::Font> font = bm::makeRef<bm::Font>();
        bm::Ref<bm::Style> style = bm::makeRef<bm::Style>();
        bmPackage package(style.get(), font.get());
        std::istringstream input(dejaVuBytes());
        ot::Parser parser(&package, &input, 0, 0);
        const bool imported = parser.parse(importOptions);
        std::stringstream output(std::ios::in | std::ios::out | std::ios::binary);
        ot::Writer writer(package, &output);
        package.release(); // the references above keep the font and style
        if (!imported) {
            state.SkipWithError("the import failed");
            break;
        }
        if (!writer.write(exportOptions, true)) {
            state.SkipWithError("the export failed");
            break;
        }
        written = output.str().size();
    }
    state.counters["bytes"] = static_cast<double>(written);
}
BENCHMARK(BM_ImportExportDejaVuSans)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
