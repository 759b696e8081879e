#include "brelmark/glyphs/Glyph.h"
#include "brelmark/glyphs/Ref.h"
#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/options/Options.h"
#include "brelmark/sfnt/ByteInput.h"
#include "brelmark/sfnt/FontFile.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/tables/cff/Cff.h"
#include "brelmark/sfnt/tables/cff/CffWriteParts.h"
#include "brelmark/sfnt/tables/metrics/Maxp.h"

#include "CffDictReading.h"
#include "../SfntFileBytes.h"
#include "TestFonts.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(CffWriteParts, WidthChoice)
{
    struct Case {
        std::map<std::int32_t, std::int32_t> widths;
        double defaultWidthX;
        double nominalWidthX;
    };
    const std::vector<Case> cases = {
        {{}, 0, 0},
        {{{500, 10}}, 500, 0},
        // base: 500 x3 and 600 x1 cost 2 bytes each = 8. Nominal 607: -107 (1 byte) x3 and -7 (1 byte)
        // x1 = 4, minus the 3 glyphs of default 500 = 1; DICT: 500 and 607 at 2 + 1 bytes each = 6;
        // 1 + 6 < 8.
        {{{500, 3}, {600, 1}}, 500, 607},
        // base: only the 10 costs (1 byte). Best: nominal 107, default 0, cost 1 + DICT 2 >= 1.
        {{{0, 5}, {10, 1}}, 0, 0},
    };
    for (const Case &c : cases) {
        const ot::CffWidthChoice choice = ot::chooseCffWidths(c.widths);
        EXPECT_EQ(choice.defaultWidthX, c.defaultWidthX) << c.widths.size();
        EXPECT_EQ(choice.nominalWidthX, c.nominalWidthX) << c.widths.size();
    }
}

TEST(CffWriteParts, CharsetFormats)
{
    struct Case {
        const char *name;
        std::vector<std::uint16_t> sids;
        bool isCid;
        Bytes expected;
    };
    std::vector<std::uint16_t> longRun{0};
    for (std::uint16_t sid = 391; sid <= 691; ++sid)
        longRun.push_back(sid);
    const std::vector<Case> cases = {
        // two ranges: 391 + 2 more, 400 + 0 more: 7 bytes against 9 for format 0
        {"ranges", {0, 391, 392, 393, 400}, false, {1, 0x01, 0x87, 2, 0x01, 0x90, 0}},
        // one glyph: format 0 takes 3 bytes against 4
        {"single", {0, 500}, false, {0, 0x01, 0xF4}},
        // 301 consecutive SIDs: 300 more do not fit a byte
        {"long run", longRun, false, {2, 0x01, 0x87, 0x01, 0x2C}},
        // CID-keyed: CIDs 1 to n - 1 as one range of n - 2 more
        {"cid", std::vector<std::uint16_t>(10001, 0), true, {2, 0, 1, 0x27, 0x0F}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ot::encodeCffCharset(c.sids, c.isCid), c.expected) << c.name;
}

TEST(CffWriteParts, FontMatrixScalesByUnitsPerEm)
{
    EXPECT_FALSE(ot::cffFontMatrix(1000, 0).has_value());
    EXPECT_EQ(ot::cffFontMatrix(2048, 0), (std::vector<double>{1 / 2048.0, 0, 0, 1 / 2048.0, 0, 0}));
    EXPECT_EQ(ot::cffFontMatrix(1000, 0.25), (std::vector<double>{0.001, 0, 0.25 / 1000, 0.001, 0, 0}));
}

// A table written into a copy of a real font's container, for a list of glyphs.
struct WrittenTable {
    Bytes table;
    std::uint16_t numGlyphs = 0;
    std::vector<std::string> glyphNames;
    std::vector<double> advances;
    std::string standardOutput;
    std::string standardError;
    int errorCode = 0; // the code of a failed write
};

WrittenTable writeGlyphs(const std::vector<std::string> &names, double upm,
                         const std::function<void(ot::tCff &)> &adjust = {})
{
    WrittenTable result;
    const std::string file = sfnttest::fileBytes(bmtest::systemFont("Cantarell-Regular.otf"));
    const Bytes bytes(file.begin(), file.end());
    ot::ByteInput input(bytes);
    ot::FontFile font(&input);
    font.readDirectory();
    ot::Tag tag = 0;
    bm::tagFromString(tag, "CFF ");
    auto &cff = dynamic_cast<ot::tCff &>(*font.createAndAddTable(tag));
    cff.metrics.upm = upm;
    cff.setUseCffBuilder(false);
    for (const std::string &name : names) {
        bm::Ref<bm::Glyph> glyph = bm::Ref<bm::Glyph>::adopt(new bm::Glyph(name));
        glyph->setAdvanceWidth(300);
        cff.glyphs.push_back(glyph.detach());
    }
    if (adjust)
        adjust(cff);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    cff.prepare();
    std::ostringstream out;
    ot::BinaryStream stream(&out);
    try {
        cff.write(&stream);
    } catch (const ot::Exception &e) {
        result.errorCode = e.code;
    }
    result.standardError = testing::internal::GetCapturedStderr();
    result.standardOutput = testing::internal::GetCapturedStdout();
    const std::string text = out.str();
    result.table.assign(text.begin(), text.end());
    bm::tagFromString(tag, "maxp");
    result.numGlyphs = dynamic_cast<ot::tMaxp &>(*font.table(tag, true)).numGlyphs;
    for (const bm::Glyph *glyph : cff.glyphs) {
        result.glyphNames.push_back(glyph->name);
        result.advances.push_back(glyph->advanceWidth());
    }
    return result;
}

class CffWriteTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (bmtest::systemFont("Cantarell-Regular.otf").empty())
            GTEST_SKIP() << "Cantarell-Regular.otf is not installed";
    }
};

TEST_F(CffWriteTable, MissingNotdefIsAppendedWithHalfTheEm)
{
    const WrittenTable written = writeGlyphs({"A", "B"}, 2048);
    EXPECT_EQ(written.glyphNames, (std::vector<std::string>{"A", "B", ".notdef"}));
    EXPECT_EQ(written.advances.back(), 1024);
    EXPECT_EQ(written.numGlyphs, 3);
    const cfftest::TopDict top(written.table);
    const std::vector<double> matrix = top.entries.at(1007);
    const std::vector<double> expected{1 / 2048.0, 0, 0, 1 / 2048.0, 0, 0};
    ASSERT_EQ(matrix.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(matrix[i], expected[i], 1e-7) << i; // the DICT real keeps a few digits
    EXPECT_EQ(top.entries.count(1030), 0u); // not CID-keyed
    EXPECT_TRUE(written.standardOutput.empty());
}

TEST_F(CffWriteTable, DictValuesLeaveDefaultsOut)
{
    const WrittenTable written = writeGlyphs({".notdef", "A"}, 1000, [](ot::tCff &cff) {
        cff.metrics.underlinePosition = -75; // -75 - 50 / 2 = -100, the default
        cff.metrics.underlineThickness = 50;
        cff.metrics.italicAngle = -12;
        cff.hinting.t1stemsH = {{"a", 80, {}}, {"b", 60, {}}, {"c", 80, {}}};
        cff.hinting.t1stemsV = {{"d", 90, {}}};
        cff.hinting.blueScale = 0.05;
    });
    const cfftest::TopDict top(written.table);
    EXPECT_EQ(top.entries.count(1003), 0u);
    EXPECT_EQ(top.entries.count(1004), 0u);
    EXPECT_EQ(top.entries.at(1002), std::vector<double>{-12});
    const std::vector<double> privateEntry = top.entries.at(18);
    ASSERT_EQ(privateEntry.size(), 2u);
    const auto size = static_cast<std::size_t>(privateEntry[0]);
    const auto offset = static_cast<std::size_t>(privateEntry[1]);
    const auto privateDict = cfftest::TopDict::dictAt(written.table, offset, size);
    EXPECT_EQ(privateDict.at(10), std::vector<double>{60});               // StdHW: the smallest width
    EXPECT_EQ(privateDict.at(11), std::vector<double>{90});               // StdVW
    EXPECT_EQ(privateDict.at(1012), (std::vector<double>{60, 20}));       // StemSnapH 60 80 as deltas
    EXPECT_EQ(privateDict.count(1013), 0u);                               // one vertical width only
    EXPECT_NEAR(privateDict.at(1009).at(0), 0.05, 1e-9);                  // BlueScale
    EXPECT_EQ(privateDict.count(1010), 0u);                               // BlueShift 7
    EXPECT_EQ(privateDict.at(19), std::vector<double>{static_cast<double>(size)}); // Subrs right after
    EXPECT_EQ(written.table.size(), offset + size + 2);                   // and an empty Subr INDEX
}

TEST_F(CffWriteTable, SubroutinesAreSkippedForHugeFonts)
{
    std::vector<std::string> names(70000);
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = i == 0 ? ".notdef" : "g" + std::to_string(i);
    for (bool subrize : {true, false}) {
        bm::Options options;
        options.otexport.subrize = subrize;
        const WrittenTable written = writeGlyphs(names, 1000, [&options](ot::tCff &cff) {
            cff.owner->options = &options;
            cff.setUseCffBuilder(true);
        });
        const std::string warning = "Warning: there are too many glyphs in the font for the subrotinization\n";
        EXPECT_EQ(written.standardError, subrize ? warning : "") << subrize;
        // A CFF holds at most 65,535 glyphs: the write fails rather than wrapping the counts.
        EXPECT_EQ(written.errorCode, ot::kWriteError) << subrize;
    }
}

TEST_F(CffWriteTable, ManyGlyphsMakeAnIdentityCidFont)
{
    std::vector<std::string> names{".notdef"};
    for (int i = 1; i < 10001; ++i)
        names.push_back("cid" + std::to_string(i));
    const WrittenTable written = writeGlyphs(names, 1000);
    const cfftest::TopDict top(written.table);
    const std::vector<double> ros = top.entries.at(1030);
    ASSERT_EQ(ros.size(), 3u);
    EXPECT_EQ(top.string(ros[0]), "Adobe");
    EXPECT_EQ(top.string(ros[1]), "Identity");
    EXPECT_EQ(ros[2], 0);
    EXPECT_EQ(top.entries.at(1034), std::vector<double>{10001});
    EXPECT_EQ(top.entries.count(1007), 0u); // 1000 units per em: the default matrix
    EXPECT_EQ(top.entries.count(18), 0u);   // the Private DICT hangs off the FDArray

    const auto fdSelect = static_cast<std::size_t>(top.entries.at(1037).at(0));
    EXPECT_EQ(Bytes(written.table.begin() + fdSelect, written.table.begin() + fdSelect + 8),
              (Bytes{3, 0, 1, 0, 0, 0, 0x27, 0x11}));
    const auto charset = static_cast<std::size_t>(top.entries.at(15).at(0));
    EXPECT_EQ(Bytes(written.table.begin() + charset, written.table.begin() + charset + 5), (Bytes{2, 0, 1, 0x27, 0x0F}));
    // a dash for glyphs 0, 1000, ..., 10000
    EXPECT_EQ(written.standardOutput, "Preparing glyphs  : " + std::string(11, '-') + "\n");
}

} // namespace
