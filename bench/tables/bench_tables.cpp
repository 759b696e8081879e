// Glyph-name table timings. Targets: loading "standard.nam" under 15 ms,
// unicodeForName under 200 ns, nameForUnicode in the BMP under 20 ns.
#include "brelmark/names/NameTable.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The committed table of the source tree (benchmarks are built with MORVANE_SOURCE_DIR).
std::string standardNamPath() { return std::string(MORVANE_SOURCE_DIR) + "/resources/standard.nam"; }

bm::NameTable &loadedTable()
{
    static bm::NameTable table;
    if (!table.loaded()) {
        std::ifstream in(standardNamPath(), std::ios::binary);
        table.load(in);
    }
    return table;
}

void LoadStandardNam(benchmark::State &state)
{
    const std::string path = standardNamPath();
    bm::NameTable table;
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        if (!table.load(in))
            state.SkipWithError(("cannot load " + path).c_str());
    }
    state.counters["entries"] = static_cast<double>(table.entries().size());
}
BENCHMARK(LoadStandardNam)->Unit(benchmark::kMillisecond);

void UnicodeForName(benchmark::State &state)
{
    const bm::NameTable &table = loadedTable();
    // Table names, hexadecimal spellings and unknown names, as a font's glyph list has them.
    std::vector<std::string> names;
    for (const auto &entry : table.entries())
        names.push_back(entry.name);
    for (const char *extra : {"uni0410", "u1F600", "A.sc", "f_i.alt", "unknown_glyph", ".notdef"})
        names.emplace_back(extra);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(table.unicodeForName(names[i]));
        i = i + 1 == names.size() ? 0 : i + 1;
    }
}
BENCHMARK(UnicodeForName);

void NameForUnicodeBmp(benchmark::State &state)
{
    const bm::NameTable &table = loadedTable();
    std::uint32_t value = 0x20;
    for (auto _ : state) {
        benchmark::DoNotOptimize(table.nameForUnicode(value));
        value = value == 0xFFFF ? 0x20 : value + 1;
    }
}
BENCHMARK(NameForUnicodeBmp);

// The named half: values that have a table entry.
void NameForUnicodeNamed(benchmark::State &state)
{
    const bm::NameTable &table = loadedTable();
    std::vector<std::uint32_t> values;
    for (const auto &entry : table.entries())
        if (!entry.secondary && entry.unicode > 0 && entry.unicode < 0x10000)
            values.push_back(static_cast<std::uint32_t>(entry.unicode));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(table.nameForUnicode(values[i]));
        i = i + 1 == values.size() ? 0 : i + 1;
    }
}
BENCHMARK(NameForUnicodeNamed);

} // namespace

BENCHMARK_MAIN();
