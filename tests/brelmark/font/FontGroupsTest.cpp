#include "brelmark/font/Font.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/names/NameAtoms.h"
#include "brelmark/opentype/LayoutFea.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::int32_t atomOf(const std::string &name) { return bm::NameAtoms::instance().atomFor(name); }

// Glyphs A, B and C.
class FontGroups : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char *name : {"A", "B", "C"})
            glyphs.push_back(new bm::Glyph(name));
        for (bm::Glyph *glyph : glyphs)
            font.addGlyph(glyph);
    }

    std::vector<std::int32_t> atoms(std::initializer_list<const char *> names)
    {
        std::vector<std::int32_t> result;
        for (const char *name : names)
            result.push_back(atomOf(name));
        return result;
    }

    bm::Font font;
    std::vector<bm::Glyph *> glyphs;
};

TEST_F(FontGroups, AddGroupPointsGlyphsAtKerningGroups)
{
    struct Case {
        std::int32_t mode;
        bool left, right;
    };
    for (const Case c : {Case{1, true, false}, Case{2, false, true}, Case{3, true, true}}) {
        const std::string name = "kern" + std::to_string(c.mode);
        bm::GlyphGroup *group = font.addGroup(name, atoms({"A", "Z"}), c.mode);
        ASSERT_NE(group, nullptr);
        EXPECT_TRUE(group->isKerningGroup());
        EXPECT_EQ(glyphs[0]->kerningLeft == atomOf(name), c.left) << c.mode;
        EXPECT_EQ(glyphs[0]->kerningRight == atomOf(name), c.right) << c.mode;
        glyphs[0]->kerningLeft = glyphs[0]->kerningRight = 0;
    }
    EXPECT_EQ(font.addGroup("kern1", atoms({"B"}), 1), font.kerning.groups.find(atomOf("kern1"))); // found
    EXPECT_EQ(font.kerning.groups.count(), 3);
    EXPECT_EQ(font.groupCount(), 3); // no feature holder yet
    EXPECT_EQ(font.layoutFeaIfAny(), nullptr);

    bm::GlyphGroup *featureClass = font.addGroup("@lc", atoms({"B", "A"}), bm::FeaClassGroupMode);
    ASSERT_NE(featureClass, nullptr);
    EXPECT_TRUE(featureClass->isFeaClass());
    EXPECT_EQ(font.groupCount(), 4);
    std::vector<std::string> names;
    font.groupNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"kern1", "kern2", "kern3", "@lc"}));
}

TEST_F(FontGroups, KerningGroupAnswersBeforeFeatureClass)
{
    font.addGroup("both", atoms({"A"}), 3);
    font.addGroup("both", atoms({"B", "A"}), 0);
    bm::GlyphGroupRecord record;
    ASSERT_TRUE(font.getGroup(atomOf("both"), record));
    EXPECT_EQ(record.mode, 3);
    EXPECT_EQ(record.glyphs, atoms({"A"}));
    font.addGroup("lc", atoms({"B", "A"}), 0);
    ASSERT_TRUE(font.getGroup(atomOf("lc"), record));
    EXPECT_EQ(record.mode, 0);
    EXPECT_EQ(record.glyphs, atoms({"B", "A"}));
    EXPECT_EQ(record.name, "lc");
    EXPECT_FALSE(font.getGroup(atomOf("nothing"), record));
}

TEST_F(FontGroups, SetGroupKeepsTheKindOfTheGroup)
{
    font.addGroup("kern", atoms({"A"}), 1);
    font.addGroup("lc", atoms({"B"}), 0);
    bm::GlyphGroupRecord record{"kern", 0, atoms({"B", "C"}), ""};
    EXPECT_FALSE(font.setGroup(atomOf("kern"), record));
    record.name = "lc";
    record.mode = 2;
    EXPECT_FALSE(font.setGroup(atomOf("lc"), record));
    EXPECT_FALSE(font.setGroup(atomOf("nothing"), record));

    record = {"kern", 2, atoms({"B", "C"}), "C"};
    ASSERT_TRUE(font.setGroup(atomOf("kern"), record));
    const bm::KerningGlyphGroup *group = font.kerning.groups.find(atomOf("kern"));
    EXPECT_EQ(group->mode, 2);
    EXPECT_EQ(group->glyphSet.atoms, (std::set<std::int32_t>{atomOf("B"), atomOf("C")}));
    EXPECT_EQ(group->keyGlyph, "C");
    record = {"renamed", 0, atoms({"C"}), ""};
    ASSERT_TRUE(font.setGroup(atomOf("lc"), record));
    std::vector<std::int32_t> members;
    font.groupGlyphs(atomOf("renamed"), members);
    EXPECT_EQ(members, atoms({"C"}));
}

TEST_F(FontGroups, RenameGroup)
{
    font.addGroup("left", atoms({"A"}), 1);
    font.addGroup("right", atoms({"B"}), 2);
    glyphs[2]->kerningLeft = atomOf("left"); // not a member, but pointing at the group
    font.kerning.setPair(bm::KerningObject::group(atomOf("left")), bm::KerningObject::glyph(atomOf("B")), -20,
                         false);
    EXPECT_FALSE(font.renameGroup(atomOf("nothing"), atomOf("new")));
    EXPECT_FALSE(font.renameGroup(atomOf("left"), atomOf("right")));
    ASSERT_TRUE(font.renameGroup(atomOf("left"), atomOf("first")));
    EXPECT_EQ(glyphs[0]->kerningLeft, atomOf("first"));
    EXPECT_EQ(glyphs[2]->kerningLeft, atomOf("first"));
    double value = 0;
    EXPECT_TRUE(font.kerning.pairValueByNames("A", "B", value));
    EXPECT_EQ(value, -20);

    font.addGroup("lc", atoms({"C"}), 0);
    EXPECT_TRUE(font.renameGroup(atomOf("lc"), atomOf("lower")));
    EXPECT_NE(font.featureClasses()->findInClasses(atomOf("lower")), nullptr);
}

TEST_F(FontGroups, RemoveGroupClearsEveryGlyphReference)
{
    font.addGroup("left", atoms({"A"}), 3);
    glyphs[1]->kerningLeft = atomOf("left");
    font.kerning.setPair(bm::KerningObject::group(atomOf("left")), bm::KerningObject::glyph(atomOf("B")), -20,
                         false);
    font.removeGroup(atomOf("left"), 0);
    EXPECT_EQ(glyphs[0]->kerningLeft, 0);
    EXPECT_EQ(glyphs[0]->kerningRight, 0);
    EXPECT_EQ(glyphs[1]->kerningLeft, 0);
    EXPECT_TRUE(font.kerning.hasPair({bm::KerningObject::glyph(atomOf("A")), bm::KerningObject::glyph(atomOf("B"))}));
    EXPECT_NE(font.layoutFeaIfAny(), nullptr); // made on the way
}

TEST_F(FontGroups, RemoveGroupsFlattensWhatRemains)
{
    font.addGroup("g1", atoms({"A"}), 1);
    font.addGroup("g2", atoms({"B"}), 1);
    font.addGroup("lc", atoms({"C"}), 0);
    font.kerning.setPair(bm::KerningObject::group(atomOf("g2")), bm::KerningObject::glyph(atomOf("C")), -20, false);
    EXPECT_TRUE(font.removeGroups({atomOf("g1"), atomOf("lc")}, 1));
    EXPECT_EQ(font.groupCount(), 1);
    EXPECT_EQ(glyphs[0]->kerningLeft, 0);
    EXPECT_EQ(glyphs[1]->kerningLeft, atomOf("g2"));
    EXPECT_FALSE(font.kerning.flat.empty());
}

TEST_F(FontGroups, AssignKerningGroupsLaterGroupWins)
{
    bm::KerningGlyphGroup first("first", atoms({"A", "B"}), 3);
    bm::KerningGlyphGroup second("second", atoms({"B"}), 2);
    bm::FeaClass ignored("class", atoms({"C"}), 0);
    glyphs[2]->kerningLeft = 99;
    font.assignKerningGroups({&first, &second, &ignored});
    EXPECT_EQ(glyphs[0]->kerningLeft, atomOf("first"));
    EXPECT_EQ(glyphs[0]->kerningRight, atomOf("first"));
    EXPECT_EQ(glyphs[1]->kerningLeft, atomOf("first"));
    EXPECT_EQ(glyphs[1]->kerningRight, atomOf("second"));
    EXPECT_EQ(glyphs[2]->kerningLeft, 0);
}

TEST_F(FontGroups, ClearGroups)
{
    font.addGroup("g", atoms({"A"}), 3);
    font.addGroup("lc", atoms({"C"}), 0);
    font.clearGroups();
    EXPECT_EQ(font.groupCount(), 0);
    EXPECT_EQ(glyphs[0]->kerningLeft, 0);
    EXPECT_EQ(glyphs[0]->kerningRight, 0);
}

TEST_F(FontGroups, KernFeatureOfTheHolder)
{
    std::string text;
    EXPECT_FALSE(font.buildKernFeatureIfPresent(text));
    EXPECT_FALSE(font.appendKernFeature(false)); // no pairs
    font.kerning.setPair(bm::KerningObject::glyph(atomOf("A")), bm::KerningObject::glyph(atomOf("B")), -20, false);
    ASSERT_TRUE(font.appendKernFeature(false));
    EXPECT_TRUE(font.hasFeatureCode());
    EXPECT_TRUE(font.hasLayoutFeatures());
    EXPECT_FALSE(font.hasParsedFeatures());
    EXPECT_FALSE(font.appendKernFeature(false)); // the code has a kern feature now
    ASSERT_TRUE(font.buildKernFeatureIfPresent(text));
    EXPECT_NE(text.find("    pos A B -20;"), std::string::npos);
}

TEST_F(FontGroups, SetLayoutFeaCopiesAndImportsTables)
{
    font.tables["GSUB"] = "x";
    font.tables["head"] = "x";
    otl::LayoutFea holder(nullptr, nullptr, nullptr, nullptr, "");
    holder.code = "feature liga { } liga;\n";
    font.setLayoutFea(&holder);
    ASSERT_NE(font.layoutFeaIfAny(), &holder);
    EXPECT_TRUE(font.layoutFeaIfAny()->hasFeature("liga"));
    EXPECT_EQ(font.layoutFeaIfAny()->font(), &font);
    EXPECT_EQ(font.tables.count("GSUB"), 0u);
    EXPECT_EQ(font.tables.count("head"), 1u);
    font.setLayoutFea(nullptr);
    EXPECT_EQ(font.layoutFeaIfAny(), nullptr);

    bm::Font other;
    other.layoutFea();
    other.setFeaturesBlock(font.features); // a block without a holder
    EXPECT_EQ(other.layoutFeaIfAny(), nullptr);
}

} // namespace
