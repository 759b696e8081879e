#include "model/core/SymbolList.h"

#include "SymbolTestPackage.h"

#include "brelmark/names/NameAtoms.h"

#include <gtest/gtest.h>

namespace {

using symboltest::SymbolPackageTest;

// One character symbol per letter; '@' is the at sign.
bmSymbolList letters(const char *text)
{
    bmSymbolList list;
    for (const char *c = text; *c; ++c)
        list.append(bmSymbol(false, *c));
    return list;
}

std::string lettersOf(const bmSymbolList &list)
{
    std::string text;
    for (const bmSymbol &symbol : list.symbols())
        text += symbol.unicode > 0 && symbol.unicode < 0x80 ? static_cast<char>(symbol.unicode) : '?';
    return text;
}

TEST(SymbolList, PositionsOutsideTheListAreClampedOrIgnored)
{
    struct Case {
        const char *what;
        void (*edit)(bmSymbolList &);
        const char *expected;
    };
    const Case cases[] = {
        {"insert before the front", [](bmSymbolList &l) { l.insert(-3, bmSymbol(false, 'x')); }, "xabc"},
        {"insert past the end", [](bmSymbolList &l) { l.insert(9, bmSymbol(false, 'x')); }, "abcx"},
        {"insert inside", [](bmSymbolList &l) { l.insert(1, bmSymbol(false, 'x')); }, "axbc"},
        {"set outside", [](bmSymbolList &l) { l.set(3, bmSymbol(false, 'x')); }, "abc"},
        {"set inside", [](bmSymbolList &l) { l.set(2, bmSymbol(false, 'x')); }, "abx"},
        {"remove at a negative index", [](bmSymbolList &l) { l.remove(-1, 2); }, "abc"},
        {"remove nothing", [](bmSymbolList &l) { l.remove(1, 0); }, "abc"},
        {"remove past the end", [](bmSymbolList &l) { l.remove(1, 10); }, "a"},
        {"remove outside", [](bmSymbolList &l) { l.remove(3, 1); }, "abc"},
        {"limit to two", [](bmSymbolList &l) { l.limitLength(2); }, "ab"},
        {"limit above the size", [](bmSymbolList &l) { l.limitLength(5); }, "abc"},
        {"replace inside", [](bmSymbolList &l) { l.replace(1, 1, letters("xy")); }, "axyc"},
        {"replace before the front keeps the run's order",
         [](bmSymbolList &l) { l.replace(-2, 1, letters("xyz")); }, "xyzabc"},
        {"replace past the end appends", [](bmSymbolList &l) { l.replace(7, 2, letters("xy")); }, "abcxy"},
        {"reverse", [](bmSymbolList &l) { l.reverse(); }, "cba"},
    };
    for (const Case &c : cases) {
        bmSymbolList list = letters("abc");
        c.edit(list);
        EXPECT_EQ(lettersOf(list), c.expected) << c.what;
    }
}

TEST(SymbolList, MidTakesTheRunThatExists)
{
    const bmSymbolList list = letters("abcde");
    EXPECT_EQ(lettersOf(list.mid(1, 2)), "bc");
    EXPECT_EQ(lettersOf(list.mid(3)), "de");
    EXPECT_EQ(lettersOf(list.mid(-2, 4)), "ab");
    EXPECT_EQ(lettersOf(list.mid(4, 9)), "e");
    EXPECT_EQ(lettersOf(list.mid(6, 1)), "");
    EXPECT_EQ(lettersOf(list.mid(1, 0x7FFFFFFF)), "bcde");
    EXPECT_EQ(lettersOf(bmSymbolList(list, 2)), "ab");
}

TEST(SymbolList, CopiesShareUntilWritten)
{
    bmSymbolList original = letters("ab");
    bmSymbolList copy = original;
    copy.at(0).unicode = 'z';
    copy.first().name = QStringLiteral("z");
    EXPECT_EQ(lettersOf(original), "ab");
    EXPECT_TRUE(original.symbolAt(0).name.isEmpty());
    EXPECT_EQ(lettersOf(copy), "zb");
}

TEST(SymbolList, ReplacedRunInheritsThePackageOfTheSymbolItReplaces)
{
    bmSymbolList list = letters("abcd");
    list.at(1).pid = 9;
    bmSymbolList pasted = letters("xyz");
    pasted.at(1).pid = 4;
    list.replace(1, 2, pasted);
    EXPECT_EQ(lettersOf(list), "axyzd");
    const std::uint32_t expected[] = {0, 9, 4, 9, 0};
    for (int i = 0; i < list.size(); ++i)
        EXPECT_EQ(list.symbolAt(i).pid, expected[i]) << i;
}

TEST(SymbolList, IndexOfFindsTheFirstMatchingRun)
{
    EXPECT_EQ(letters("ava").indexOf(letters("va")), 1);
    EXPECT_EQ(letters("ava").indexOf(letters("a")), 0);
    EXPECT_EQ(letters("ava").indexOf(letters("avaa")), -1);
    EXPECT_EQ(letters("ava").indexOf(bmSymbolList()), -1);
    EXPECT_EQ(bmSymbolList().indexOf(letters("a")), -1);
}

TEST(SymbolList, CompareMatchesSymbolsAndEqualsMatchesGlyphIndexes)
{
    bmSymbolList named;
    named.append(bmSymbol(QStringLiteral("a")));
    named.append(bmSymbol(false, 'b'));
    EXPECT_TRUE(named.compare(named));
    EXPECT_FALSE(named.compare(letters("ab")));
    EXPECT_FALSE(named.compare(letters("a")));

    bmSymbolList other = letters("xy");
    EXPECT_TRUE(named.equals(other));
    other.setData(1, bmSymbol::GlyphIndex, 4);
    EXPECT_FALSE(named.equals(other));
    named.setData(1, bmSymbol::GlyphIndex, 4);
    EXPECT_TRUE(named.equals(other));
    EXPECT_FALSE(named.equals(letters("x")));
}

TEST(SymbolList, DataByPositionAndCode)
{
    bmSymbolList list = letters("abcde");
    list.setData(7, bmSymbol::GlyphIndex, 1);
    list.setData(2, bmSymbol::GlyphIndex, 5);
    list.setData(3, bmSymbol::GlyphIndex, 6);
    EXPECT_EQ(list.data(10, bmSymbol::GlyphIndex, 42).toInt(), 42);
    EXPECT_FALSE(list.data(0, bmSymbol::GlyphIndex, 42).isValid());
    EXPECT_EQ(list.data(2, bmSymbol::GlyphIndex).toInt(), 5);
    list.clearData(bmSymbol::GlyphIndex);
    for (const bmSymbol &symbol : list.symbols())
        EXPECT_EQ(symbol.glyphIndex(), -1);
}

TEST(SymbolList, AtSignsBecomeTheSymbolAndDoubledOnesStayAsOne)
{
    bmSymbolList list = letters("a@b@@c@");
    list.replaceAtSigns(bmSymbol(false, 'X'));
    EXPECT_EQ(lettersOf(list), "aXb@cX");

    bmSymbolList named;
    named.append(bmSymbol(QStringLiteral("at")));
    named.append(bmSymbol(0x40, QString(), 0));
    named.append(bmSymbol(QStringLiteral("at")));
    named.replaceAtSigns(bmSymbol(false, 'X'));
    ASSERT_EQ(named.size(), 2);
    EXPECT_EQ(named.symbolAt(0).name, QStringLiteral("at"));
    EXPECT_EQ(named.symbolAt(1).unicode, 'X');
}

TEST_F(SymbolPackageTest, GlyphAndIdListsTakeNamesFromThePackage)
{
    bmSymbolList list;
    list.setGlyphsList({glyphX, glyphASmall}, package);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.symbolAt(0).name, QStringLiteral("x"));
    EXPECT_EQ(list.symbolAt(1).id, idOf(glyphASmall));
    EXPECT_EQ(list.symbolAt(1).pid, packageId());

    list.setIdList({idOf(glyphA)}, package);
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list.symbolAt(0).unicode, 0x41);
}

TEST_F(SymbolPackageTest, AssignFromAtomsKeepsMissingNamesOnRequest)
{
    auto &atoms = bm::NameAtoms::instance();
    const std::vector<std::int32_t> names = {atoms.atomFor("x"), atoms.atomFor("missing.glyph"), atoms.atomFor("A")};

    const bmSymbolList found(package, names, false);
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found.symbolAt(0).id, idOf(glyphX));
    EXPECT_EQ(found.symbolAt(1).id, idOf(glyphA));

    const bmSymbolList kept(package, names, true);
    ASSERT_EQ(kept.size(), 3);
    EXPECT_EQ(kept.symbolAt(1).name, QStringLiteral("missing.glyph"));
    EXPECT_EQ(kept.symbolAt(1).id, 0u);

    EXPECT_EQ(bmSymbolList(nullptr, names, true).size(), 3);
}

TEST(SymbolList, SterileListDropsIdsOfSymbolsFoundAnotherWay)
{
    bmSymbolList list;
    list.append(bmSymbol(0x41, QString(), 3));
    list.append(bmSymbol(3u, 8u));
    list.setSterile();
    EXPECT_EQ(list.symbolAt(0).id, 0u);
    EXPECT_EQ(list.symbolAt(1).id, 3u);
}

} // namespace
