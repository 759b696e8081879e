#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/glyphs/Ref.h"
#include "brelmark/geometry/curves/Point.h"
#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/ByteInput.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/FontFile.h"
#include "brelmark/sfnt/tables/cff/Cff.h"
#include "brelmark/sfnt/tables/metrics/Head.h"
#include "brelmark/sfnt/tables/metrics/Hmtx.h"

#include "CffDictReading.h"
#include "FreeTypeOutlines.h"
#include "../SfntFileBytes.h"
#include "TestFonts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

ot::Tag cffwTag(const char *text)
{
    ot::Tag tag = 0;
    bm::tagFromString(tag, text);
    return tag;
}

std::string cffwDescribe(const bm::Contour &contour)
{
    std::ostringstream text;
    for (const bm::Node &node : contour.nodes)
        text << node.kind << ' ' << bm::roundHalfAway(node.point.x) << ' ' << bm::roundHalfAway(node.point.y) << "; ";
    return text.str();
}

// A "CFF " table written by us for the outlines FreeType reads from the font, with the
// font's advances; the rest of the font stays as it is.
std::string writtenCffTable(const std::string &path, const std::vector<bmtest::OutlineGlyph> &outlines,
                            bool useBuilder)
{
    const std::string file = sfnttest::fileBytes(path);
    const std::vector<std::uint8_t> bytes(file.begin(), file.end());
    ot::ByteInput input(bytes);
    ot::FontFile font(&input);
    font.readDirectory();
    auto *hmtx = dynamic_cast<ot::tHmtx *>(font.table(cffwTag("hmtx"), true));
    auto *head = dynamic_cast<ot::tHead *>(font.table(cffwTag("head"), true));
    EXPECT_TRUE(hmtx && head);
    if (!hmtx || !head)
        return {};

    auto *cff = dynamic_cast<ot::tCff *>(font.createAndAddTable(cffwTag("CFF ")));
    EXPECT_NE(cff, nullptr);
    if (!cff)
        return {};
    cff->metrics.upm = head->unitsPerEm;
    cff->names.psn = "CffWriteTest";
    cff->setUseCffBuilder(useBuilder);
    for (const bmtest::OutlineGlyph &outline : outlines) {
        bm::Ref<bm::Glyph> glyph = bm::Ref<bm::Glyph>::adopt(
            new bm::Glyph(outline.index == 0 ? std::string(".notdef") : "g" + std::to_string(outline.index)));
        glyph->setAdvanceWidth(hmtx->records.at(outline.index).advance);
        for (const bm::Contour &contour : outline.contours)
            glyph->bmDataCreate()->addContour(contour);
        cff->glyphs.push_back(glyph.detach());
    }
    ot::tCff *table = cff;
    std::ostringstream out;
    try {
        table->prepare();
        ot::BinaryStream stream(&out);
        table->write(&stream);
    } catch (const ot::Exception &e) {
        ADD_FAILURE() << "OT exception " << e.code;
        return {};
    }
    return out.str();
}

std::string withCffTable(const std::string &file, const std::string &cff)
{
    std::vector<std::pair<std::string, std::string>> tables;
    for (const sfnttest::DirectoryEntry &entry : sfnttest::directoryOf(file))
        tables.emplace_back(entry.tag, entry.tag == "CFF " ? cff : file.substr(entry.offset, entry.length));
    return sfnttest::sfntFile(0x4F54544F, tables);
}

struct CffWriteCase {
    const char *font;
    bool useBuilder;
};

void PrintTo(const CffWriteCase &c, std::ostream *out)
{
    *out << c.font << (c.useBuilder ? " subroutinized" : " own writer");
}

class CffWriteFont : public ::testing::TestWithParam<CffWriteCase> {};

// Our table in place of the font's own: the sanitizer accepts the font, FreeType draws
// every glyph as before, and subroutinized output stays within 10 % of the original size.
TEST_P(CffWriteFont, ReplacesTheOriginalTable)
{
    const std::string path = bmtest::systemFont(GetParam().font);
    if (path.empty())
        GTEST_SKIP() << GetParam().font << " is not installed";
    const std::vector<bmtest::OutlineGlyph> expected = bmtest::loadOutlines(path);
    const std::string table = writtenCffTable(path, expected, GetParam().useBuilder);
    ASSERT_FALSE(table.empty());

    const std::string original = sfnttest::fileBytes(path);
    const std::string originalTable = sfnttest::tableBytesOf(original, "CFF ");
    std::cout << GetParam().font << (GetParam().useBuilder ? " subroutinized" : " own writer") << ": "
              << table.size() << " bytes, original " << originalTable.size() << '\n';
    if (GetParam().useBuilder) {
        EXPECT_LE(table.size() * 10, originalTable.size() * 11);
    }

    // FontBBox: the outlines' exact box, widened to whole units.
    bm::Rect box;
    for (const bmtest::OutlineGlyph &outline : expected)
        if (!outline.exactBox.empty)
            box = box.empty ? outline.exactBox
                            : bm::Rect(std::min(box.x1, outline.exactBox.x1), std::min(box.y1, outline.exactBox.y1),
                                       std::max(box.x2, outline.exactBox.x2), std::max(box.y2, outline.exactBox.y2));
    const cfftest::TopDict top(cfftest::Bytes(table.begin(), table.end()));
    EXPECT_EQ(top.entries.at(5), (std::vector<double>{std::floor(box.x1), std::floor(box.y1), std::ceil(box.x2),
                                                      std::ceil(box.y2)}));

    const std::string fontPath = ::testing::TempDir() + "cffwrite_" + std::to_string(GetParam().useBuilder) + "_"
                                 + GetParam().font;
    {
        std::ofstream out(fontPath, std::ios::binary);
        out << withCffTable(original, table);
    }
    if (std::system("command -v ots-sanitize > /dev/null 2>&1") == 0) {
        const std::string command = "ots-sanitize '" + fontPath + "' > /dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << fontPath;
    }
    const std::vector<bmtest::OutlineGlyph> drawn = bmtest::loadOutlines(fontPath);
    ASSERT_EQ(drawn.size(), expected.size());
    for (std::size_t g = 0; g < expected.size(); ++g) {
        SCOPED_TRACE(g);
        ASSERT_EQ(drawn[g].contours.size(), expected[g].contours.size());
        for (std::size_t c = 0; c < expected[g].contours.size(); ++c)
            ASSERT_EQ(cffwDescribe(drawn[g].contours[c]), cffwDescribe(expected[g].contours[c])) << "contour " << c;
    }
    std::remove(fontPath.c_str());

}

INSTANTIATE_TEST_SUITE_P(SystemFonts, CffWriteFont,
                         ::testing::Values(CffWriteCase{"NimbusRoman-Bold.otf", false},
                                           CffWriteCase{"NimbusRoman-Bold.otf", true},
                                           CffWriteCase{"Cantarell-Regular.otf", false},
                                           CffWriteCase{"Cantarell-Regular.otf", true}));

} // namespace
