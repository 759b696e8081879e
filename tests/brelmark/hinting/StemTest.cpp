#include "brelmark/hinting/Stem.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

bm::Stem stemOf(double width, bm::StemProgram program = {})
{
    bm::Stem stem;
    stem.width = width;
    stem.program = std::move(program);
    return stem;
}

} // namespace

TEST(Stem, ProgramSizesFromTheWidth)
{
    // ceil(1000 * threshold / 80): 0, 18.75, 31.25, 43.75, 56.25, 68.75, 81.25, 93.75 rounded up.
    std::array<std::int32_t, bm::kStemProgramSizes> sizes{};
    stemOf(80).fillProgram(1000, sizes);
    EXPECT_EQ(sizes, (std::array<std::int32_t, bm::kStemProgramSizes>{0, 19, 32, 44, 57, 69, 82, 94}));

    // A program entry wins over the computed size of its pixel index only.
    stemOf(80, {{3, 40}}).fillProgram(1000, sizes);
    EXPECT_EQ(sizes, (std::array<std::int32_t, bm::kStemProgramSizes>{0, 19, 40, 44, 57, 69, 82, 94}));
}

TEST(Stem, ProgramSizeEdgeCases)
{
    const struct {
        const char *what;
        bm::Stem stem;
        int k;
        std::int16_t size;
    } cases[] = {
        {"zero width", stemOf(0), 3, 0},
        {"index below the table", stemOf(80), -1, 0},
        {"index past the table", stemOf(80), 8, 0},
        {"entry past the table is still answered", stemOf(80, {{9, 120}}), 8, 120},
        // 1000 * 7.5 / 0.01 = 750000 does not fit 16 bits.
        {"tiny width saturates", stemOf(0.01), 7, 32767},
        {"negative width", stemOf(-80), 1, -18}, // ceil(-18.75)
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.stem.ppm(1000, c.k), c.size) << c.what;
}

TEST(Stem, SetProgramKeepsExistingEntriesOnRequest)
{
    bm::Stem stem = stemOf(80, {{2, 25}});
    stem.setProgram(1, 30, true);
    stem.setProgram(2, 33, true);
    EXPECT_EQ(stem.program, (bm::StemProgram{{2, 25}, {3, 33}}));
    stem.setProgram(1, 30, false);
    EXPECT_EQ(stem.program, (bm::StemProgram{{2, 30}, {3, 33}}));
    stem.setProgram(-1, 5, false);
    EXPECT_EQ(stem.program.size(), 2u);
}

TEST(Stem, IntWidthIsRoundedMagnitude)
{
    const struct {
        double width;
        std::int32_t expected;
    } cases[] = {{80.5, 81}, {-80.5, 81}, {-12.4, 12}, {0, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(stemOf(c.width).intWidth(), c.expected) << c.width;
}

TEST(StemPrograms, CloseStemsShareTheirSizes)
{
    // Widths 80 and 75 at 1000 units per em, pixel index c, leader size / (c + 1) as reach:
    // c 1: 19, 20 (reach 9), rms sqrt(380.5) = 19.5 -> 20
    // c 2: 32, 34 (reach 10), rms sqrt(1090) = 33.0 -> 33
    // c 3: 44, 47 (reach 11), rms sqrt(2072.5) = 45.5 -> 46
    // c 4: 57, 60 (reach 11), rms sqrt(3424.5) = 58.5 -> 59
    std::vector<bm::Stem> horizontal = {stemOf(80)};
    std::vector<bm::Stem> vertical = {stemOf(75)};
    bm::generateStemPrograms(horizontal, vertical, 1000, false);
    const bm::StemProgram shared = {{2, 20}, {3, 33}, {4, 46}, {5, 59}};
    EXPECT_EQ(horizontal[0].program, shared);
    EXPECT_EQ(vertical[0].program, shared);
}

TEST(StemPrograms, GroupsAreMeasuredFromTheirLeader)
{
    // Sizes at c 1: width 80 -> 19, 56 -> 27 (26.8), 52 -> 29 (28.8), 50 -> 30.
    // 27 joins 19 (8 <= 19 / 2); 29 does not (10 > 9) though it is close to 27; it leads a
    // group with 30 (1 <= 14). rms of 19, 27: sqrt(545) = 23.3; of 29, 30: sqrt(870.5) = 29.5.
    std::vector<bm::Stem> horizontal = {stemOf(52), stemOf(80)};
    std::vector<bm::Stem> vertical = {stemOf(56), stemOf(50)};
    bm::generateStemPrograms(horizontal, vertical, 1000, false);
    EXPECT_EQ(horizontal[0].program.at(2), 30);
    EXPECT_EQ(horizontal[1].program.at(2), 23);
    EXPECT_EQ(vertical[0].program.at(2), 23);
    EXPECT_EQ(vertical[1].program.at(2), 30);
}

TEST(StemPrograms, DistantStemsKeepTheirOwnSizes)
{
    // 19 and 30 at c 1: 11 > 19 / 2.
    std::vector<bm::Stem> horizontal = {stemOf(80), stemOf(50)};
    std::vector<bm::Stem> vertical;
    bm::generateStemPrograms(horizontal, vertical, 1000, false);
    EXPECT_EQ(horizontal[0].program.at(2), 19);
    EXPECT_EQ(horizontal[1].program.at(2), 30);
}

TEST(StemPrograms, KeepFlagLeavesExistingEntries)
{
    // c 1: the kept entry 25 groups with 20 (5 <= 10): rms sqrt(512.5) = 22.6 -> 23.
    for (const bool keep : {true, false}) {
        std::vector<bm::Stem> horizontal = {stemOf(80, {{2, 25}})};
        std::vector<bm::Stem> vertical = {stemOf(75)};
        bm::generateStemPrograms(horizontal, vertical, 1000, keep);
        EXPECT_EQ(horizontal[0].program.at(2), keep ? 25 : 23) << keep;
        EXPECT_EQ(vertical[0].program.at(2), 23) << keep;
    }
}
