#include "brelmark/names/GlyphAtomSet.h"
#include "brelmark/names/NameAtoms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(GlyphAtomSet, ListsAtomsInByteOrderOfNames)
{
    bm::GlyphAtomSet set;
    EXPECT_TRUE(set.orderedByName().empty());

    bm::NameAtoms &atoms = bm::NameAtoms::instance();
    for (const char *name : {"atomset.b", "atomset.a", "atomset.C"})
        set.atoms.insert(atoms.atomFor(name));
    std::vector<std::string> names;
    for (std::int32_t atom : set.orderedByName())
        names.push_back(atoms.nameOf(atom));
    // Upper-case letters sort before lower-case ones.
    EXPECT_EQ(names, (std::vector<std::string>{"atomset.C", "atomset.a", "atomset.b"}));

    set.atoms.erase(atoms.atomFor("atomset.a"));
    EXPECT_EQ(set.orderedByName().size(), 2u);
}
