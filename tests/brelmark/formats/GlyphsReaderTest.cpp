#include "brelmark/formats/glyphs/GlyphsReader.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace {

// Reads a file's text through a reader; answers the result and what went to the
// diagnostics.
struct ReadOutcome {
    bool ok = false;
    std::string diagnostics;
    std::unique_ptr<std::istringstream> input; // outlives the reader, which points at it
    std::unique_ptr<glyphsapp::Reader> reader;
};

ReadOutcome readGlyphsText(const std::string &text)
{
    ReadOutcome outcome;
    outcome.input = std::make_unique<std::istringstream>(text);
    std::ostringstream diagnostics;
    outcome.reader = glyphsapp::Reader::create(*outcome.input);
    outcome.reader->setDiagnostics(diagnostics);
    outcome.ok = glyphsapp::readUnderCLocale(*outcome.reader, nullptr);
    outcome.diagnostics = diagnostics.str();
    return outcome;
}

TEST(GlyphsReader, ATextFileBuildsTheTreeButNoFontYet)
{
    const ReadOutcome outcome = readGlyphsText("{\n.formatVersion = 3;\nfamilyName = \"My Sans\";\n"
                                               "glyphs = ({glyphname = A; unicode = 65;});\n}\n");
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.diagnostics, "Cannot import .glyphs fonts yet\n");
    EXPECT_TRUE(outcome.reader->results().empty());
    EXPECT_EQ(outcome.reader->formatVersion(), 3);
    const PlistNode &root = outcome.reader->root();
    EXPECT_EQ(root.type, PlistNode::kDictionary);
    EXPECT_EQ(root.key, "");
    ASSERT_EQ(root.children.size(), 3u);
    EXPECT_EQ(root.child("familyName")->value, "My Sans");
    EXPECT_EQ(root.child("glyphs")->children.size(), 1u);
}

TEST(GlyphsReader, FormatVersionIsTwoUnlessTheFileSaysOtherwise)
{
    EXPECT_EQ(readGlyphsText("{familyName = x;}").reader->formatVersion(), 2);
}

TEST(GlyphsReader, ReportsFilesItCannotParse)
{
    const std::pair<const char *, const char *> cases[] = {
        {"{\nfamilyName = \"open;\n}", "Error while parsing .glyphs font file: unterminated string at line 2\n"},
        {" \n<?xml version=\"1.0\"?>\n<plist><dict><key>a</key>",
         "Error while parsing .glyphs font file packed as .plist\nunexpected end of the document at line 3\n"},
        {"<?xml version=\"1.0\"?>\n<plist><dict><key>a</key><color/></dict></plist>",
         "Error while parsing .glyphs font file packed as .plist\nunknown element <color> at line 2\n"},
        {"bplist00\x01\x02",
         "Error while parsing .glyphs font file packed as .plist\nBinary property lists are not supported\n"},
    };
    for (const auto &[text, message] : cases) {
        const ReadOutcome outcome = readGlyphsText(text);
        EXPECT_FALSE(outcome.ok) << text;
        EXPECT_EQ(outcome.diagnostics, message) << text;
        EXPECT_TRUE(outcome.reader->root().children.empty()) << text;
    }
}

TEST(GlyphsReader, AnXmlRootThatIsNoDictionaryGivesAnEmptyTree)
{
    const ReadOutcome outcome = readGlyphsText("<?xml version=\"1.0\"?>\n<plist><array><dict/></array></plist>");
    EXPECT_EQ(outcome.diagnostics, "Cannot import .glyphs fonts yet\n");
    EXPECT_TRUE(outcome.reader->root().children.empty());
}

TEST(GlyphsReader, AnXmlFileBecomesTheSameKindOfTree)
{
    const ReadOutcome outcome = readGlyphsText(R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
  <key>unitsPerEm</key><integer>1000</integer>
  <key>glyphs</key>
  <array>
    <dict><key>glyphname</key><string>A</string><key>export</key><false/></dict>
    <dict><key>glyphname</key><string>B</string></dict>
    <string>loose</string>
  </array>
  <key>familyName</key><string>My Sans</string>
</dict>
</plist>
)");
    EXPECT_EQ(outcome.diagnostics, "Cannot import .glyphs fonts yet\n");
    const PlistNode &root = outcome.reader->root();
    // Entries in key order.
    ASSERT_EQ(root.children.size(), 3u);
    EXPECT_EQ(root.children[0]->key, "familyName");
    EXPECT_EQ(root.children[1]->key, "glyphs");
    EXPECT_EQ(root.children[2]->key, "unitsPerEm");
    EXPECT_EQ(root.children[2]->type, PlistNode::kText);
    EXPECT_EQ(root.children[2]->value, "1000");

    const PlistNode &glyphs = *root.children[1];
    EXPECT_EQ(glyphs.type, PlistNode::kArray);
    ASSERT_EQ(glyphs.children.size(), 3u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(glyphs.children[i]->type, PlistNode::kDictionary);
        EXPECT_EQ(glyphs.children[i]->key, "");
    }
    EXPECT_EQ(glyphs.children[0]->child("glyphname")->value, "A");
    EXPECT_EQ(glyphs.children[0]->child("export")->value, "0");
    EXPECT_EQ(glyphs.children[1]->child("glyphname")->value, "B");
    EXPECT_EQ(glyphs.children[2]->type, PlistNode::kText);
    EXPECT_EQ(glyphs.children[2]->key, "loose"); // a text element is filed under its value
}

} // namespace
