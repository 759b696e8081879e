#include "brelmark/importer/FontImporter.h"

#include "brelmark/font/Font.h"
#include "brelmark/font/Style.h"
#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/glyphs/Ref.h"
#include "brelmark/importer/SourceFormat.h"
#include "brelmark/options/Options.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A package of an empty style and font from a source format, released at the end.
class MetricRepairs : public ::testing::Test {
protected:
    MetricRepairs() : package_(bm::Ref<bm::Style>::adopt(new bm::Style).get(), bm::Ref<bm::Font>::adopt(new bm::Font).get()) {}
    ~MetricRepairs() override { package_.release(); }

    void setFormat(std::int32_t format) { bm::setSourceFormat(package_.font->file, format); }
    bm::Glyph *addGlyph(const std::string &name)
    {
        auto *glyph = new bm::Glyph(name);
        package_.font->addGlyph(glyph);
        return glyph;
    }
    std::vector<std::string> glyphNames() const
    {
        std::vector<std::string> names;
        for (const bm::Glyph *glyph : package_.font->glyphs)
            names.push_back(glyph->name);
        return names;
    }
    // The repair's messages on the diagnostic stream.
    std::string repair(const bm::Options *options)
    {
        std::ostringstream captured;
        std::streambuf *saved = std::cerr.rdbuf(captured.rdbuf());
        bm::FontImporter::fixMetrics(&package_, options);
        std::cerr.rdbuf(saved);
        return captured.str();
    }

    bmPackage package_;
};

TEST_F(MetricRepairs, ZeroUnitsPerEmAndAscenderGetDefaults)
{
    package_.style->metrics.upm = 0;
    package_.style->metrics.ascender = 0;
    setFormat(bm::sourceUfo);
    const std::string messages = repair(nullptr);
    EXPECT_EQ(package_.style->metrics.upm, 1000);
    EXPECT_EQ(package_.style->metrics.ascender, 750); // 0.75 of the new 1000 units
    EXPECT_EQ(messages, "Error: UPM is zero, assigning 1000\nWarning: ascender is zero, assigning 750\n");
}

TEST_F(MetricRepairs, CaretOffsetFollowsTheItalicAngle)
{
    bm::Metrics &metrics = package_.style->metrics;
    metrics.italicAngle = -12;
    repair(nullptr);
    // Without an "O" to measure: tan(-12°) × 1000 × 0.25 = -0.212557 × 250 = -53.14.
    EXPECT_NEAR(metrics.caretOffset, -53.139, 0.001);

    metrics.italicAngle = 0;
    metrics.caretOffset = 0;
    repair(nullptr);
    EXPECT_EQ(metrics.caretOffset, 0);

    // Formats 19 to 21 get only the metric repairs.
    metrics.italicAngle = -12;
    setFormat(20);
    repair(nullptr);
    EXPECT_EQ(metrics.caretOffset, 0);
}

TEST_F(MetricRepairs, DuplicateNamesShareOneCounter)
{
    setFormat(bm::sourceXqb);
    for (const char *name : {"a", "a", "a", "b.7", "b.7", ""})
        addGlyph(name);
    package_.font->tables["fpgm"] = "x";
    package_.font->tables["GSUB"] = "x";
    bm::Options options;
    options.xqbimport.fixOrdering = false;
    repair(&options);
    // a.1 and a.2 take the counter to 3, so the second b.7 becomes b.3.
    EXPECT_EQ(glyphNames(), (std::vector<std::string>{"a", "a.1", "a.2", "b.7", "b.3", ""}));
    EXPECT_EQ(package_.font->tables.count("fpgm"), 0u);
    EXPECT_EQ(package_.font->tables.count("GSUB"), 1u);
    EXPECT_EQ(package_.font->findGlyph("a.2"), package_.font->glyphAt(2));
}

TEST_F(MetricRepairs, SfntFontsKeepTheirNamesAndOrder)
{
    setFormat(bm::sourceTrueType);
    for (const char *name : {"b", ".notdef", "a", "a"})
        addGlyph(name);
    package_.font->tables["GSUB"] = "x";
    repair(nullptr);
    EXPECT_EQ(glyphNames(), (std::vector<std::string>{"b", ".notdef", "a", "a"}));
    EXPECT_EQ(package_.font->tables.count("GSUB"), 1u);
}

TEST_F(MetricRepairs, Type1FontsAreReorderedAndLoseTheirLayoutTables)
{
    setFormat(bm::sourceType1);
    for (const char *name : {"b", ".notdef", "a"})
        addGlyph(name);
    package_.font->tables["GSUB"] = "x";
    repair(nullptr);
    EXPECT_EQ(glyphNames().front(), ".notdef");
    EXPECT_EQ(package_.font->tables.count("GSUB"), 0u);
}

TEST_F(MetricRepairs, NodeFlagsTheOptionsDoNotAskForAreCleared)
{
    bm::Glyph *glyph = addGlyph("a");
    bm::Contour contour;
    bm::Node node(bm::bmMOVE, bm::Point(0, 0));
    node.flags = bm::nfInterpolatedX | bm::nfInterpolatedY | bm::nfG2 | bm::nfSelected;
    contour.nodes.push_back(node);
    bm::Shape shape;
    shape.contours.push_back(contour);
    glyph->bmDataCreate()->layerCreate("Body").shapes.push_back(shape);
    const auto flags = [glyph] { return glyph->bmData()->layers.front().shapes.front().contours.front().nodes.front().flags; };

    repair(nullptr); // without options nothing is cleared
    EXPECT_EQ(flags(), 15u);

    bm::Options options;
    options.font.detectInterpolation = true;
    options.font.detectG2 = false;
    repair(&options);
    EXPECT_EQ(flags(), unsigned(bm::nfInterpolatedX | bm::nfInterpolatedY | bm::nfSelected));

    options.font.detectInterpolation = false;
    repair(&options);
    EXPECT_EQ(flags(), unsigned(bm::nfSelected));
}

TEST(MetricRepairsWithoutPackage, DoNothing)
{
    bm::FontImporter::fixMetrics(nullptr, nullptr);
    bmPackage empty(nullptr, nullptr);
    bm::FontImporter::fixMetrics(&empty, nullptr);
}

} // namespace
