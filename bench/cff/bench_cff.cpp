// CFF timings: reading Cantarell-Regular.otf's "CFF " table interprets every charstring;
// writing it again through our builder subroutinizes every charstring.
#include "brelmark/sfnt/ByteInput.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/FontFile.h"
#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/glyphs/Ref.h"
#include "brelmark/sfnt/tables/cff/Cff.h"
#include "brelmark/sfnt/tables/metrics/Head.h"
#include "brelmark/sfnt/tables/metrics/Hmtx.h"

#include "FreeTypeOutlines.h"

#include "TestFonts.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <sstream>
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

ot::Tag tagOf(const char *text)
{
    ot::Tag tag = 0;
    bm::tagFromString(tag, text);
    return tag;
}

// Writes the outlines FreeType reads from Cantarell as a subroutinized "CFF " table.
void SubroutinizeCantarell(benchmark::State &state)
{
    const std::vector<std::uint8_t> bytes = cantarellBytes();
    const auto outlines = bmtest::loadOutlines(bmtest::systemFont("Cantarell-Regular.otf"));
    std::size_t size = 0;
    for (auto _ : state) {
        ot::ByteInput input(bytes);
        ot::FontFile font(&input);
        font.readDirectory();
        auto *hmtx = dynamic_cast<ot::tHmtx *>(font.table(tagOf("hmtx"), true));
        auto *head = dynamic_cast<ot::tHead *>(font.table(tagOf("head"), true));
        auto *cff = dynamic_cast<ot::tCff *>(font.createAndAddTable(tagOf("CFF ")));
        cff->metrics.upm = head->unitsPerEm;
        cff->names.psn = "Bench";
        cff->setUseCffBuilder(true);
        for (const bmtest::OutlineGlyph &outline : outlines) {
            bm::Ref<bm::Glyph> glyph = bm::Ref<bm::Glyph>::adopt(
                new bm::Glyph(outline.index == 0 ? std::string(".notdef") : "g" + std::to_string(outline.index)));
            glyph->setAdvanceWidth(hmtx->records.at(outline.index).advance);
            for (const bm::Contour &contour : outline.contours)
                glyph->bmDataCreate()->addContour(contour);
            cff->glyphs.push_back(glyph.detach());
        }
        std::ostringstream out;
        cff->prepare();
        ot::BinaryStream stream(&out);
        cff->write(&stream);
        size = out.str().size();
    }
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(SubroutinizeCantarell)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
