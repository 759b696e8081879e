#include "brelmark/formats/glyphs/PlistNode.h"
#include "brelmark/formats/glyphs/PlistTextParser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One line per node, indented by depth: "key: value" for scalars, "key {" / "key (" for
// containers.
void describeNode(const PlistNode &node, int depth, std::string &out)
{
    out += std::string(static_cast<std::size_t>(depth) * 2, ' ') + node.key;
    if (node.type == PlistNode::kArray)
        out += " (\n";
    else if (node.type == PlistNode::kDictionary)
        out += " {\n";
    else
        out += ": " + node.value + "\n";
    for (const auto &child : node.children)
        describeNode(*child, depth + 1, out);
}

std::string describe(const PlistNode &root)
{
    std::string out;
    for (const auto &child : root.children)
        describeNode(*child, 0, out);
    return out;
}

bool parse(const std::string &text, PlistNode &root, std::string &error)
{
    glyphsapp::PlistTextParser parser(text);
    const bool ok = parser.parseInto(root);
    error = parser.error();
    return ok;
}

TEST(PlistTextParser, BuildsTheTreeOfAWellFormedFile)
{
    const std::string text = "{\n"
                             ".formatVersion = 3;\n"
                             "familyName = \"My Sans\";\n"
                             "glyphs = (\n"
                             "{ glyphname = a.sc; unicode = 0061; },\n"
                             "{ glyphname = \"a-cy\"; layers = ( ); }\n"
                             ");\n"
                             "pos = (10,-20.5);\n"
                             "data = <0a1B 2c>;\n"
                             "\"quoted key\" = x\n"
                             "}\n";
    PlistNode root;
    std::string error;
    ASSERT_TRUE(parse(text, root, error)) << error;
    // Text elements of an array are filed under their value, containers under the array's key.
    EXPECT_EQ(describe(root), ".formatVersion: 3\n"
                              "familyName: My Sans\n"
                              "glyphs (\n"
                              "  glyphs {\n"
                              "    glyphname: a.sc\n"
                              "    unicode: 0061\n"
                              "  glyphs {\n"
                              "    glyphname: a-cy\n"
                              "    layers (\n"
                              "pos (\n"
                              "  10: 10\n"
                              "  -20.5: -20.5\n"
                              "data: 0a1B2c\n"
                              "quoted key: x\n");
    EXPECT_EQ(root.child("pos")->children.size(), 2u);
    EXPECT_EQ(root.child("glyphs")->value, "glyphs");
}

TEST(PlistTextParser, DictionaryScalarsTellHowTheyLook)
{
    PlistNode root;
    std::string error;
    ASSERT_TRUE(parse("{a = 3; b = -20.5; c = \"12\"; d = 1.5e3x; e = a.sc; f = \"\"; g = -; h = (7, 8.5);}", root,
                      error))
        << error;
    const std::pair<const char *, std::int32_t> kinds[] = {
        {"a", PlistNode::kInteger}, {"b", PlistNode::kReal}, {"c", PlistNode::kInteger}, {"d", PlistNode::kReal},
        {"e", PlistNode::kText},    {"f", PlistNode::kText}, {"g", PlistNode::kText},
    };
    for (const auto &[key, kind] : kinds)
        EXPECT_EQ(root.child(key)->type, kind) << key;
    // Array elements are always texts.
    for (const auto &element : root.child("h")->children)
        EXPECT_EQ(element->type, PlistNode::kText);
}

TEST(PlistTextParser, AcceptsOptionalSeparatorsCommentsAndAByteOrderMark)
{
    PlistNode root;
    std::string error;
    ASSERT_TRUE(parse("\xEF\xBB\xBF// header\n{ a = (1, 2,); /* note */ b = {c = d} }", root, error)) << error;
    EXPECT_EQ(describe(root), "a (\n  1: 1\n  2: 2\nb {\n  c: d\n");
}

TEST(PlistTextParser, DecodesEscapesInQuotedStrings)
{
    struct Case {
        const char *quoted;
        const char *value;
    };
    const Case cases[] = {
        {R"("a\"b\\c")", "a\"b\\c"},
        {R"("line\nnext\ttab")", "line\nnext\ttab"},
        {R"("\101\012")", "A\n"},                          // octal 101 = 65 = 'A', 012 = LF
        {R"("caf\U00E9")", "caf\xC3\xA9"},                 // U+00E9 in UTF-8
        {R"("\UD83D\UDE00")", "\xF0\x9F\x98\x80"},         // 0x10000 + (0x3D << 10) + 0x200 = U+1F600
        {R"("\UD83Dx")", "\xEF\xBF\xBDx"},                 // lone high surrogate: U+FFFD
        {R"("\q")", "q"},                                  // unknown escape: the character
        {"\"two\nlines\"", "two\nlines"},
    };
    for (const Case &c : cases) {
        PlistNode root;
        std::string error;
        ASSERT_TRUE(parse(std::string("{k = ") + c.quoted + ";}", root, error)) << c.quoted << ": " << error;
        EXPECT_EQ(root.child("k")->value, c.value) << c.quoted;
    }
}

std::string nested(int depth)
{
    const auto count = static_cast<std::size_t>(depth);
    return "{k = " + std::string(count, '(') + std::string(count, ')') + ";}";
}

TEST(PlistTextParser, NestingIsBounded)
{
    PlistNode root;
    std::string error;
    // The root dictionary counts as the first level.
    EXPECT_TRUE(parse(nested(255), root, error)) << error;
    PlistNode deeper;
    EXPECT_FALSE(parse(nested(256), deeper, error));
    EXPECT_EQ(error, "property list nested too deeply at line 1");
    PlistNode huge;
    EXPECT_FALSE(parse(nested(100000), huge, error));
}

TEST(PlistTextParser, RejectsMalformedInputWithALine)
{
    struct Case {
        const char *text;
        const char *error;
    };
    const Case cases[] = {
        {"", "empty file at line 1"},
        {"(a, b)", "expected '{' at the start at line 1"},
        {"{\na = \"open;\n}\n", "unterminated string at line 2"},
        {"{\na = (1,\n2", "unexpected end of file inside an array at line 3"},
        {"{a = {b = c;", "unexpected end of file inside a dictionary at line 1"},
        {"{a = ", "unexpected end of file at line 1"},
        {"{a b;}", "expected '=' after the key \"a\" at line 1"},
        {"{a = b c = d;}", "expected ';' after the value of \"a\" at line 1"},
        {"{a = (1 2);}", "expected ',' or ')' in an array at line 1"},
        {"{a = ;}", "unexpected character ';' at line 1"},
        {"{a = b;}\n}", "text after the root dictionary at line 2"},
        {"{a = <12 zz>;}", "bad character in data at line 1"},
        {"{a = <12;}", "unterminated data at line 1"},
        {"{a = b; /* open", "unterminated comment at line 1"},
    };
    for (const Case &c : cases) {
        PlistNode root;
        std::string error;
        EXPECT_FALSE(parse(c.text, root, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(PlistTextParser, TruncatedCopiesOfAFileFailCleanly)
{
    const std::string text = "{a = (1, \"x\\U00E9\", {b = <0a>;}); c = \"d\";}";
    for (std::size_t cut = 0; cut < text.size(); ++cut) {
        PlistNode root;
        std::string error;
        EXPECT_FALSE(parse(text.substr(0, cut), root, error)) << cut;
        EXPECT_FALSE(error.empty()) << cut;
    }
}

TEST(PlistNode, MakeFilesAChildWithoutKeyUnderItsValue)
{
    PlistNode root;
    root.make(PlistNode::kText, "v", "k");
    root.make(PlistNode::kText, "alone", "");
    root.make(PlistNode::kArray, "", "");
    ASSERT_EQ(root.children.size(), 3u);
    EXPECT_EQ(root.children[0]->key, "k");
    EXPECT_EQ(root.children[1]->key, "alone");
    EXPECT_EQ(root.children[2]->key, "");
    EXPECT_EQ(root.child("alone"), root.children[1].get());
    EXPECT_EQ(root.child("missing"), nullptr);
}

} // namespace
