#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/geometry/curves/Point.h"
#include "brelmark/sfnt/ByteInput.h"
#include "brelmark/sfnt/FontFile.h"
#include "brelmark/sfnt/tables/cff/Cff.h"
#include "brelmark/sfnt/tables/metrics/Hmtx.h"

#include "FreeTypeOutlines.h"
#include "TestFonts.h"
#include "../SfntTestCommon.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

namespace {

using Bytes = std::vector<std::uint8_t>;

using sfnttest::tagOf;

Bytes fileBytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<bm::Contour> bodyContours(const bm::Glyph &glyph)
{
    std::vector<bm::Contour> contours;
    const bm::BrelmarkData *outlines = glyph.bmData();
    const bm::Layer *body = outlines ? outlines->findLayer("Body", true) : nullptr;
    if (body)
        for (const bm::Shape &shape : body->shapes)
            contours.insert(contours.end(), shape.contours.begin(), shape.contours.end());
    return contours;
}

std::string describe(const bm::Contour &contour)
{
    std::ostringstream text;
    for (const bm::Node &node : contour.nodes)
        text << node.kind << ' ' << bm::roundHalfAway(node.point.x) << ' ' << bm::roundHalfAway(node.point.y) << "; ";
    return text.str();
}

class CffFontOutlines : public ::testing::TestWithParam<const char *> {};

// Every glyph drawn from the charstrings equals FreeType's outline, point by point and in
// order, and its advance is the one hmtx gives.
TEST_P(CffFontOutlines, EveryGlyphMatchesFreeTypeAndHmtx)
{
    const std::string path = bmtest::systemFont(GetParam());
    const Bytes bytes = fileBytes(path);
    ASSERT_FALSE(bytes.empty()) << path;
    ot::ByteInput input(bytes);
    ot::FontFile file(&input);
    file.readDirectory();
    auto *cff = dynamic_cast<ot::tCff *>(file.table(tagOf("CFF "), true));
    auto *hmtx = dynamic_cast<ot::tHmtx *>(file.table(tagOf("hmtx"), true));
    ASSERT_NE(cff, nullptr);
    ASSERT_NE(hmtx, nullptr);

    const std::vector<bmtest::OutlineGlyph> expected = bmtest::loadOutlines(path);
    ASSERT_EQ(expected.size(), cff->glyphs.size());
    for (const bmtest::OutlineGlyph &outline : expected) {
        const bm::Glyph &glyph = *cff->glyphs[outline.index];
        SCOPED_TRACE(glyph.name);
        const std::vector<bm::Contour> contours = bodyContours(glyph);
        ASSERT_EQ(outline.contours.size(), contours.size());
        for (std::size_t c = 0; c < contours.size(); ++c)
            ASSERT_EQ(describe(outline.contours[c]), describe(contours[c])) << "contour " << c;
        ASSERT_LT(outline.index, hmtx->records.size());
        EXPECT_EQ(hmtx->records[outline.index].advance, glyph.advanceWidth());
    }
}

INSTANTIATE_TEST_SUITE_P(SystemFonts, CffFontOutlines,
                         ::testing::Values("NimbusRoman-Bold.otf", "Cantarell-Regular.otf"));

} // namespace
