#include "PreferenceTestFixture.h"

#include "model/preferences/PreferenceValues.h"
#include "model/preferences/ViewFlags.h"

#include <stdexcept>

namespace {

using ViewFlagsTest = PreferenceTest;

const char *const defaultViewText =
    "showGlyphGuides=1;snapGlyphGuides=1;showFontGuides=1;snapFontGuides=1;showElementGuides=1;"
    "snapElementGuides=1;showGlyphMetrics=7;showFontMetrics=1;lockFontMetrics=1;snapFontMetrics=1;"
    "showAnchors=1;showPins=1;showAnchorCloud=1;showKerningClass=4;snapHints=1;snapZones=1;snapGrid=1;"
    "showElementFrame=1;showNodeLinks=1;showGlobalMask=1;snapGlobalMask=1;showMask=1;snapMask=1;"
    "showCurveControl=1;showTunniLines=1;showNodes=1;showHandles=1;showRulers=1;"
    "showCharacterPlaceholders=1;showContourDirection=1;showStemThickness=1;showStickers=1;";

int nonZeroWords(const ViewFlags &flags)
{
    int count = 0;
    for (std::uint32_t word : flags.words)
        count += word != 0;
    return count;
}

TEST_F(ViewFlagsTest, TheDefaultBlockHasItsFixedTextForm)
{
    const QString text = mvPreferences::viewFlagsText(defaultViewFlags());
    EXPECT_EQ(text.size(), 532);
    EXPECT_EQ(text, QLatin1String(defaultViewText));
    EXPECT_EQ(mvPreferences::viewFlagsText(pref::glyphViewFlags), text);
    EXPECT_EQ(mvPreferences::viewFlagsText(pref::doodlefieldViewFlags), text);

    ViewFlags parsed;
    mvPreferences::parseViewFlagsText(parsed, text);
    EXPECT_EQ(parsed.words, defaultViewFlags().words);
}

TEST_F(ViewFlagsTest, ParsingTakesEveryGoodEntryAndSkipsTheRest)
{
    struct Case {
        const char *text;
        int nonZero;
    };
    const Case cases[] = {
        {"", 32},                             // the defaults
        {";", 0},                             // an empty entry, and nothing else
        {"showGlyphGuides=1;", 1},
        {"showGlyph Guides=1;", 0},           // blanks are no part of a key
        {"ShowGlyphGuides=1;", 0},            // prefixes are case-sensitive
        {"showglyphguides=1;", 0},            // and so are keys
        {"showGlyphGuides;lockNothing=1;snapMask=;", 0},
        {"lockFontMetrics=zz;showNodes=3;;snapGrid=100", 2},
    };
    for (const Case &c : cases) {
        ViewFlags flags = defaultViewFlags();
        mvPreferences::parseViewFlagsText(flags, QLatin1String(c.text));
        EXPECT_EQ(nonZeroWords(flags), c.nonZero) << c.text;
    }

    ViewFlags flags;
    mvPreferences::parseViewFlagsText(flags, QStringLiteral("lockFontMetrics=zz;showNodes=3;;snapGrid=100"));
    EXPECT_EQ(mvPreferences::lockFlagWord(flags, 4), 0u);
    EXPECT_EQ(mvPreferences::flagWord(flags, 23), 3u);
    EXPECT_EQ(mvPreferences::snapFlagWord(flags, 11), 0x100u);
}

TEST_F(ViewFlagsTest, WordsAreWrittenInBareLowerCaseHexadecimal)
{
    ViewFlags flags;
    mvPreferences::setFlagWord(flags, 19, 263);
    mvPreferences::setSnapFlagWord(flags, 41, 0xabcdef12u);
    const QString text = mvPreferences::viewFlagsText(flags);
    EXPECT_EQ(text, QStringLiteral("showShapecheck=107;snapInactiveGlyphs=abcdef12;"));

    ViewFlags parsed;
    mvPreferences::parseViewFlagsText(parsed, text);
    EXPECT_EQ(mvPreferences::flagWord(parsed, 19), 263u);
    EXPECT_EQ(mvPreferences::snapFlagWord(parsed, 41), 0xabcdef12u);

    std::uint32_t word = 5;
    EXPECT_EQ(mvPreferences::parseViewFlagEntry(QStringLiteral("lockPins=ff"), word), 6);
    EXPECT_EQ(word, 0xffu);
    EXPECT_EQ(mvPreferences::parseViewFlagEntry(QStringLiteral("sh=1"), word), -1);
    EXPECT_EQ(word, 0xffu);
}

TEST_F(ViewFlagsTest, ItemsAreNamedByTitleAndKey)
{
    EXPECT_EQ(mvPreferences::viewItemTitle(0), QStringLiteral("Glyph Guides"));
    EXPECT_EQ(mvPreferences::viewItemKey(0), QStringLiteral("GlyphGuides"));
    EXPECT_EQ(mvPreferences::viewItemKey(19), QStringLiteral("Shapecheck"));
    EXPECT_EQ(mvPreferences::viewItemKey(41), QStringLiteral("InactiveGlyphs"));
    EXPECT_TRUE(mvPreferences::viewItemTitle(42).isEmpty());
    EXPECT_TRUE(mvPreferences::viewItemTitle(-1).isEmpty());
    for (int item = 0; item < ViewFlags::itemCount; ++item)
        EXPECT_EQ(mvPreferences::viewItemIndex(mvPreferences::viewItemKey(item)), item);
    EXPECT_EQ(mvPreferences::viewItemIndex(QStringLiteral("Glyph Guides")), -1);
    EXPECT_EQ(mvPreferences::viewItemIndex(QString()), -1);
}

TEST_F(ViewFlagsTest, MasksSelectTheBitsOfABlock)
{
    ViewFlags flags = defaultViewFlags();
    EXPECT_TRUE(mvPreferences::testFlagBit(flags, 3, 2));          // glyph metrics under mask 2
    EXPECT_FALSE(mvPreferences::testFlagBit(flags, 3, 1 << 8));    // not in the alternative view
    EXPECT_TRUE(mvPreferences::testFlagBit(flags, 8, 4));
    EXPECT_FALSE(mvPreferences::testFlagBit(flags, 8, 1));
    EXPECT_TRUE(mvPreferences::testLockFlagBit(flags, 4, 1));
    EXPECT_TRUE(mvPreferences::testSnapFlagBit(flags, 11, 1));

    mvPreferences::setLockFlagBits(flags, 4, 0x101, true);
    EXPECT_EQ(mvPreferences::lockFlagWord(flags, 4), 0x101u);
    mvPreferences::setLockFlagBits(flags, 4, 1, false);
    EXPECT_EQ(mvPreferences::lockFlagWord(flags, 4), 0x100u);

    const ViewFlags before = flags;
    for (int item : {-1, 42, 1000}) {
        mvPreferences::setFlagBits(flags, item, ~0u, true);
        mvPreferences::setSnapFlagWord(flags, item, 7);
        EXPECT_FALSE(mvPreferences::testFlagBit(flags, item, ~0u));
        EXPECT_EQ(mvPreferences::lockFlagWord(flags, item), 0u);
    }
    EXPECT_EQ(flags.words, before.words);

    mvPreferences::zeroFlagTable(flags);
    EXPECT_EQ(nonZeroWords(flags), 0);
}

TEST_F(ViewFlagsTest, BothBlocksAreSavedIntoTheApplicationStore)
{
    mvPreferences::setFlagWord(pref::doodlefieldViewFlags, 0, 0);
    EXPECT_TRUE(mvPreferences::saveView());
    EXPECT_EQ(stored("view").toString(), QLatin1String(defaultViewText));
    EXPECT_FALSE(stored("view.doodlefield").toString().startsWith(QStringLiteral("showGlyphGuides")));
    EXPECT_TRUE(announced.isEmpty());
}

TEST_F(ViewFlagsTest, AStoredTapeLineShowsTheStemThicknessOnce)
{
    for (bool tapeLine : {true, false}) {
        mvPreferences::setFlagWord(pref::glyphViewFlags, 39, 0);
        mvPreferences::setFlagWord(pref::doodlefieldViewFlags, 39, 0);
        QSettings().setValue(QStringLiteral("show.tape_line"), tapeLine);
        mvPreferences::foldTapeLineIntoViewFlags();
        EXPECT_EQ(mvPreferences::flagWord(pref::glyphViewFlags, 39), tapeLine ? 1u : 0u);
        EXPECT_EQ(mvPreferences::flagWord(pref::doodlefieldViewFlags, 39), tapeLine ? 1u : 0u);
        EXPECT_FALSE(QSettings().contains(QStringLiteral("show.tape_line")));
    }
    EXPECT_TRUE(stored("view").toString().contains(QStringLiteral("showStemThickness=1;")))
        << "the folded bit outlives the removed key";
}

TEST_F(ViewFlagsTest, SnapMaskExchangesTheElevenSwitchesSilently)
{
    EXPECT_EQ(mvPreferences::snapMask(), 0x7dfu) << "every switch but the grid";
    pref::snapToBounds = false; // not one of the eleven

    const std::uint32_t previous = mvPreferences::exchangeSnapMask(0);
    EXPECT_EQ(previous, 0x7dfu);
    EXPECT_FALSE(pref::snapToGuidelines);
    EXPECT_FALSE(pref::snapToZones);
    EXPECT_EQ(mvPreferences::exchangeSnapMask(1351), 0u);
    EXPECT_TRUE(pref::snapToHints);
    EXPECT_FALSE(pref::snapToMask);
    EXPECT_TRUE(pref::snapToPinPoints == false && pref::snapToZones);
    mvPreferences::exchangeSnapMask(previous);
    EXPECT_EQ(mvPreferences::snapMask(), 0x7dfu);
    EXPECT_FALSE(pref::snapToBounds);
    EXPECT_TRUE(announced.isEmpty());
    EXPECT_FALSE(stored("snap.guidelines").isValid());
}

TEST_F(ViewFlagsTest, TheSnapGuardRestoresHoweverTheScopeEnds)
{
    try {
        SnapMaskGuard guard(1u << 5);
        EXPECT_EQ(mvPreferences::snapMask(), 1u << 5);
        throw std::runtime_error("tool aborted");
    } catch (const std::runtime_error &) {
    }
    EXPECT_EQ(mvPreferences::snapMask(), 0x7dfu);
}

TEST_F(ViewFlagsTest, TurningHorizontalAlignmentOffStoresEveryTime)
{
    mvPreferences::setEnabledHorizontalTextBlockAlignment(true);
    EXPECT_TRUE(announced.isEmpty());
    EXPECT_FALSE(stored("horiz_text_block_align").isValid());
    mvPreferences::setEnabledHorizontalTextBlockAlignment(false);
    mvPreferences::setEnabledHorizontalTextBlockAlignment(false);
    EXPECT_EQ(announced, (QStringList{QStringLiteral("horiz_text_block_align"), QStringLiteral("horiz_text_block_align")}));
    EXPECT_FALSE(stored("horiz_text_block_align").toBool());
    EXPECT_TRUE(stored("horiz_text_block_align").isValid());
    EXPECT_TRUE(mvPreferences::textBlockAlignmentCenter());
}

} // namespace
