#include "model/core/Symbol.h"
#include "model/preferences/PreferenceValues.h"

#include "SymbolTestPackage.h"

#include <gtest/gtest.h>

namespace {

using symboltest::SymbolPackageTest;

TEST(Symbol, DefaultDesignatesNothing)
{
    const bmSymbol symbol;
    EXPECT_TRUE(symbol.empty());
    EXPECT_FALSE(symbol.hasName());
    EXPECT_FALSE(symbol.hasUnicode());
    EXPECT_FALSE(symbol.cr());
    EXPECT_FALSE(symbol.space());
    EXPECT_FALSE(symbol.isArrow());
    EXPECT_EQ(symbol.glyphIndex(), -1);
    EXPECT_EQ(symbol.ligatureIndex(), 0);
}

TEST(Symbol, OnlyLineBreakCodesWithoutAGlyphAreLineBreaks)
{
    struct Case {
        std::int32_t unicode;
        std::uint32_t id;
        bool cr;
    };
    const Case cases[] = {
        {0x0A, 0, true},   {0x0D, 0, true},    {0x2028, 0, true},  {0x2029, 0, true}, {0, 0, true},
        {0x0A, 5, false},  {0x09, 0, false},   {0x0B, 0, false},   {0x0C, 0, false},  {0x41, 0, false},
    };
    for (const Case &c : cases) {
        const bmSymbol symbol(c.unicode, QString(), c.id);
        EXPECT_EQ(symbol.cr(), c.cr) << std::hex << c.unicode << " id " << c.id;
        EXPECT_EQ(symbol.hasUnicode(), !c.cr) << std::hex << c.unicode << " id " << c.id;
    }
}

TEST(Symbol, SpaceIsUnicodeWhiteSpaceOrTheSpaceGlyph)
{
    const std::pair<bmSymbol, bool> cases[] = {
        {bmSymbol(0x20, QString(), 0), true},      {bmSymbol(0x09, QString(), 0), true},
        {bmSymbol(0x2003, QString(), 0), true},    {bmSymbol(QStringLiteral("space")), true},
        {bmSymbol(0x41, QString(), 0), false},     {bmSymbol(QStringLiteral("spacer")), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.first.space(), c.second) << c.first.unicode << " " << c.first.name.toStdString();
}

TEST(Symbol, ArrowIsTheNameWithTwoBlanksOnEachSideAndNoGlyph)
{
    EXPECT_TRUE(bmSymbol(QStringLiteral("  ->  ")).isArrow());
    EXPECT_FALSE(bmSymbol(QStringLiteral(" -> ")).isArrow());
    EXPECT_FALSE(bmSymbol(-1, QStringLiteral("  ->  "), 3).isArrow());
}

TEST(Symbol, CodePointZeroMeansNoneExceptWhenGivenWithNameAndId)
{
    EXPECT_EQ(bmSymbol(false, 0).unicode, -1);
    EXPECT_EQ(bmSymbol(0, QString(), 0).unicode, 0);
}

TEST(Symbol, DataValuesAndTheIndexesReadFromThem)
{
    bmSymbol symbol;
    symbol.setData(bmSymbol::GlyphIndex, 17);
    symbol.setData(bmSymbol::LigatureIndex, 2);
    symbol.setData(bmSymbol::UserAreaBegin, QStringLiteral("mine"));
    EXPECT_EQ(symbol.glyphIndex(), 17);
    EXPECT_EQ(symbol.ligatureIndex(), 2);
    EXPECT_EQ(symbol.data(bmSymbol::UserAreaBegin).toString(), QStringLiteral("mine"));
    EXPECT_FALSE(symbol.data(bmSymbol::ColorMark).isValid());

    symbol.clearData(bmSymbol::GlyphIndex);
    EXPECT_FALSE(symbol.containsData(bmSymbol::GlyphIndex));
    EXPECT_EQ(symbol.glyphIndex(), -1);
}

TEST(Symbol, InitKeepsDataAndLayerClearDropsTheData)
{
    bmSymbol symbol(0x41, QStringLiteral("A"), 4);
    symbol.pid = 2;
    symbol.layerName = QStringLiteral("Bold");
    symbol.setData(bmSymbol::Locked, true);

    bmSymbol initialised = symbol;
    initialised.init();
    EXPECT_TRUE(initialised.empty());
    EXPECT_EQ(initialised.pid, 0u);
    EXPECT_TRUE(initialised.containsData(bmSymbol::Locked));
    EXPECT_EQ(initialised.layerName, QStringLiteral("Bold"));

    symbol.clear();
    EXPECT_TRUE(symbol.dataValues.isEmpty());
    EXPECT_EQ(symbol.layerName, QStringLiteral("Bold"));
}

TEST(Symbol, SterileSymbolsDropTheirIdsOnlyWhenFoundAnotherWay)
{
    bmSymbol named(-1, QStringLiteral("a"), 9);
    named.pid = 3;
    named.setSterile();
    EXPECT_EQ(named.id, 0u);
    EXPECT_EQ(named.pid, 0u);

    bmSymbol idOnly(9u, 3u);
    idOnly.setSterile();
    EXPECT_EQ(idOnly.id, 9u);
    EXPECT_EQ(idOnly.pid, 3u);
}

TEST(Symbol, CompareByPackageIdsThenCodePointThenName)
{
    const auto make = [](std::int32_t unicode, const char *name, std::uint32_t id, std::uint32_t pid) {
        bmSymbol symbol(unicode, QString::fromLatin1(name), id);
        symbol.pid = pid;
        return symbol;
    };
    struct Case {
        bmSymbol a;
        bmSymbol b;
        bool equal;
        const char *what;
    };
    const Case cases[] = {
        {make(-1, "a", 7, 3), make(-1, "a", 7, 4), false, "same id, other package"},
        {make(-1, "a", 7, 3), make(-1, "a", 7, 0), true, "same id, a package unknown, same name"},
        {make(-1, "a", 7, 3), make(-1, "b", 7, 0), false, "same id, a package unknown, other name"},
        {make(-1, "b", 7, 3), make(-1, "c", 7, 3), true, "same id and package"},
        {make(0x41, "A", 7, 3), make(0x41, "A", 8, 3), false, "other ids"},
        {make(0x41, "", 0, 0), make(0x41, "x", 0, 0), true, "same code point"},
        {make(0x0A, "", 0, 0), make(0x0A, "", 0, 0), false, "line breaks never match by code point"},
        {make(-1, "", 0, 0), make(-1, "", 0, 0), false, "empty names never match"},
        {make(0x41, "A", 0, 0), make(0x42, "A", 0, 0), true, "names decide last"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.a.compare(c.b), c.equal) << c.what;
        EXPECT_EQ(c.b.compare(c.a), c.equal) << c.what << " (swapped)";
    }
}

class SymbolNaming : public SymbolPackageTest {
protected:
    void TearDown() override
    {
        pref::fontNewNames = 1;
        pref::fontUnicodeUppercase = true;
        SymbolPackageTest::TearDown();
    }
};

TEST_F(SymbolNaming, UnicodeEnsureReadsTheCodePointFromTheName)
{
    struct Case {
        std::int32_t unicode;
        const char *name;
        std::int32_t expected;
    };
    const Case cases[] = {
        {65, "", -1}, {-1, "A", 65}, {-1, "uni0041", 65}, {-1, "u1F600", 0x1F600},
        {-1, "uni000A", -1}, {65, "no-such-glyph", -1},
    };
    for (const Case &c : cases) {
        bmSymbol symbol(c.unicode, QString::fromLatin1(c.name), 0);
        EXPECT_EQ(symbol.effectiveUnicode(), c.unicode != -1 ? c.unicode : c.expected) << c.name;
        EXPECT_EQ(symbol.unicode, c.unicode) << c.name;
        EXPECT_EQ(symbol.unicodeEnsure(), c.expected) << c.name;
        EXPECT_EQ(symbol.unicode, c.expected) << c.name;
    }
}

TEST_F(SymbolNaming, DisplayTextPrefersTheNameThenThePackageGlyphThenTheCodePoint)
{
    EXPECT_EQ(bmSymbol(0x41, QStringLiteral("mine"), idOf(glyphX)).displayText(package), QStringLiteral("mine"));
    EXPECT_EQ(bmSymbol(0x41, QString(), idOf(glyphX)).displayText(package), QStringLiteral("x"));
    EXPECT_EQ(bmSymbol(0x41, QString(), idOf(glyphX)).displayText(), QStringLiteral("A"));
    EXPECT_EQ(bmSymbol(-1, QString(), 0).displayText(package), QString());

    pref::fontNewNames = 4;
    pref::fontUnicodeUppercase = false;
    EXPECT_EQ(bmSymbol(0xE9, QString(), 0).displayText(), QStringLiteral("uni00e9"));
    EXPECT_EQ(bmSymbol(true, 0xE9).name, QStringLiteral("uni00e9"));

    bmSymbol unnamed(0x41, QString(), 0);
    EXPECT_EQ(unnamed.resolveName(package), QStringLiteral("uni0041"));
    EXPECT_EQ(unnamed.name, QStringLiteral("uni0041"));
}

TEST_F(SymbolNaming, GlyphIdConstructorTakesNameAndCodePointFromThePackage)
{
    const bmSymbol a(idOf(glyphA), package);
    EXPECT_EQ(a.name, QStringLiteral("A"));
    EXPECT_EQ(a.unicode, 0x41);
    EXPECT_EQ(a.pid, packageId());

    const bmSymbol lineFeed(idOf(glyphLineFeed), package);
    EXPECT_EQ(lineFeed.name, QStringLiteral("linefeed"));
    EXPECT_EQ(lineFeed.unicode, -1);

    const bmSymbol unknown(idOf(glyphA) + 1000, package);
    EXPECT_EQ(unknown.id, idOf(glyphA) + 1000);
    EXPECT_TRUE(unknown.name.isEmpty());

    const bmSymbol orphan(idOf(glyphA), static_cast<const bmPackage *>(nullptr));
    EXPECT_TRUE(orphan.empty());
    EXPECT_EQ(orphan.pid, 0u);
}

TEST_F(SymbolNaming, ComputeIdSearchesByCodePointThenByExactName)
{
    bmSymbol byCode(0x78, QStringLiteral("A"), 0);
    EXPECT_TRUE(byCode.computeID(package));
    EXPECT_EQ(byCode.id, idOf(glyphX));

    bmSymbol byName(-1, QStringLiteral("A.sc"), 99);
    byName.pid = 5;
    EXPECT_TRUE(byName.computeID(package));
    EXPECT_EQ(byName.id, idOf(glyphASmall));
    EXPECT_EQ(byName.pid, 5u);

    bmSymbol missing(0xFFFF, QStringLiteral("nothing"), 99);
    EXPECT_FALSE(missing.computeID(package));
    EXPECT_EQ(missing.id, 0u);
    bmSymbol noPackage(0x41, QString(), 99);
    EXPECT_FALSE(noPackage.computeID(nullptr));
    EXPECT_EQ(noPackage.id, 0u);
}

TEST_F(SymbolNaming, GlyphLookupPrefersIdThenNameThenCodePoint)
{
    EXPECT_EQ(bmSymbol(0x41, QStringLiteral("A"), idOf(glyphX)).glyph(package), glyphX);
    EXPECT_EQ(bmSymbol(0x78, QStringLiteral("A.sc"), 0).glyph(package), glyphASmall);
    EXPECT_EQ(bmSymbol(0x78, QStringLiteral("nothing"), 0).glyph(package), glyphX);
    EXPECT_EQ(bmSymbol(-1, QStringLiteral("nothing"), 0).glyph(package), nullptr);
    EXPECT_EQ(bmSymbol(0x41, QString(), 0).glyph(nullptr), nullptr);
    // uni0041 is another spelling of A only through the alias table.
    EXPECT_EQ(bmSymbol(-1, QStringLiteral("uni0041"), 0).glyph(package, false), nullptr);
    EXPECT_EQ(bmSymbol(-1, QStringLiteral("uni0041"), 0).glyph(package, true), glyphA);
}

} // namespace
