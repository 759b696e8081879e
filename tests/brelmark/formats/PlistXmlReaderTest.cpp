#include "brelmark/formats/glyphs/XmlPlistReader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using glyphsapp::PlistVariant;

bool readXml(const std::string &text, PlistVariant &root, std::string &error)
{
    glyphsapp::XmlPlistReader reader(text);
    const bool ok = reader.read(root);
    error = reader.error();
    return ok;
}

TEST(XmlPlistReader, ReadsEveryValueKind)
{
    const std::string text = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<!-- a comment -->
<dict>
  <key>name</key><string>A &amp; B &lt;&#x41;&#66;&gt;</string>
  <key>cdata</key><string><![CDATA[x<y]]></string>
  <key>upm</key><integer> 1000 </integer>
  <key>angle</key><real>-12.5</real>
  <key>on</key><true/>
  <key>off</key><false></false>
  <key>blob</key><data>
    AAEC
    AwQ=
  </data>
  <key>empty</key><string/>
  <key>none</key><dict/>
  <key>list</key><array><string>a</string><array/></array>
</dict>
</plist>
)";
    PlistVariant root;
    std::string error;
    ASSERT_TRUE(readXml(text, root, error)) << error;
    ASSERT_EQ(root.kind, PlistVariant::Kind::Map);
    EXPECT_EQ(root.map.at("name").text, "A & B <AB>");
    EXPECT_EQ(root.map.at("cdata").text, "x<y");
    EXPECT_EQ(root.map.at("upm").text, "1000");
    EXPECT_EQ(root.map.at("angle").text, "-12.5");
    EXPECT_EQ(root.map.at("on").text, "1");
    EXPECT_EQ(root.map.at("off").text, "0");
    EXPECT_EQ(root.map.at("blob").text, "AAECAwQ=");
    EXPECT_EQ(root.map.at("empty").text, "");
    EXPECT_EQ(root.map.at("none").kind, PlistVariant::Kind::Map);
    EXPECT_TRUE(root.map.at("none").map.empty());
    const PlistVariant &list = root.map.at("list");
    ASSERT_EQ(list.kind, PlistVariant::Kind::List);
    ASSERT_EQ(list.list.size(), 2u);
    EXPECT_EQ(list.list[0].text, "a");
    EXPECT_EQ(list.list[1].kind, PlistVariant::Kind::List);
}

TEST(XmlPlistReader, NestingIsBounded)
{
    const auto nested = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i)
            text += "<array>";
        for (int i = 0; i < depth; ++i)
            text += "</array>";
        return text;
    };
    PlistVariant root;
    std::string error;
    EXPECT_TRUE(readXml(nested(256), root, error)) << error;
    PlistVariant deeper;
    EXPECT_FALSE(readXml(nested(257), deeper, error));
    EXPECT_EQ(error, "property list nested too deeply at line 1");
}

TEST(XmlPlistReader, RejectsMalformedDocumentsWithALine)
{
    struct Case {
        const char *text;
        const char *error;
    };
    const Case cases[] = {
        {"", "unexpected end of the document at line 1"},
        {"<?xml version=\"1.0\"?>\n<plist>\n<dict>\n<key>a</key>\n", "unexpected end of the document at line 5"},
        {"<dict><key>a</key><string>open", "unexpected end of the document at line 1"},
        {"<dict><key>a</key><strin", "unexpected end of the document at line 1"},
        {"<dict><string>a</string></dict>", "expected <key> in <dict> at line 1"},
        {"<dict><key>a</key></dict>", "unexpected </dict> at line 1"},
        {"<array><string>a</array>", "expected </string> at line 1"},
        {"<array></dict>", "expected </array> at line 1"},
        {"<dict><key>a</key><color/></dict>", "unknown element <color> at line 1"},
        {"<string>&nbsp;</string>", "unknown entity &nbsp; at line 1"},
        {"<string>&#xD800;x</string>", "bad character reference at line 1"},
        {"<string>a &amp b</string>", "unterminated character reference at line 1"},
        {"<string>a<b/></string>", "unexpected element inside <string> at line 1"},
        {"<plist/>", "empty <plist> at line 1"},
        {"<dict/>\n<dict/>", "text after the root element at line 2"},
        {"<!-- open", "unexpected end of the document at line 1"},
    };
    for (const Case &c : cases) {
        PlistVariant root;
        std::string error;
        EXPECT_FALSE(readXml(c.text, root, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

} // namespace
