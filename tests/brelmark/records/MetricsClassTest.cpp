#include "brelmark/names/NameAtoms.h"
#include "brelmark/records/MetricsClass.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

// The names are interned in the order given, so their atoms ascend in that order.
bm::MetricsClass classOf(std::initializer_list<const char *> names)
{
    bm::MetricsClass metricsClass;
    for (const char *name : names)
        metricsClass.glyphs.insert(bm::NameAtoms::instance().atomFor(name));
    return metricsClass;
}

} // namespace

TEST(MetricsClass, KeyGlyphNameIsTheFirstShortestName)
{
    EXPECT_EQ(classOf({"keyTest.a.sc", "keyTest.a", "keyTest.aa"}).keyGlyphName(), "keyTest.a");
    EXPECT_EQ(classOf({"keyTest.bb", "keyTest.cc"}).keyGlyphName(), "keyTest.bb");
    EXPECT_EQ(classOf({}).keyGlyphName(), "");

    // An atom without a name gives way to the next name.
    bm::MetricsClass unnamed = classOf({"keyTest.longer"});
    unnamed.glyphs.insert(0);
    EXPECT_EQ(unnamed.keyGlyphName(), "keyTest.longer");
}
