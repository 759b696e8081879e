#include "model/storage/BlockTags.h"

#include <gtest/gtest.h>

#include <QString>

#include <climits>
#include <iterator>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Far beyond every range in use, so a stray id anywhere in the table is counted.
constexpr int firstProbedId = -100000;
constexpr int lastProbedId = 100000;

class BlockTags : public ::testing::Test {
protected:
    static void SetUpTestSuite() { registerBlockTags(); }

    // Registered ids and their names, found only through the public lookups: an id is
    // registered when its name reads back as some id.
    static std::map<int, QString> registeredNames()
    {
        std::map<int, QString> names;
        for (int id = firstProbedId; id <= lastProbedId; ++id) {
            const QString name = blockTagName(id);
            if (blockTagId(name) != unknownBlockTagId)
                names.emplace(id, name);
        }
        return names;
    }

    // Everything the four lookups answer over the probed ids, for before/after checks.
    using Answers = std::vector<std::tuple<int, QString, int, int, int>>;
    static Answers allAnswers()
    {
        Answers answers;
        for (int id = firstProbedId; id <= lastProbedId; ++id) {
            const QString name = blockTagName(id);
            answers.emplace_back(id, name, blockTagId(name), blockTagToObjectType(id),
                                 objectTypeToBlockTag(id));
        }
        return answers;
    }
};

TEST_F(BlockTags, RegistersTheExpectedNumberOfIdsInEachRange)
{
    struct Range {
        int first;
        int last;
        int count;
    };
    const Range ranges[] = {
        {INT_MIN, -1, 356}, // attributes
        {0, 0, 0},          // no tag
        {1, 999, 156},      // blocks
        {1000, 1999, 48},   // arrays and variant blocks
        {2000, 2000, 0},
        {2001, 2014, 13},   // shape builders, no 2004
        {2015, INT_MAX, 0},
    };
    const std::map<int, QString> names = registeredNames();
    EXPECT_EQ(names.size(), 573u);
    for (const Range &range : ranges) {
        const auto first = names.lower_bound(range.first);
        const auto end = range.last == INT_MAX ? names.end() : names.upper_bound(range.last);
        EXPECT_EQ(std::distance(first, end), range.count) << range.first << " to " << range.last;
    }
    EXPECT_EQ(names.count(2004), 0u);
    EXPECT_EQ(names.count(tagHistorySnapshot), 0u);
}

TEST_F(BlockTags, EveryNameReadsBackAsItsIdExceptTheTwoSharedNames)
{
    std::map<int, int> readsAsOther;
    for (const auto &[id, name] : registeredNames()) {
        EXPECT_FALSE(name.isEmpty()) << id;
        const int readBack = blockTagId(name);
        if (readBack != id)
            readsAsOther.emplace(id, readBack);
    }
    const std::map<int, int> expected = {{tagAnchorAttribute, tagAnchor},
                                         {tagVariablesBlock, tagVariables}};
    EXPECT_EQ(readsAsOther, expected);
}

TEST_F(BlockTags, NamesTheTagsTheBlockLayerUsesByNumber)
{
    struct Case {
        int constant;
        int id;
        const char *name;
    };
    const Case cases[] = {
        {tagMaxumum, -20001, "maxumum"},
        {tagBool, -1105, "bool"},
        {tagKey, -1101, "key"},
        {tagVersion, -999, "version"},
        {tagSettingsRoundCoordinates, -485, "settings.RoundCoordinates"},
        {tagLabel, -465, "label"},
        {tagTtInstructions, -256, "tt_instructions"},
        {tag2nd, -197, "2nd"},
        {tagSVG, -77, "SVG"},
        {tagSvg, -76, "svg"},
        {tagId, -65, "id"},
        {tagNote, -20, "note"},
        {tagObjectType, -2, "objectType"},
        {tagHref, -1, "href"},
        {tagObjectData, 1, "objectData"},
        {tagFont, 10, "font"},
        {tagGlyph, 11, "glyph"},
        {tagLayer, 12, "layer"},
        {tagContour, 15, "contour"},
        {tagPen, 27, "pen"},
        {tagBrush, 28, "brush"},
        {tagTransform, 56, "transform"},
        {tagDictVdmx, 111, "dict_vdmx"},
        {tagClipboardData, 500, "clipboardData"},
        {tagClipboardObject, 503, "clipboardObject"},
        {tagWorkspace, 519, "workspace"},
        {tagLookups, 524, "lookups"},
        {tagNodes, 1000, "nodes"},
        {tagIndexed, 1025, "indexed"},
        {tagGradient, 1035, "gradient"},
        {tagDict, 1100, "dict"},
        {tagArray, 1101, "array"},
        {tagGlyphs, 1201, "glyphs"},
        {tagContours, 1234, "contours"},
        {tagLayers, 1236, "layers"},
        {tagCanvases, 1521, "canvases"},
        {tagBuilderMerger, 2001, "builderMerger"},
        {tagBuilderInterpolate, 2014, "builderInterpolate"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.constant, c.id) << c.name;
        EXPECT_EQ(blockTagName(c.id), QString::fromLatin1(c.name)) << c.id;
        EXPECT_EQ(blockTagId(QString::fromLatin1(c.name)), c.id) << c.name;
    }
}

TEST_F(BlockTags, SharedNamesReadAsTheirFirstId)
{
    struct Case {
        int id;
        const char *writtenAs;
        int readAs;
    };
    const Case cases[] = {
        {98, "anchor", 98},
        {-311, "anchor", 98},
        {1406, "variables", 1406},
        {204, "variables", 1406},
        {2009, "builderGroup", 2009},
        {2013, "component", 2013},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(blockTagName(c.id), QString::fromLatin1(c.writtenAs)) << c.id;
        EXPECT_EQ(blockTagId(QString::fromLatin1(c.writtenAs)), c.readAs) << c.id;
    }
    EXPECT_EQ(blockTagId(QStringLiteral("builderComponent")), 2009);
    EXPECT_EQ(tagBuilderComponent, tagBuilderGroup);
}

TEST_F(BlockTags, UnknownIdsAndNamesFallBack)
{
    const std::pair<int, const char *> unknownIds[] = {
        {-84, "undefined_tag_-84"},
        {-83, "undefined_tag_-83"},
        {0, "undefined_tag_0"},
        {41, "undefined_tag_41"},
        {999, "undefined_tag_999"},
        {2004, "undefined_tag_2004"},
        {INT_MIN, "undefined_tag_-2147483648"},
        {INT_MAX, "undefined_tag_2147483647"},
    };
    for (const auto &[id, name] : unknownIds)
        EXPECT_EQ(blockTagName(id), QString::fromLatin1(name));

    const char *const unknownNames[] = {"",          "undefined_tag_999", "undefined_tag_-84",
                                        "Font",      "font ",             "HREF",
                                        "tagFont",   "builders",          "note\n"};
    for (const char *name : unknownNames)
        EXPECT_EQ(blockTagId(QString::fromLatin1(name)), unknownBlockTagId) << name;
}

TEST_F(BlockTags, TagsMapToTheObjectTypesTheyImply)
{
    const std::pair<int, int> tagToType[] = {
        {tagTextBlock, 64},  {tagFont, 66},      {tagElement, 59},    {tagInclude, 59},
        {tagGuideline, 51},  {41, 51},           {42, 51},            {tagContourA, 51},
        {tagProperty, 10},   {tagVertex2, 102},  {tagAnchor, 27},     {tagBuilderNice, 78},
        {tagComponent, 85},  {tagGlyphs, -1},    {tagObjectType, -1}, {tagAnchorAttribute, -1},
        {noBlockTag, -1},    {tagHistorySnapshot, -1},
    };
    for (const auto &[tag, type] : tagToType)
        EXPECT_EQ(blockTagToObjectType(tag), type) << tag;

    int pairedTags = 0;
    for (int tag = firstProbedId; tag <= lastProbedId; ++tag)
        pairedTags += blockTagToObjectType(tag) != noTagObjectType;
    EXPECT_EQ(pairedTags, 50);
}

TEST_F(BlockTags, TypesAreWrittenUnderTheirFirstTag)
{
    const std::pair<int, int> typeToTag[] = {
        {59, tagElement},  {51, tagGuideline}, {102, tagVertex1}, {27, tagPinPoint},
        {6, tagAutoDetectorStateFirst},        {10, tagProperty}, {87, noBlockTag},
        {75, noBlockTag},  {84, noBlockTag},   {0, noBlockTag},   {-1, noBlockTag},
    };
    for (const auto &[type, tag] : typeToTag)
        EXPECT_EQ(objectTypeToBlockTag(type), tag) << type;

    // Every shape builder kind is written under its own tag.
    const std::pair<int, int> builders[] = {
        {72, 2001}, {73, 2002}, {74, 2003}, {76, 2005}, {77, 2006}, {78, 2007}, {79, 2008},
        {80, 2009}, {81, 2010}, {82, 2011}, {83, 2012}, {85, 2013}, {86, 2014},
    };
    for (const auto &[type, tag] : builders)
        EXPECT_EQ(objectTypeToBlockTag(type), tag) << type;

    int pairedTypes = 0;
    for (int type = firstProbedId; type <= lastProbedId; ++type)
        pairedTypes += objectTypeToBlockTag(type) != noBlockTag;
    EXPECT_EQ(pairedTypes, 33);
}

TEST_F(BlockTags, RegisteringAgainChangesNothing)
{
    const Answers before = allAnswers();
    registerBlockTags();
    registerBlockTag(tagFont, QStringLiteral("glyph"));
    registerBlockTag(tagGlyph, QStringLiteral("font"));
    registerTagObjectType(tagInclude, 60);
    registerTagObjectType(tagGlyph, 59);
    EXPECT_EQ(allAnswers(), before);
}

} // namespace
