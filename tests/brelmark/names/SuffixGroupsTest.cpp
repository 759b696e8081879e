#include "brelmark/names/SuffixGroups.h"

#include <gtest/gtest.h>

TEST(SuffixGroups, FindsTheGroupOfASuffix)
{
    const struct { const char *suffix; const char *firstOfGroup; } cases[] = {
        {".sc", ".smcp"}, {".SC", ".smcp"}, {"small", ".smcp"}, {".smcp", ".smcp"},
        {".caps", ".case"}, {".den", ".dnom"}, {".nominator", ".numr"},
        {".Sc", nullptr}, {".small.alt", nullptr}, {"", nullptr}, {"sc", nullptr},
    };
    for (const auto &c : cases) {
        const bm::SuffixGroup *group = bm::findSuffixGroup(c.suffix);
        if (!c.firstOfGroup) {
            EXPECT_EQ(group, nullptr) << c.suffix;
            continue;
        }
        ASSERT_NE(group, nullptr) << c.suffix;
        EXPECT_EQ(group->front(), c.firstOfGroup) << c.suffix;
    }
    EXPECT_EQ(bm::findSuffixGroup(".sc")->size(), 7u);
}
