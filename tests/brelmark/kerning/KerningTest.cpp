#include "brelmark/geometry/pens/Transfer.h"
#include "brelmark/kerning/FeaClasses.h"
#include "brelmark/kerning/Kerning.h"
#include "brelmark/names/NameAtoms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::int32_t atomOf(const char *name) { return bm::NameAtoms::instance().atomFor(name); }
bm::KerningObject glyph(const char *name) { return bm::KerningObject::glyph(atomOf(name)); }
bm::KerningObject group(const char *name) { return bm::KerningObject::group(atomOf(name)); }

// Groups GA = {A, Agrave} and GV = {V, W}.
class KerningFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        kerning.addGroup("GA", {atomOf("A"), atomOf("Agrave")}, bm::KernLeftGroupMode);
        kerning.addGroup("GV", {atomOf("V"), atomOf("W")}, bm::KernRightGroupMode);
    }

    double effective(const char *left, const char *right) const
    {
        double value = 0;
        return kerning.pairValueByNames(left, right, value) ? value : std::nan("");
    }

    bm::Kerning kerning;
};

TEST_F(KerningFixture, SetPairRoundsHalfAwayFromZero)
{
    struct Case {
        double value;
        bool stored;
        double expected;
    };
    for (const Case c : {Case{0.4, false, 0}, Case{-0.4, false, 0}, Case{-0.6, true, -1}, Case{2.5, true, 3},
                         Case{-2.5, true, -3}}) {
        kerning.setPair(glyph("T"), glyph("o"), c.value, false);
        double value = 99;
        EXPECT_EQ(kerning.exactValue({glyph("T"), glyph("o")}, value), c.stored) << c.value;
        EXPECT_EQ(value, c.expected) << c.value;
        kerning.removePair(glyph("T"), glyph("o"));
    }
}

TEST_F(KerningFixture, ZeroUnderAClassPairStaysAsException)
{
    kerning.setPair(group("GA"), glyph("V"), -30, false);
    kerning.setPair(glyph("A"), glyph("V"), 0, false);
    EXPECT_TRUE(kerning.hasPair({glyph("A"), glyph("V")}));
    EXPECT_EQ(effective("A", "V"), 0);
    kerning.setPair(glyph("A"), glyph("V"), 0, true);
    EXPECT_FALSE(kerning.hasPair({glyph("A"), glyph("V")}));
    kerning.setPair(group("GA"), group("GV"), -40, false);
    kerning.setPair(group("GA"), group("GV"), 0, false); // group pairs never keep a zero
    EXPECT_FALSE(kerning.hasPair({group("GA"), group("GV")}));
}

TEST_F(KerningFixture, MoreSpecificPairsWin)
{
    kerning.setPair(glyph("A"), glyph("V"), -10, false);
    kerning.setPair(glyph("A"), group("GV"), -20, false);
    kerning.setPair(group("GA"), glyph("V"), -30, false);
    kerning.setPair(group("GA"), group("GV"), -40, false);
    const double expected[] = {-10, -20, -30, -40};
    const bm::KerningObjectPair removed[] = {{glyph("A"), glyph("V")}, {glyph("A"), group("GV")},
                                              {group("GA"), glyph("V")}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(effective("A", "V"), expected[i]);
        double flat = 0;
        EXPECT_TRUE(kerning.flatValue(atomOf("A"), atomOf("V"), flat));
        EXPECT_EQ(flat, expected[i]);
        if (i < 3)
            kerning.removePair(removed[i].left, removed[i].right);
    }
    EXPECT_TRUE(std::isnan(effective("A", "T")));
}

TEST_F(KerningFixture, FlatValues)
{
    double value = 5;
    EXPECT_FALSE(kerning.flatValue(atomOf("A"), atomOf("V"), value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(kerning.flat.empty());
    kerning.setPair(group("GA"), group("GV"), -40, false);
    kerning.setPair(glyph("A"), glyph("V"), 0, false);
    kerning.setPair(group("GA"), group("Missing"), -70, false);
    EXPECT_TRUE(kerning.flatValue(atomOf("A"), atomOf("V"), value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(kerning.flatValue(atomOf("A"), atomOf("W"), value));
    EXPECT_EQ(value, -40);
    EXPECT_FALSE(kerning.flatValue(atomOf("A"), atomOf("Missing"), value));
    EXPECT_FALSE(kerning.flatValue(atomOf("V"), atomOf("A"), value));
    kerning.setPair(glyph("A"), glyph("W"), -5, false); // clears the cache
    EXPECT_TRUE(kerning.flatValue(atomOf("A"), atomOf("W"), value));
    EXPECT_EQ(value, -5);
}

TEST_F(KerningFixture, PlainPairsExpandClassesAndKeepExceptions)
{
    kerning.setPair(group("GA"), glyph("V"), -30, false);
    kerning.setPair(glyph("A"), glyph("V"), 0, false);
    kerning.setPair(glyph("T"), group("Missing"), -70, false);
    std::vector<bm::PlainKerningPair> plain;
    kerning.plainPairs(plain);
    std::map<std::string, double> byNames;
    for (const bm::PlainKerningPair &pair : plain)
        byNames[bm::NameAtoms::instance().nameOf(pair.left) + " " + bm::NameAtoms::instance().nameOf(pair.right)] =
            pair.value;
    EXPECT_EQ(byNames, (std::map<std::string, double>{{"A V", 0}, {"Agrave V", -30}}));
}

TEST_F(KerningFixture, RemoveGroupTurnsItsPairsIntoGlyphPairs)
{
    kerning.setPair(group("GA"), glyph("V"), -30, false);
    kerning.setPair(glyph("A"), glyph("V"), -10, false);
    kerning.setPair(group("GA"), group("GV"), -40, false);
    kerning.removeGroup(atomOf("GA"), false);
    EXPECT_FALSE(kerning.groups.hasGroup(atomOf("GA")));
    double value = 0;
    EXPECT_TRUE(kerning.exactValue({glyph("A"), glyph("V")}, value));
    EXPECT_EQ(value, -10); // the existing pair keeps its value
    EXPECT_TRUE(kerning.exactValue({glyph("Agrave"), glyph("V")}, value));
    EXPECT_EQ(value, -30);
    EXPECT_TRUE(kerning.exactValue({glyph("Agrave"), group("GV")}, value));
    EXPECT_EQ(value, -40);
    kerning.removeGroup(atomOf("GV"), true);
    EXPECT_FALSE(kerning.hasGroupKerning());
    EXPECT_EQ(kerning.pairs.size(), 2u);
}

TEST_F(KerningFixture, RenameGroupRekeysItsPairs)
{
    kerning.setPair(group("GA"), glyph("V"), -30, false);
    EXPECT_FALSE(kerning.renameGroup(atomOf("GA"), atomOf("GV")));
    EXPECT_FALSE(kerning.renameGroup(atomOf("Nothing"), atomOf("GB")));
    ASSERT_TRUE(kerning.renameGroup(atomOf("GA"), atomOf("GB")));
    EXPECT_TRUE(kerning.hasPair({group("GB"), glyph("V")}));
    EXPECT_FALSE(kerning.hasPair({group("GA"), glyph("V")}));
    EXPECT_EQ(effective("Agrave", "V"), -30);
}

TEST_F(KerningFixture, ScaleKeepsFractions)
{
    kerning.setPair(glyph("T"), glyph("o"), -25, false);
    kerning.scale(0.5);
    double value = 0;
    kerning.exactValue({glyph("T"), glyph("o")}, value);
    EXPECT_EQ(value, -12.5);
    EXPECT_TRUE(kerning.flatValue(atomOf("T"), atomOf("o"), value));
    EXPECT_EQ(value, -12.5);
}

class PairRecorder : public bm::Transfer {
public:
    std::vector<std::string> pairs;
    void kerningPair(const std::string &left, const std::string &right, double value) override
    {
        pairs.push_back(left + " " + right + " " + std::to_string(static_cast<int>(value)));
    }
};

TEST_F(KerningFixture, TransferSendsPlainPairs)
{
    kerning.setPair(group("GA"), glyph("V"), -30, false);
    PairRecorder pen;
    kerning.transferTo(pen);
    std::sort(pen.pairs.begin(), pen.pairs.end());
    EXPECT_EQ(pen.pairs, (std::vector<std::string>{"A V -30", "Agrave V -30"}));
}

TEST(KernFeatureText, ClassesAndRulesInKeyOrder)
{
    bm::Kerning kerning;
    kerning.addGroup("A_LC", {atomOf("b"), atomOf("a")}, bm::KernLeftGroupMode);
    kerning.addGroup("Unused", {}, bm::KernLeftGroupMode);
    kerning.setPair(group("A_LC"), glyph("v"), -40, false);
    kerning.setPair(glyph("T"), glyph("o"), -60, false);
    kerning.setPair(group("Unused"), glyph("o"), -5, false);
    bm::FeaClasses classes;
    std::ostringstream out;
    EXPECT_TRUE(kerning.writeKernFeature(out, classes, false, true));
    EXPECT_EQ(out.str(), "feature kern {\n# GPOS feature: Kerning\n@A_LC = [a b];\n\n"
                         "    pos T o -60;\n    pos @A_LC v -40;\n} kern;\n\n");
    ASSERT_EQ(classes.generatedClasses.size(), 1u);

    // A class of that name with other members makes the written class A_LC2.
    bm::FeaClasses taken;
    taken.add("A_LC", {atomOf("z")});
    std::ostringstream renamed;
    kerning.writeKernFeature(renamed, taken, false, false);
    EXPECT_NE(renamed.str().find("@A_LC2 = [a b];"), std::string::npos);
    EXPECT_NE(renamed.str().find("pos @A_LC2 v -40;"), std::string::npos);
    EXPECT_TRUE(taken.generatedClasses.empty());
}

} // namespace
