// CFF timings: reading Cantarell-Regular.otf's "CFF " table interprets every charstring.
#include "brelmark/sfnt/ByteInput.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/FontFile.h"
#include "brelmark/sfnt/tables/Cff.h"

#include "TestFonts.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> cantarellBytes()
{
    std::ifstream in(bmtest::systemFont("Cantarell-Regular.otf"), std::ios::binary);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void InterpretCantarell(benchmark::State &state)
{
    const std::vector<std::uint8_t> bytes = cantarellBytes();
    ot::Tag tag = 0;
    bm::tagFromString(tag, "CFF ");
    std::size_t glyphs = 0;
    for (auto _ : state) {
        ot::ByteInput input(bytes);
        ot::FontFile file(&input);
        file.readDirectory();
        auto *cff = dynamic_cast<ot::tCff *>(file.table(tag, true));
        if (!cff) {
            state.SkipWithError("no CFF table");
            break;
        }
        glyphs = cff->glyphs.size();
        benchmark::DoNotOptimize(cff->glyphs.data());
    }
    state.counters["glyphs"] = static_cast<double>(glyphs);
    state.counters["glyphs/s"] =
        benchmark::Counter(static_cast<double>(glyphs) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(InterpretCantarell)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
