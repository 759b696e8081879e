#include "brelmark/xml/XmlTree.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string nestedElements(int depth)
{
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "<g>";
    for (int i = 0; i < depth; ++i)
        text += "</g>";
    return text;
}

TEST(XmlTree, ReadsElementsAttributesAndText)
{
    const std::string text = "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n"
                             "<!-- before -->\n"
                             "<svg:svg xmlns:svg='s' b=\"2\" a = '&lt;1&gt;'>\n"
                             "  <p id=\"x&amp;y&#x41;&#66;&#xE9;\">"
                             "one<!-- dropped -->two<?pi x?><![CDATA[<&amp;>]]></p>\n"
                             "  <q/>tail\n"
                             "</svg:svg>\n";
    bm::XmlElement root;
    std::string error;
    ASSERT_TRUE(bm::readXmlTree(text, root, error)) << error;
    EXPECT_EQ(error, "");
    EXPECT_EQ(root.name, "svg:svg");
    EXPECT_EQ(root.localName(), "svg");
    EXPECT_EQ(root.line, 3);
    ASSERT_EQ(root.attributes.size(), 3u);
    EXPECT_EQ(root.attributes[0].first, "xmlns:svg");
    EXPECT_EQ(root.attributes[1].first, "b");
    EXPECT_EQ(root.attributes[2].first, "a");
    EXPECT_EQ(*root.attribute("a"), "<1>");
    EXPECT_EQ(root.attribute("c"), nullptr);
    // The text around the children joins.
    EXPECT_EQ(root.text, "\n  \n  tail\n");

    ASSERT_EQ(root.children.size(), 2u);
    const bm::XmlElement &p = root.children[0];
    EXPECT_EQ(p.line, 4);
    EXPECT_EQ(*p.attribute("id"), "x&yAB\xC3\xA9"); // U+00E9 is C3 A9 in UTF-8
    EXPECT_EQ(p.text, "onetwo<&amp;>");         // CDATA is taken as it stands
    EXPECT_TRUE(p.children.empty());
    EXPECT_EQ(root.children[1].name, "q");
    EXPECT_EQ(root.children[1].line, 5);
}

TEST(XmlTree, DefinesNoEntities)
{
    // The internal subset is skipped whole, even a comment in it holding "]>".
    const std::string text = "<!DOCTYPE r [<!ENTITY e \"expanded\"> <!-- ]> --> <?pi ]>?>]>\n"
                             "<r a=\"&e;\">&e;</r>";
    bm::XmlElement root;
    std::string error;
    EXPECT_FALSE(bm::readXmlTree(text, root, error));
    EXPECT_EQ(error, "unknown entity &e; at line 2");

    bm::XmlReadOptions keep;
    keep.keepUnknownReferences = true;
    ASSERT_TRUE(bm::readXmlTree(text, root, error, keep)) << error;
    EXPECT_EQ(*root.attribute("a"), "&e;");
    EXPECT_EQ(root.text, "&e;");
}

TEST(XmlTree, KeepsMalformedReferencesWhenAskedTo)
{
    const struct {
        const char *text;
        const char *kept;
        const char *error;
    } cases[] = {
        {"<r>&nbsp;</r>", "&nbsp;", "unknown entity &nbsp; at line 1"},
        {"<r>a &amp b</r>", "a &amp b", "unterminated character reference at line 1"},
        {"<r>&amp</r>", "&amp", "unterminated character reference at line 1"}, // the ';' must come before '<'
        {"<r>&#xD800;</r>", "&#xD800;", "bad character reference at line 1"},
        {"<r>&#x110000;</r>", "&#x110000;", "bad character reference at line 1"},
        {"<r>&#0;</r>", "&#0;", "bad character reference at line 1"},
        {"<r>&#;</r>", "&#;", "bad character reference at line 1"},
        {"<r>&#x;</r>", "&#x;", "bad character reference at line 1"},
        {"<r>&#12a;</r>", "&#12a;", "bad character reference at line 1"},
        {"<r>&;</r>", "&;", "unknown entity &; at line 1"},
    };
    bm::XmlReadOptions keep;
    keep.keepUnknownReferences = true;
    for (const auto &c : cases) {
        bm::XmlElement root;
        std::string error;
        EXPECT_FALSE(bm::readXmlTree(c.text, root, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
        ASSERT_TRUE(bm::readXmlTree(c.text, root, error, keep)) << c.text;
        EXPECT_EQ(root.text, c.kept) << c.text;
    }
}

TEST(XmlTree, RejectsMalformedDocumentsWithALine)
{
    const struct {
        std::string text;
        const char *error;
    } cases[] = {
        {"", "unexpected end of the document at line 1"},
        {"  \n", "unexpected end of the document at line 2"},
        {"<a>\n<b>\n</b>\n", "unexpected end of the document at line 4"},
        {"<a><!-- open", "unexpected end of the document at line 1"},
        {"<a><![CDATA[ open", "unexpected end of the document at line 1"},
        {"<!DOCTYPE a [ ", "unexpected end of the document at line 1"},
        {"<a b=\"open", "unexpected end of the document at line 1"},
        {"<a\nb", "unexpected end of the document at line 2"},
        {"<a></a", "unexpected end of the document at line 1"},
        {"<", "unexpected end of the document at line 1"},
        {"<a><b></a>", "expected </b> at line 1"},
        {"<a>\n</a>\n</a>", "unexpected </a> at line 3"},
        {"<a></a x>", "malformed end tag </a> at line 1"},
        {"< a/>", "element without a name at line 1"},
        {"<a b/>", "malformed attribute in <a> at line 1"},
        {"<a b=c/>", "malformed attribute in <a> at line 1"},
        {"<a =\"c\"/>", "malformed attribute in <a> at line 1"},
        {"text<a/>", "expected an element at line 1"},
        {"<![CDATA[x]]><a/>", "expected an element at line 1"},
        {"<a/>\nx", "text after the root element at line 2"},
        {"<a/>\n<a/>", "text after the root element at line 2"},
        {"<a><!DOCTYPE a></a>", "misplaced declaration at line 1"},
        {"<a>&bad;</a>", "unknown entity &bad; at line 1"},
        {"<a b='&#xFFFFFFFFF;'/>", "unterminated character reference at line 1"},
    };
    for (const auto &c : cases) {
        bm::XmlElement root;
        std::string error;
        EXPECT_FALSE(bm::readXmlTree(c.text, root, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(XmlTree, CapsNestingAndElementCount)
{
    bm::XmlReadOptions small;
    small.maxDepth = 3;
    small.maxElements = 4;
    bm::XmlElement root;
    std::string error;
    EXPECT_TRUE(bm::readXmlTree(nestedElements(3), root, error, small)) << error;
    EXPECT_FALSE(bm::readXmlTree(nestedElements(4), root, error, small));
    EXPECT_EQ(error, "elements nested too deeply at line 1");
    EXPECT_TRUE(bm::readXmlTree("<a><b/><b/><b/></a>", root, error, small)) << error;
    EXPECT_FALSE(bm::readXmlTree("<a><b/><b/><b/><b/></a>", root, error, small));
    EXPECT_EQ(error, "too many elements at line 1");

    // The defaults: 64 levels.
    EXPECT_TRUE(bm::readXmlTree(nestedElements(64), root, error)) << error;
    EXPECT_FALSE(bm::readXmlTree(nestedElements(65), root, error));
}

} // namespace
