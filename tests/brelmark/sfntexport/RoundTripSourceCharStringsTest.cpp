#include "brelmark/font/Font.h"
#include "brelmark/font/Style.h"
#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/glyphs/Ref.h"
#include "brelmark/options/Options.h"
#include "brelmark/records/Layer.h"

#include "OutlineTexts.h"
#include "Sanitizer.h"
#include "TestFonts.h"
#include "WriterTestFont.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A reader of just enough of a "CFF " table to compare charstrings and subroutines: the
// INDEXes, and the integer operands of the Top and Private DICTs.
class CffParts {
public:
    std::vector<std::string> charStrings;
    std::vector<std::string> globalSubrs;
    std::vector<std::string> localSubrs;

    explicit CffParts(const std::string &cff) : cff_(cff)
    {
        std::size_t at = byte(2);                          // header size
        at = readIndex(at, nullptr);                       // names
        std::vector<std::string> topDicts;
        at = readIndex(at, &topDicts);
        at = readIndex(at, nullptr);                       // strings
        readIndex(at, &globalSubrs);
        const std::map<int, std::vector<long>> top = readDict(topDicts.at(0));
        readIndex(static_cast<std::size_t>(top.at(17).at(0)), &charStrings);
        const std::vector<long> &privateSizeAndOffset = top.at(18);
        const auto privateOffset = static_cast<std::size_t>(privateSizeAndOffset.at(1));
        const std::map<int, std::vector<long>> privateDict =
            readDict(cff_.substr(privateOffset, static_cast<std::size_t>(privateSizeAndOffset.at(0))));
        const auto subrs = privateDict.find(19);
        if (subrs != privateDict.end())
            readIndex(privateOffset + static_cast<std::size_t>(subrs->second.at(0)), &localSubrs);
    }

private:
    const std::string &cff_;

    std::uint32_t byte(std::size_t at) const { return static_cast<std::uint8_t>(cff_.at(at)); }

    std::uint32_t number(std::size_t at, std::uint32_t width) const
    {
        std::uint32_t value = 0;
        for (std::uint32_t i = 0; i < width; ++i)
            value = (value << 8) | byte(at + i);
        return value;
    }

    std::size_t readIndex(std::size_t at, std::vector<std::string> *entries) const
    {
        const std::uint32_t count = number(at, 2);
        if (count == 0)
            return at + 2;
        const std::uint32_t offSize = byte(at + 2);
        const std::size_t offsets = at + 3;
        const std::size_t data = offsets + (count + 1) * offSize - 1;
        for (std::uint32_t i = 0; entries && i < count; ++i) {
            const std::uint32_t begin = number(offsets + i * offSize, offSize);
            const std::uint32_t end = number(offsets + (i + 1) * offSize, offSize);
            entries->push_back(cff_.substr(data + begin, end - begin));
        }
        return data + number(offsets + count * offSize, offSize);
    }

    static std::map<int, std::vector<long>> readDict(const std::string &dict)
    {
        std::map<int, std::vector<long>> operators;
        std::vector<long> operands;
        for (std::size_t i = 0; i < dict.size();) {
            const int b0 = static_cast<std::uint8_t>(dict[i]);
            const auto at = [&](std::size_t k) { return static_cast<std::uint8_t>(dict.at(i + k)); };
            if (b0 >= 32 && b0 <= 246) {
                operands.push_back(b0 - 139);
                i += 1;
            } else if (b0 >= 247 && b0 <= 250) {
                operands.push_back((b0 - 247) * 256 + at(1) + 108);
                i += 2;
            } else if (b0 >= 251 && b0 <= 254) {
                operands.push_back(-(b0 - 251) * 256 - at(1) - 108);
                i += 2;
            } else if (b0 == 28) {
                operands.push_back(static_cast<std::int16_t>(at(1) << 8 | at(2)));
                i += 3;
            } else if (b0 == 29) {
                operands.push_back(static_cast<std::int32_t>(std::uint32_t(at(1)) << 24 | at(2) << 16 | at(3) << 8 | at(4)));
                i += 5;
            } else if (b0 == 30) { // a real, its nibbles ending with 0xf; its value is not needed
                for (++i; (at(0) & 0x0F) != 0x0F && (at(0) & 0xF0) != 0xF0; ++i) {
                }
                ++i;
                operands.push_back(0);
            } else {
                const int op = b0 == 12 ? 1200 + at(1) : b0;
                i += b0 == 12 ? 2 : 1;
                operators[op] = operands;
                operands.clear();
            }
        }
        return operators;
    }
};

class SourceCharStrings : public writertest::ImportedSystemFont {
protected:
    std::string exported(bool hinted)
    {
        bm::Options options = writertest::plainExportOptions();
        options.writerOptions.postScriptOutlines = true;
        options.writerOptions.Hinting = hinted;
        const writertest::ExportResult result = writertest::exportFont(*font, *style, options);
        EXPECT_TRUE(result.ok) << result.messages;
        return result.bytes;
    }

    static CffParts partsOf(const std::string &fontBytes, std::string &cff)
    {
        cff = writertest::DecodedFont(fontBytes).bytesOf("CFF ");
        return CffParts(cff);
    }

    bm::Glyph &glyphNamed(const std::string &name)
    {
        for (bm::Glyph *glyph : font->glyphs)
            if (glyph && glyph->name == name)
                return *glyph;
        throw std::runtime_error("no glyph " + name);
    }
};

TEST_P(SourceCharStrings, AnUntouchedFontKeepsItsCharStringsAndSubroutines)
{
    std::string sourceCff;
    std::string exportedCff;
    const CffParts before = partsOf(sourceBytes, sourceCff);
    const std::string bytes = exported(true);
    const CffParts after = partsOf(bytes, exportedCff);
    EXPECT_EQ(after.charStrings, before.charStrings);
    EXPECT_EQ(after.localSubrs, before.localSubrs);
    EXPECT_EQ(after.globalSubrs, before.globalSubrs);
    EXPECT_EQ(writertest::outlineTexts(bytes), writertest::outlineTexts(sourceBytes));
}

TEST_P(SourceCharStrings, AnUnhintedExportDrawsTheGlyphsAnew)
{
    std::string sourceCff;
    std::string exportedCff;
    const CffParts before = partsOf(sourceBytes, sourceCff);
    const std::string bytes = exported(false);
    EXPECT_NE(partsOf(bytes, exportedCff).charStrings, before.charStrings);
    EXPECT_EQ(writertest::outlineTexts(bytes), writertest::outlineTexts(sourceBytes));
}

// The hints of every glyph, as the importer reads them, one text per glyph.
std::vector<std::string> hintsOf(bm::Font &font)
{
    std::vector<std::string> texts;
    for (bm::Glyph *glyph : font.glyphs) {
        std::string text;
        if (const bm::Layer *layer = glyph ? glyph->activeLayer() : nullptr) {
            for (const bm::Hint &hint : layer->hints)
                text += (hint.horizontal ? "h" : "v") + std::to_string(hint.v) + "/" + std::to_string(hint.dv) + " ";
            for (const bm::HintCommand &command : layer->hintsProgram)
                text += std::to_string(command.code) + ":" + std::to_string(command.index) + " ";
        }
        texts.push_back(text);
    }
    return texts;
}

// One glyph moved through the change path edits take: it is drawn anew, by exactly the
// edit; every other glyph keeps its outline and, flattened among subroutines made anew,
// its hints.
TEST_P(SourceCharStrings, AnEditedGlyphIsDrawnAnewAndTheOthersKeepTheirHints)
{
    const std::vector<std::string> sourceHints = hintsOf(*font);
    bm::Glyph &glyph = glyphNamed("A");
    writertest::moveGlyphRight(glyph, 8);
    std::string sourceCff;
    std::string exportedCff;
    const CffParts before = partsOf(sourceBytes, sourceCff);
    const std::string bytes = exported(true);
    EXPECT_NE(partsOf(bytes, exportedCff).charStrings, before.charStrings);
    const std::string path = testing::TempDir() + "edited-" + GetParam();
    std::ofstream(path, std::ios::binary) << bytes;
    EXPECT_TRUE(bmtest::sanitizerAccepts(path));

    const std::vector<std::string> was = writertest::outlineTexts(sourceBytes);
    const std::vector<std::string> is = writertest::outlineTexts(bytes);
    bm::Ref<bm::Font> reimported = bm::makeRef<bm::Font>();
    bm::Ref<bm::Style> reimportedStyle = bm::makeRef<bm::Style>();
    ASSERT_TRUE(writertest::importFontFile(path, *reimported, *reimportedStyle));
    std::remove(path.c_str());
    const std::vector<std::string> hints = hintsOf(*reimported);
    ASSERT_EQ(is.size(), was.size());
    ASSERT_EQ(hints.size(), sourceHints.size());
    const auto a = static_cast<std::size_t>(
        std::distance(font->glyphs.begin(), std::find(font->glyphs.begin(), font->glyphs.end(), &glyph)));
    for (std::size_t id = 0; id < was.size(); ++id) {
        if (id != a) {
            EXPECT_EQ(is[id], was[id]) << "glyph " << id;
            EXPECT_EQ(hints[id], sourceHints[id]) << "glyph " << id;
        }
    }
    EXPECT_TRUE(hints[a].empty()) << "a glyph drawn anew has no hints";
    EXPECT_EQ(is[a], writertest::movedRight(was[a], 8));
}

INSTANTIATE_TEST_SUITE_P(RealFonts, SourceCharStrings,
                         ::testing::Values("Cantarell-Regular.otf", "NimbusSans-Regular.otf"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             std::string name = info.param;
                             name = name.substr(0, name.find('.'));
                             name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                             return name;
                         });

} // namespace
