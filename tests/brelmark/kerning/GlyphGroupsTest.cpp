#include "brelmark/kerning/FeaClasses.h"
#include "brelmark/kerning/KerningGroups.h"
#include "brelmark/names/NameAtoms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::int32_t atomOf(const char *name) { return bm::NameAtoms::instance().atomFor(name); }

std::vector<std::string> namesOf(const std::vector<std::int32_t> &atoms)
{
    std::vector<std::string> names;
    for (std::int32_t atom : atoms)
        names.push_back(bm::NameAtoms::instance().nameOf(atom));
    return names;
}

TEST(GlyphGroups, MembersOfKerningGroupsAndFeatureClasses)
{
    // Interned in reverse so that atom order differs from name order.
    const std::vector<std::int32_t> given = {atomOf("member_c"), atomOf("member_b"), atomOf("member_a"),
                                             atomOf("member_b")};
    bm::KerningGlyphGroup group("G", given, bm::KernLeftGroupMode);
    bm::FeaClass featureClass("C", given, bm::feaClassOpenType);
    EXPECT_EQ(namesOf(group.glyphs()), (std::vector<std::string>{"member_a", "member_b", "member_c"}));
    EXPECT_EQ(namesOf(featureClass.glyphs()),
              (std::vector<std::string>{"member_c", "member_b", "member_a", "member_b"}));
    EXPECT_EQ(group.count(), 3);
    EXPECT_EQ(featureClass.count(), 4);

    EXPECT_TRUE(featureClass.replaceGlyph(atomOf("member_b"), atomOf("member_d")));
    EXPECT_EQ(namesOf(featureClass.glyphs()),
              (std::vector<std::string>{"member_c", "member_d", "member_a", "member_d"}));
    EXPECT_TRUE(group.remapGlyphs({{atomOf("member_a"), atomOf("member_b")}}));
    EXPECT_EQ(namesOf(group.glyphs()), (std::vector<std::string>{"member_b", "member_c"}));
    EXPECT_FALSE(group.remapGlyphs({{atomOf("member_x"), atomOf("member_b")}}));
}

TEST(GlyphGroups, KeyGlyphMustBeAMember)
{
    bm::KerningGlyphGroup group("G", {atomOf("a"), atomOf("b")}, bm::KernBothSideGroupMode);
    EXPECT_TRUE(group.setKeyGlyph("b"));
    EXPECT_FALSE(group.setKeyGlyph("z"));
    EXPECT_EQ(group.keyGlyph, "b");
    EXPECT_TRUE(group.hasKeyGlyph());
    EXPECT_TRUE(group.setKeyGlyph(""));
    EXPECT_FALSE(group.hasKeyGlyph());
    group.mark = 5;
    group.mode = bm::KernLeftGroupMode;
    group.clear();
    EXPECT_EQ(group.mode, bm::KernBothSideGroupMode);
    EXPECT_EQ(group.mark, 5);
    EXPECT_EQ(group.name(), "G");
}

TEST(GlyphGroups, UniqueNames)
{
    bm::KerningGroups groups;
    groups.addUnique("A", {}, 1);
    groups.addUnique("A1", {}, 1);
    EXPECT_EQ(groups.addUnique("A", {}, 1).name(), "A2");
    EXPECT_EQ(groups.addUnique("A1", {}, 1).name(), "A11"); // digits at the end are kept
    EXPECT_FALSE(groups.add(bm::KerningGlyphGroup("A")));
    EXPECT_EQ(groups.add("A", bm::GlyphAtomSet(), 1), nullptr);
    EXPECT_EQ(groups.count(), 4);

    EXPECT_EQ(bm::makeUniqueName("x", {"x", "x_2"}, true), "x_3");
    EXPECT_EQ(bm::makeUniqueName("x", {"x"}, false), "x2");
    EXPECT_EQ(bm::makeUniqueName("y", {"x"}, false), "y");
}

TEST(GlyphGroups, FeatureClassesByName)
{
    bm::FeaClasses classes;
    bm::FeaClass *top = classes.add("top", {atomOf("a"), atomOf("b")});
    ASSERT_NE(top, nullptr);
    bm::FeaClass *at = classes.add("@marks", {atomOf("m")});
    EXPECT_EQ(classes.findByName("@top"), top);
    EXPECT_EQ(classes.findByName("marks"), at);
    EXPECT_EQ(classes.findByName(""), nullptr);
    EXPECT_EQ(classes.add("top", {atomOf("a"), atomOf("b")}), top);
    EXPECT_EQ(classes.add("top", {atomOf("b"), atomOf("a")}), nullptr);
    EXPECT_FALSE(classes.rename(top->nameAtom, at->nameAtom));
    EXPECT_TRUE(classes.rename(top->nameAtom, atomOf("upper")));
    EXPECT_EQ(classes.classes.front().name(), "upper"); // keeps its place
    EXPECT_FALSE(classes.replaceGlyph(0, atomOf("a")));
    classes.remove(atomOf("upper"));
    EXPECT_EQ(classes.count(), 1);
}

} // namespace
