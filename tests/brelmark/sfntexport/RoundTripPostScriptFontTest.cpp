#include "brelmark/font/Font.h"
#include "brelmark/font/Package.h"
#include "brelmark/font/Style.h"
#include "brelmark/glyphs/Ref.h"
#include "brelmark/options/ImportOptions.h"
#include "brelmark/sfnt/tables/metrics/Maxp.h"
#include "brelmark/sfntimport/Parser.h"

#include "FreeTypeOutlines.h"
#include "Sanitizer.h"
#include "WriterTestFont.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

constexpr const char *kNimbusRomanBold = "/usr/share/fonts/opentype/urw-base35/NimbusRoman-Bold.otf";

// A PostScript-outline font exported with either outline format.
class RoundTripPostScriptFont : public ::testing::Test {
protected:
    bm::Ref<bm::Font> font = bm::makeRef<bm::Font>();
    bm::Ref<bm::Style> style = bm::makeRef<bm::Style>();

    void SetUp() override
    {
        if (!std::ifstream(kNimbusRomanBold))
            GTEST_SKIP() << kNimbusRomanBold << " is not installed";
        ASSERT_TRUE(writertest::importFontFile(kNimbusRomanBold, *font, *style));
    }

    // The export written to a file; empty when it failed.
    std::string exportToFile(bool postScriptOutlines, const std::string &name)
    {
        bm::Options options = writertest::plainExportOptions();
        options.writerOptions.postScriptOutlines = postScriptOutlines;
        const writertest::ExportResult result = writertest::exportFont(*font, *style, options);
        EXPECT_TRUE(result.ok) << result.messages;
        if (!result.ok)
            return {};
        const std::string path = testing::TempDir() + name;
        std::ofstream(path, std::ios::binary) << result.bytes;
        return path;
    }
};

TEST_F(RoundTripPostScriptFont, KeepsPostScriptOutlines)
{
    const std::string path = exportToFile(true, "roundtrip-NimbusRoman-Bold.otf");
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(bmtest::sanitizerAccepts(path));
    const std::vector<bmtest::OutlineGlyph> before = bmtest::loadOutlines(kNimbusRomanBold);
    const std::vector<bmtest::OutlineGlyph> after = bmtest::loadOutlines(path);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        ASSERT_EQ(after[i].contours.size(), before[i].contours.size()) << i;
        for (std::size_t c = 0; c < before[i].contours.size(); ++c) {
            const auto &was = before[i].contours[c].nodes;
            const auto &is = after[i].contours[c].nodes;
            ASSERT_EQ(is.size(), was.size()) << i << " " << c;
            auto a = was.begin();
            for (auto b = is.begin(); b != is.end(); ++a, ++b)
                ASSERT_TRUE(a->kind == b->kind && a->point == b->point) << "glyph " << i << " contour " << c;
        }
    }
    std::remove(path.c_str());
}

TEST_F(RoundTripPostScriptFont, ConvertsToTrueTypeOutlines)
{
    const std::string path = exportToFile(false, "roundtrip-NimbusRoman-Bold.ttf");
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(bmtest::sanitizerAccepts(path));
    const std::vector<bmtest::OutlineGlyph> after = bmtest::loadOutlines(path);
    EXPECT_EQ(after.size(), bmtest::loadOutlines(kNimbusRomanBold).size());
    std::remove(path.c_str());
}

} // namespace
