#include "brelmark/font/Font.h"
#include "brelmark/font/Package.h"
#include "brelmark/font/Style.h"
#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/glyphs/Ref.h"
#include "brelmark/options/ImportOptions.h"
#include "brelmark/options/Options.h"
#include "brelmark/records/Layer.h"
#include "brelmark/sfntimport/Parser.h"

#include "OutlineTexts.h"
#include "TestFonts.h"
#include "WriterTestFont.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using Record = std::string;

std::uint32_t bigEndian(const std::string &bytes, std::size_t at, int width)
{
    std::uint32_t value = 0;
    for (int i = 0; i < width; ++i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes.at(at + std::size_t(i)));
    return value;
}

std::string tableBytes(const std::string &font, const char *tag)
{
    const std::uint32_t count = bigEndian(font, 4, 2);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t entry = 12 + 16 * std::size_t(i);
        if (font.compare(entry, 4, tag) == 0)
            return font.substr(bigEndian(font, entry + 8, 4), bigEndian(font, entry + 12, 4));
    }
    return {};
}

// Every glyf record of a font file, without the padding loca counts after it.
std::vector<Record> glyfRecords(const std::string &font)
{
    const std::string head = tableBytes(font, "head");
    const std::string loca = tableBytes(font, "loca");
    const std::string glyf = tableBytes(font, "glyf");
    const bool shortOffsets = bigEndian(head, 50, 2) == 0;
    const std::uint32_t glyphs = bigEndian(tableBytes(font, "maxp"), 4, 2);
    std::vector<Record> records;
    for (std::uint32_t id = 0; id < glyphs; ++id) {
        const auto offset = [&](std::uint32_t k) {
            return shortOffsets ? 2 * bigEndian(loca, 2 * k, 2) : bigEndian(loca, 4 * k, 4);
        };
        Record record = glyf.substr(offset(id), offset(id + 1) - offset(id));
        while (record.size() % 4 == 0 && !record.empty() && record.back() == '\0' && record.size() > 10)
            record.pop_back();
        records.push_back(record);
    }
    return records;
}

struct ImportedFont {
    bm::Ref<bm::Font> font = bm::makeRef<bm::Font>();
    bm::Ref<bm::Style> style = bm::makeRef<bm::Style>();

    explicit ImportedFont(const std::string &path) { EXPECT_TRUE(writertest::importFontFile(path, *font, *style)); }

    std::size_t position(const std::string &name) const
    {
        std::size_t i = 0;
        for (const bm::Glyph *glyph : font->glyphs) {
            if (glyph && glyph->name == name)
                return i;
            ++i;
        }
        ADD_FAILURE() << "no glyph " << name;
        return 0;
    }

    std::string exported()
    {
        // The fonts' own instructions are kept: a record without them would be written anew.
        bm::Options options = writertest::plainExportOptions();
        options.writerOptions.Hinting = true;
        options.writerOptions.Autohint = 0;
        const writertest::ExportResult result = writertest::exportFont(*font, *style, options);
        EXPECT_TRUE(result.ok) << result.messages;
        return result.bytes;
    }
};

// Simple glyphs keep their point flags, composites their component flags and offsets
// (ROUND_XY_TO_GRID, USE_MY_METRICS, OVERLAP_COMPOUND, scaled offsets) and boxes.
class SourceRecords : public ::testing::TestWithParam<const char *> {};

TEST_P(SourceRecords, UntouchedGlyphsAreWrittenAsTheyCame)
{
    const std::string path = bmtest::systemFont(GetParam());
    if (path.empty())
        GTEST_SKIP() << GetParam() << " is not installed";
    const std::vector<Record> before = glyfRecords(bmtest::fileBytes(path));
    const std::vector<Record> after = glyfRecords(ImportedFont(path).exported());
    ASSERT_EQ(after.size(), before.size());
    int differing = 0;
    for (std::size_t id = 0; id < before.size(); ++id)
        if (after[id] != before[id] && ++differing <= 5)
            ADD_FAILURE() << "glyph " << id << " is written anew";
    EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(RealFonts, SourceRecords,
                         ::testing::Values("DejaVuSans.ttf", "DejaVuSansCondensed.ttf", "NotoSans-Regular.ttf"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             std::string name = info.param;
                             name = name.substr(0, name.find('.'));
                             name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                             return name;
                         });

TEST(SourceRecords, AnEditedGlyphAndTheCompositesDrawingItAreConverted)
{
    const std::string path = bmtest::dejaVuSans();
    if (path.empty())
        GTEST_SKIP() << "DejaVuSans.ttf is not installed";
    ImportedFont imported(path);
    const std::size_t a = imported.position("A");
    const std::size_t aacute = imported.position("Aacute");
    const std::size_t b = imported.position("B");
    const std::string original = bmtest::fileBytes(path);
    const std::string before = writertest::outlineTexts(original).at(a);

    writertest::moveGlyphRight(*imported.font->glyphAt(static_cast<std::int32_t>(a)), 8);
    const std::string exported = imported.exported();

    const std::vector<Record> was = glyfRecords(original);
    const std::vector<Record> is = glyfRecords(exported);
    EXPECT_NE(is[a], was[a]);
    EXPECT_NE(is[aacute], was[aacute]) << "a composite of A is written anew";
    EXPECT_EQ(is[b], was[b]) << "other glyphs stay as they came";
    // A is converted as before: its outline, moved.
    EXPECT_EQ(writertest::outlineTexts(exported).at(a), writertest::movedRight(before, 8));
}

} // namespace
