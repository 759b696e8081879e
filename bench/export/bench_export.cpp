// Import plus export of DejaVu Sans. Target: under 500 ms in Release.
// "bench_export --once <font> <output>" instead imports and exports one named file and
// exits: the whole-process mode that bench/compare-fontforge times. MORVANE_THREADS sets
// the number of worker threads.
#include "bench/BenchImport.h"
#include "bench/export/WholeProcess.h"
#include "brelmark/parallel/WorkerPool.h"
#include "brelmark/options/Options.h"
#include "brelmark/sfntexport/Writer.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <sstream>
#include <string>

namespace {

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
    if (benchimport::dejaVuBytes().empty()) {
        state.SkipWithError("DejaVuSans.ttf is not installed");
        return;
    }
    bm::Opt_OTImport importOptions;
    importOptions.storeTables = true;
    const bm::Options exportOptions = plainExport();
    std::size_t written = 0;
    for (auto _ : state) {
        const benchimport::ImportedFont font(benchimport::dejaVuBytes(), importOptions);
        if (!font.imported) {
            state.SkipWithError("the import failed");
            break;
        }
        std::stringstream output(std::ios::in | std::ios::out | std::ios::binary);
        ot::Writer writer(font.package, &output);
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

int main(int argc, char **argv)
{
    if (const char *threads = std::getenv("MORVANE_THREADS"))
        bm::setWorkerThreadCount(std::strtoul(threads, nullptr, 10));
    if (argc == 4 && std::string(argv[1]) == "--once")
        return benchexport::importAndExportOnce(argv[2], argv[3]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
