#include "bench/BenchImport.h"

#include <benchmark/benchmark.h>

namespace {

// The whole import of DejaVu Sans from memory, with the default options.
void BM_ImportDejaVuSans(benchmark::State &state)
{
    if (benchimport::dejaVuBytes().empty()) {
        state.SkipWithError("DejaVuSans.ttf is not installed");
        return;
    }
    const bm::Opt_OTImport options;
    for (auto _ : state) {
        const benchimport::ImportedFont font(benchimport::dejaVuBytes(), options);
        benchmark::DoNotOptimize(font.imported);
    }
}
BENCHMARK(BM_ImportDejaVuSans)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
