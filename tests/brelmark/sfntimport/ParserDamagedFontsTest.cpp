#include "ParserTestSupport.h"

#include "TestFonts.h"

#include "tests/brelmark/sfnt/SfntFileBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

struct DamageCase {
    const char *font;
    int truncations;
    int flippedCopies;
};

// Every option that makes the import read another table is on.
bm::Opt_OTImport everythingOptions()
{
    bm::Opt_OTImport options;
    options.readKerningFromTable = true;
    options.storeTables = true;
    options.storeAAT = true;
    return options;
}

// A damaged file imports or fails; either way the font holds only real glyphs.
void importDamaged(const std::string &bytes, const std::string &label)
{
    SCOPED_TRACE(label);
    testing::internal::CaptureStderr();
    parsertest::ImportedFont imported(bytes, everythingOptions());
    testing::internal::GetCapturedStderr();
    EXPECT_LE(imported.font->glyphCount(), 65535);
    if (imported.result) {
        for (const bm::Glyph *glyph : imported.font->glyphs)
            EXPECT_NE(glyph, nullptr);
    }
}

// Byte positions worth damaging: the table directory and the small tables that steer the
// import, besides uniformly spread ones.
std::vector<std::size_t> steeringPositions(const std::string &bytes)
{
    std::vector<std::size_t> positions;
    for (std::size_t i = 0; i < 12 + 16 * sfnttest::directoryOf(bytes).size(); ++i)
        positions.push_back(i);
    for (const sfnttest::DirectoryEntry &entry : sfnttest::directoryOf(bytes)) {
        if (entry.tag == "glyf" || entry.tag == "CFF " || entry.length > 4096)
            continue;
        for (std::size_t i = entry.offset; i < entry.offset + entry.length && i < bytes.size(); ++i)
            positions.push_back(i);
    }
    return positions;
}

class ParserDamagedFonts : public testing::TestWithParam<DamageCase> {};

TEST_P(ParserDamagedFonts, TruncatedCopiesNeverCrash)
{
    const std::string path = bmtest::systemFont(GetParam().font);
    if (path.empty())
        GTEST_SKIP() << GetParam().font << " is not installed";
    const std::string bytes = sfnttest::fileBytes(path);
    const int count = GetParam().truncations;
    // Cuts inside the directory, at every table's start and end, and spread over the file.
    std::vector<std::size_t> cuts = {0, 4, 12, 20, 100};
    for (const sfnttest::DirectoryEntry &entry : sfnttest::directoryOf(bytes)) {
        cuts.push_back(entry.offset + 1);
        cuts.push_back(entry.offset + entry.length / 2);
    }
    for (int i = 1; i < count; ++i)
        cuts.push_back(bytes.size() * static_cast<std::size_t>(i) / static_cast<std::size_t>(count));
    for (std::size_t cut : cuts)
        if (cut < bytes.size())
            importDamaged(bytes.substr(0, cut), "cut at " + std::to_string(cut));
}

TEST_P(ParserDamagedFonts, TablesCutShortNeverCrash)
{
    const std::string path = bmtest::systemFont(GetParam().font);
    if (path.empty())
        GTEST_SKIP() << GetParam().font << " is not installed";
    const std::string bytes = sfnttest::fileBytes(path);
    // The directory gives one table at a time a shorter length: its reader runs out of bytes
    // where the file still has them.
    const std::vector<sfnttest::DirectoryEntry> entries = sfnttest::directoryOf(bytes);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        for (std::uint32_t length : {0u, entries[i].length / 2, entries[i].length - 1}) {
            std::string damaged = bytes;
            std::string word;
            sfnttest::putU32(word, length);
            damaged.replace(12 + 16 * i + 12, 4, word);
            importDamaged(damaged, entries[i].tag + " cut to " + std::to_string(length));
        }
    }
}

TEST_P(ParserDamagedFonts, CopiesWithFlippedBytesNeverCrash)
{
    const std::string path = bmtest::systemFont(GetParam().font);
    if (path.empty())
        GTEST_SKIP() << GetParam().font << " is not installed";
    const std::string bytes = sfnttest::fileBytes(path);
    const std::vector<std::size_t> steering = steeringPositions(bytes);
    std::mt19937 random(20261217);
    for (int copy = 0; copy < GetParam().flippedCopies; ++copy) {
        std::string damaged = bytes;
        for (int flip = 0; flip < 4; ++flip) {
            const std::size_t at = flip % 2 == 0 ? steering[random() % steering.size()] : random() % bytes.size();
            damaged[at] = static_cast<char>(damaged[at] ^ (1 + random() % 255));
        }
        importDamaged(damaged, "copy " + std::to_string(copy));
    }
}

INSTANTIATE_TEST_SUITE_P(RealFonts, ParserDamagedFonts,
                         testing::Values(DamageCase{"DejaVuSans.ttf", 40, 60},
                                         DamageCase{"NotoSans-Regular.ttf", 80, 200},
                                         DamageCase{"NimbusRoman-Bold.otf", 100, 400}),
                         [](const testing::TestParamInfo<DamageCase> &info) {
                             std::string name = info.param.font;
                             return name.substr(0, name.find_first_of("-."));
                         });

} // namespace
