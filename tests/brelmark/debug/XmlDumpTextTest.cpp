#include "brelmark/debug/GlyphFileId.h"
#include "brelmark/debug/XmlDumpText.h"
#include "brelmark/glyphs/Glyph.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {

TEST(XmlDumpText, EscapesAndNumbers)
{
    EXPECT_EQ(bm::xmlText("a&b<'\">\t\n\r\x01z\xC3\xA9"), "a&amp;b&lt;&apos;&quot;&gt;&#x9;&#xA;&#xD;z\xC3\xA9");
    struct Case {
        double value;
        const char *text;
    };
    // The bare point of "2.000000" goes, as everywhere numbers are written.
    const Case cases[] = {{100.0, "100"}, {-3.25, "-3.25"}, {0.1, "0.1"}, {1e-13, "0"}, {2.0000001, "2"}};
    for (const Case &c : cases)
        EXPECT_EQ(bm::xmlNumberAttribute("x", c.value), std::string(" x=\"") + c.text + "\"") << c.value;
    EXPECT_EQ(bm::xmlNumberAttribute("w", 5, "%"), " w=\"5%\"");
    EXPECT_EQ(bm::xmlIntAttribute("n", -7) + bm::xmlBoolAttribute("b", false), " n=\"-7\" b=\"false\"");
}

TEST(XmlDumpText, DictionarySections)
{
    std::ostringstream out;
    bm::writeStringDict("none", out, {});
    bm::writeStringDict("s", out, {{"b", "x&y"}, {"a<", "1"}}); // keys stay unescaped, in byte order
    bm::writeRealDict("r", out, {{"k", 0.1234567}});
    bm::writeIntDict("i", out, {{"k", -2}});
    bm::writeBoolDict("f", out, {{"k", true}});
    EXPECT_EQ(out.str(), "<s>\n  <key>a<</key>\n  <string>1</string>\n  <key>b</key>\n  <string>x&amp;y</string>\n</s>\n"
                         "<r>\n  <key>k</key>\n  <real>0.123457</real>\n</r>\n"
                         "<i>\n  <key>k</key>\n  <integer>-2</integer>\n</i>\n"
                         "<f>\n  <key>k</key>\n  <boolean>true</boolean>\n</f>\n");
}

TEST(GlyphFileId, IdentifiersOfNames)
{
    EXPECT_EQ(bm::crc32("abc"), 0xCA6598D0u);
    const bm::GlyphFileTable none;
    struct Case {
        const char *name;
        const char *id;
    };
    const Case cases[] = {{"A", "a_"}, {"Aacute", "a_acute"}, {"a.sc", "a_sc"}, {"A.alt", "a__alt"},
                          {"uni0041", "uni0041"}, {"a-b\xC3\xA9", "a_b__"}};
    for (const Case &c : cases)
        EXPECT_EQ(bm::glyphFileId(c.name, none), c.id) << c.name;

    // 31 characters of identifier: the first 26 - 8 = 18, then the eight CRC digits.
    const std::string name = "abcdefghijklmnopqrstuvwxyz12345";
    char crc[16];
    std::snprintf(crc, sizeof crc, "%08x", bm::crc32(name));
    ASSERT_EQ(std::string(crc).size(), 8u);
    const std::string shortened = bm::glyphFileId(name, none);
    EXPECT_EQ(shortened, name.substr(0, 18) + crc);

    // Taken: 26 - 8 - 1 = 17 identifier characters, the CRC, then 1.
    bm::GlyphFileTable taken;
    taken[shortened] = nullptr;
    EXPECT_EQ(bm::glyphFileId(name, taken), name.substr(0, 17) + crc + "1");
}

TEST(GlyphFileId, UniqueVariantNeverRepeats)
{
    std::set<std::string> used;
    const auto isTaken = [&used](const std::string &id) { return used.count(id) != 0; };
    for (const char *name : {"A", "a_", "a_1", "A"})
        EXPECT_TRUE(used.insert(bm::uniqueGlyphFileId(name, isTaken)).second) << name;
    // a_1 is taken by the name a_ when the name a_1 comes, so it gets a_11.
    EXPECT_EQ(used, (std::set<std::string>{"a_", "a_1", "a_11", "a_2"}));
}

} // namespace
