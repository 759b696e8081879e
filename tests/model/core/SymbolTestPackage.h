#pragma once

#include "brelmark/font/Font.h"
#include "brelmark/font/Package.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/names/NameTable.h"

#include <gtest/gtest.h>

#include <string>

namespace symboltest {

// A package whose font holds A (U+0041), A.sc (no code point), x (U+0078) and a glyph that
// carries the line feed, with the standard glyph-name table loaded.
class SymbolPackageTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(bm::loadGlobalNameTable(MORVANE_SOURCE_DIR "/resources/standard.nam"));
    }

    void SetUp() override
    {
        font = bm::makeRef<bm::Font>();
        glyphA = addGlyph("A", 0x41);
        glyphASmall = addGlyph("A.sc", -1);
        glyphX = addGlyph("x", 0x78);
        glyphLineFeed = addGlyph("linefeed", 0x0A);
        package = new bmPackage(nullptr, font.get());
    }

    void TearDown() override
    {
        package->release();
        delete package;
    }

    bm::Glyph *addGlyph(const std::string &name, std::int32_t unicode)
    {
        auto *glyph = new bm::Glyph(name);
        glyph->addUnicode(unicode);
        font->addGlyph(glyph);
        return glyph;
    }

    static std::uint32_t idOf(const bm::Glyph *glyph) { return static_cast<std::uint32_t>(glyph->id); }
    std::uint32_t packageId() const { return static_cast<std::uint32_t>(package->serial); }

    bm::Ref<bm::Font> font;
    bm::Glyph *glyphA = nullptr;
    bm::Glyph *glyphASmall = nullptr;
    bm::Glyph *glyphX = nullptr;
    bm::Glyph *glyphLineFeed = nullptr;
    bmPackage *package = nullptr;
};

} // namespace symboltest
