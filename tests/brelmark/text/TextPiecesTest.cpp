#include "brelmark/text/TextPieces.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(TextPieces, FirstCodePoints)
{
    struct Case {
        const char *text;
        int count;
        bool lowerCase;
        const char *result;
    };
    const Case cases[] = {
        {"Weight", -1, true, "weight"},
        {"Weight", 3, false, "Wei"},
        {"AB", 5, false, "AB"},
        {"\xD0\xA8\xD0\xB8\xD1\x80\xD0\xB8\xD0\xBD\xD0\xB0", 2, true, "\xD1\x88\xD0\xB8"}, // Ширина: ши
        {"\xC3\x80" "B", 1, true, "\xC3\xA0"},                                          // À: à
        {"\xE5\xB9\x85", -1, true, "\xE5\xB9\x85"},                                     // 幅 has no case
        {"\xFF" "AB", 2, true, "\xFF" "a"}, // not UTF-8: bytes, ASCII lower-cased
        {"\xC3" "AB", -1, false, "\xC3" "AB"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(bm::firstCodePoints(c.text, c.count, c.lowerCase), c.result) << c.text;
}

TEST(TextPieces, SplitByCharsKeepsNonEmptyRuns)
{
    std::vector<std::string> pieces{"old"};
    bm::splitByChars("a,,b; c\t", pieces, ",; \t");
    EXPECT_EQ(pieces, (std::vector<std::string>{"a", "b", "c"}));
    bm::splitByChars(",;", pieces, ",;");
    EXPECT_TRUE(pieces.empty());
    bm::splitByChars("whole", pieces, "");
    EXPECT_EQ(pieces, (std::vector<std::string>{"whole"}));
    EXPECT_EQ(bm::twoCharText('w', 't'), "wt");
}

} // namespace
