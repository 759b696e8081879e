#include "brelmark/options/OptionWords.h"
#include "brelmark/options/Options.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(Options, FreshOptionsHintOnExport)
{
    const bm::Options options;
    EXPECT_TRUE(options.otexport.doAutohinting());
    EXPECT_TRUE(options.otexport.writeBinaryHinting());
    EXPECT_TRUE(options.otexport.doHintsCompile());
    // Defaults the option routines leave unset.
    EXPECT_TRUE(options.t1export.INF);
    EXPECT_FALSE(options.writerOptions.twoPassFlag);
}

TEST(Options, ExportHintingAnswers)
{
    struct Case {
        bool writeHintedFont;
        bool writeOriginalHinting;
        std::int32_t autohintGlyphs;
        std::int32_t autohinterMode;
        bool writeBinaryHinting;
        bool doAutohinting;
        bool doHintsCompile;
    };
    const Case cases[] = {
        {false, true, 1, 1, false, false, false}, // nothing without hinting
        {true, false, 0, 0, false, false, false},
        {true, true, 0, 0, true, false, false},   // only the original hinting
        {true, false, 0, 1, true, false, true},   // the own hinter compiles
        {true, false, 2, 0, true, true, true},
    };
    for (const Case &c : cases) {
        bm::Opt_OTExport page;
        page.writeHintedFont = c.writeHintedFont;
        page.writeOriginalHinting = c.writeOriginalHinting;
        page.autohintGlyphs = c.autohintGlyphs;
        page.autohinterMode = c.autohinterMode;
        EXPECT_EQ(page.writeBinaryHinting(), c.writeBinaryHinting) << &c - cases;
        EXPECT_EQ(page.doAutohinting(), c.doAutohinting) << &c - cases;
        EXPECT_EQ(page.doHintsCompile(), c.doHintsCompile) << &c - cases;
    }
}

TEST(Options, WriterHintingAnswers)
{
    struct Case {
        bool hinting;
        bool original;
        bool compile;
        std::uint32_t autohint;
        std::uint32_t hinter;
        bool writeBinaryHinting;
        bool doAutohinting;
        bool doHintsCompile;
    };
    const Case cases[] = {
        {true, true, true, 1, 0, true, false, true}, // the defaults: another engine autohints
        {false, true, true, 1, 1, false, false, false},
        {true, false, false, 1, 0, false, false, false},
        {true, false, false, 1, 1, true, true, true}, // the own engine autohints
        {true, false, false, 0, 1, false, false, false},
        {true, true, false, 0, 0, true, false, false},
    };
    for (const Case &c : cases) {
        bm::WriterOptions writer;
        writer.Hinting = c.hinting;
        writer.TthWriteOriginalHinting = c.original;
        writer.TthCompileVisualHints = c.compile;
        writer.Autohint = c.autohint;
        writer.TTHinter = c.hinter;
        EXPECT_EQ(writer.writeBinaryHinting(), c.writeBinaryHinting) << &c - cases;
        EXPECT_EQ(writer.doAutohinting(), c.doAutohinting) << &c - cases;
        EXPECT_EQ(writer.doHintsCompile(), c.doHintsCompile) << &c - cases;
    }
}

TEST(Options, WriterAliasesNameTheSameMembers)
{
    bm::WriterOptions writer;
    writer.writeHintedFont() = false;
    writer.autohintGlyphs() = 2;
    writer.autohinterMode() = 1;
    writer.compileHints() = false;
    writer.writeOriginalHinting() = false;
    writer.cff() = true;
    EXPECT_FALSE(writer.Hinting);
    EXPECT_EQ(writer.Autohint, 2u);
    EXPECT_EQ(writer.TTHinter, 1u);
    EXPECT_FALSE(writer.TthCompileVisualHints);
    EXPECT_FALSE(writer.TthWriteOriginalHinting);
    EXPECT_TRUE(writer.postScriptOutlines);
}

TEST(Options, AutohintSwitchesAsBits)
{
    bm::Opt_TTAutohint autohint;
    EXPECT_EQ(autohint.toBits(), 0x1B); // bits 0, 1, 3 and 4
    autohint.setFromBits(0xFFC0 | 0x24); // bits above 5 are ignored
    EXPECT_FALSE(autohint.allow3Stems);
    EXPECT_TRUE(autohint.hintToCenter);
    EXPECT_TRUE(autohint.hintSidebearing);
    EXPECT_EQ(autohint.toBits(), 0x24);
}

TEST(OptionWords, WordsAreComparedExactly)
{
    std::int32_t value = -1;
    EXPECT_TRUE(bm::optionWordValue(bm::hintingModeWords(), "Keep", value));
    EXPECT_EQ(value, bm::hintingKeep);
    EXPECT_FALSE(bm::optionWordValue(bm::hintingModeWords(), "keep", value));
    EXPECT_EQ(value, bm::hintingKeep);
    EXPECT_EQ(bm::permittedValuesMessage(bm::hintingModeWords()), "Permitted values are: Undefined, None, Keep, Auto");

    EXPECT_TRUE(bm::optionWordValue(bm::familyGroupingWords(), "Single", value));
    EXPECT_EQ(value, bm::familySingle);
    EXPECT_TRUE(bm::optionWordValue(bm::namesGroupingWords(), "PostScript", value));
    EXPECT_EQ(value, bm::namesPostScript);
}

} // namespace
