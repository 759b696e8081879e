#include "brelmark/sfnt/ItemVariationStore.h"

#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/ByteInput.h"
#include "brelmark/sfnt/Exception.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t hi(int v) { return static_cast<std::uint8_t>((v >> 8) & 0xFF); }
constexpr std::uint8_t lo(int v) { return static_cast<std::uint8_t>(v & 0xFF); }

// F2DOT14 words of the region bounds.
constexpr int kZero = 0x0000;
constexpr int kOne = 0x4000;
constexpr int kMinusOne = 0xC000;

constexpr std::size_t kStoreOffset = 4; // the store follows four bytes of other data

// Byte positions in storeBytes() of values the tests break on purpose.
constexpr std::size_t kRegionIndexTwo = kStoreOffset + 56 + 10;
constexpr std::size_t kFirstWordDeltaCount = kStoreOffset + 56 + 2;

// Two axes, three regions, two item data records (the second in the long-word form):
//   R0 = axis 0 (0, 1, 1), axis 1 (0, 0, 0)      axis 1 has peak 0: factor 1
//   R1 = axis 0 (-1, -1, 0), axis 1 (0, 0, 0)
//   R2 = axis 0 (0, 1, 1), axis 1 (0, 1, 1)
//   record 0, regions R0 R1 R2, one 16-bit column:  item 0: 101 -20 5;  item 1: -300 -3 -128
//   record 1, regions R0 R2, one 32-bit column:     item 0: 70000 -3
Bytes storeBytes()
{
    const int R = 16;  // region list, after the 16-byte header
    const int D0 = 56; // region list: 4 + 3 regions × 2 axes × 6 bytes = 40
    const int D1 = 76; // record 0: 6 + 3 × 2 index bytes + 2 rows × (2 + 1 + 1) = 20
    return {
        0xEE, 0xEE, 0xEE, 0xEE,
        // header: format 1, region list offset, two records and their offsets
        0, 1, 0, 0, hi(R), lo(R), 0, 2, 0, 0, hi(D0), lo(D0), 0, 0, hi(D1), lo(D1),
        // region list: 2 axes, 3 regions
        0, 2, 0, 3,
        hi(kZero), lo(kZero), hi(kOne), lo(kOne), hi(kOne), lo(kOne),
        hi(kZero), lo(kZero), hi(kZero), lo(kZero), hi(kZero), lo(kZero),
        hi(kMinusOne), lo(kMinusOne), hi(kMinusOne), lo(kMinusOne), hi(kZero), lo(kZero),
        hi(kZero), lo(kZero), hi(kZero), lo(kZero), hi(kZero), lo(kZero),
        hi(kZero), lo(kZero), hi(kOne), lo(kOne), hi(kOne), lo(kOne),
        hi(kZero), lo(kZero), hi(kOne), lo(kOne), hi(kOne), lo(kOne),
        // record 0: 2 items, 1 word column, 3 region indexes
        0, 2, 0, 1, 0, 3, 0, 0, 0, 1, 0, 2,
        hi(101), lo(101), lo(-20), lo(5),
        hi(-300), lo(-300), lo(-3), lo(-128),
        // record 1: 1 item, long words with 1 wide column, 2 region indexes
        0, 1, 0x80, 1, 0, 2, 0, 0, 0, 2,
        0x00, 0x01, 0x11, 0x70, hi(-3), lo(-3), // 70000 = 0x00011170
    };
}

// An empty store (no item data) whose region list offset points far outside the data.
Bytes emptyStoreBytes() { return {0, 1, 0x7F, 0xFF, 0xFF, 0xFF, 0, 0}; }

ot::ItemVariationStore readStore(const Bytes &bytes, std::size_t offset = kStoreOffset)
{
    ot::ByteInput input(bytes);
    ot::ItemVariationStore store;
    store.read(ot::BinaryStream(&input), static_cast<std::streamoff>(offset));
    return store;
}

} // namespace

TEST(ItemVariationStore, ReadsTheHandBuiltStore)
{
    const ot::ItemVariationStore store = readStore(storeBytes());
    EXPECT_EQ(store.axisCount, 2);
    ASSERT_EQ(store.regions.size(), 3u);
    const bm::AxisRegion &r1 = store.regions[1][0];
    EXPECT_EQ(r1.start, -1.0);
    EXPECT_EQ(r1.peak, -1.0);
    EXPECT_EQ(r1.end, 0.0);
    EXPECT_EQ(store.regions[2][1].peak, 1.0);
    ASSERT_EQ(store.itemData.size(), 2u);
    EXPECT_EQ(store.itemData[0].regionIndexes, (std::vector<std::uint16_t>{0, 1, 2}));
    EXPECT_EQ(store.itemData[0].deltas, (std::vector<std::int32_t>{101, -20, 5, -300, -3, -128}));
    EXPECT_EQ(store.itemData[1].regionIndexes, (std::vector<std::uint16_t>{0, 2}));
    EXPECT_EQ(store.itemData[1].deltas, (std::vector<std::int32_t>{70000, -3}));
}

TEST(ItemVariationStore, DeltasAtThreeLocations)
{
    const ot::ItemVariationStore store = readStore(storeBytes());
    // Scalars: at (0.5, 0) R0 = 0.5, R1 = 0 (past its end), R2 = 0.5 × 0 = 0;
    // at (-0.5, 0.3) R0 = 0, R1 = (0 + 0.5) / (0 + 1) = 0.5, R2 = 0;
    // at (0.25, 0.5) R0 = 0.25, R1 = 0, R2 = 0.25 × 0.5 = 0.125.
    const struct { std::vector<double> at; int outer; int inner; double delta; } cases[] = {
        {{0.5, 0}, 0, 0, 51},        // 101 × 0.5 = 50.5
        {{0.5, 0}, 0, 1, -150},      // -300 × 0.5
        {{0.5, 0}, 1, 0, 35000},     // 70000 × 0.5
        {{-0.5, 0.3}, 0, 0, -10},    // -20 × 0.5
        {{-0.5, 0.3}, 0, 1, -2},     // -3 × 0.5 = -1.5
        {{-0.5, 0.3}, 1, 0, 0},
        {{0.25, 0.5}, 0, 0, 26},     // 101 × 0.25 + 5 × 0.125 = 25.875
        {{0.25, 0.5}, 0, 1, -91},    // -300 × 0.25 - 128 × 0.125 = -75 - 16
        {{0.25, 0.5}, 1, 0, 17500},  // 70000 × 0.25 - 3 × 0.125 = 17499.625
    };
    for (const auto &c : cases)
        EXPECT_EQ(store.delta(c.at, c.outer, c.inner), c.delta)
            << "(" << c.at[0] << ", " << c.at[1] << ") item " << c.outer << "/" << c.inner;
}

TEST(ItemVariationStore, IndexesOutsideTheTablesAnswerZero)
{
    const ot::ItemVariationStore store = readStore(storeBytes());
    const struct { std::vector<double> at; int outer; int inner; } cases[] = {
        {{0.5}, 0, 0},         // one coordinate too few
        {{0.5, 0, 0}, 0, 0},   // one too many
        {{0.5, 0}, 2, 0},
        {{0.5, 0}, -1, 0},
        {{0.5, 0}, 0, 2},      // record 0 has two items
        {{0.5, 0}, 0, -1},
        {{0.5, 0}, 1, 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(store.delta(c.at, c.outer, c.inner), 0.0) << "item " << c.outer << "/" << c.inner;
}

TEST(ItemVariationStore, MalformedRecordsAnswerZero)
{
    Bytes badRegion = storeBytes();
    badRegion[kRegionIndexTwo + 1] = 3; // only regions 0 to 2 exist
    Bytes tooManyWords = storeBytes();
    tooManyWords[kFirstWordDeltaCount + 1] = 4; // more word columns than the 3 columns

    for (const Bytes &bytes : {badRegion, tooManyWords}) {
        const ot::ItemVariationStore store = readStore(bytes);
        EXPECT_EQ(store.delta({0.5, 0}, 0, 0), 0.0);
        EXPECT_EQ(store.delta({0.5, 0}, 0, 1), 0.0);
        EXPECT_EQ(store.delta({0.5, 0}, 1, 0), 35000.0); // the sound record still answers
    }
}

TEST(ItemVariationStore, ReadingReplacesThePreviousContent)
{
    const Bytes full = storeBytes();
    const Bytes empty = emptyStoreBytes();
    ot::ByteInput fullInput(full);
    ot::ByteInput emptyInput(empty);
    ot::ItemVariationStore store;
    store.read(ot::BinaryStream(&fullInput), kStoreOffset);
    ASSERT_EQ(store.delta({0.5, 0}, 0, 0), 51.0);

    // No item data: the region list is not read, and nothing of the first store is left.
    store.read(ot::BinaryStream(&emptyInput), 0);
    EXPECT_EQ(store.axisCount, 0);
    EXPECT_TRUE(store.regions.empty());
    EXPECT_TRUE(store.itemData.empty());
    EXPECT_EQ(store.delta({}, 0, 0), 0.0);
    EXPECT_EQ(store.delta({0.5, 0}, 0, 0), 0.0);
}

TEST(ItemVariationStore, CutDataThrowsReadError)
{
    const Bytes full = storeBytes();
    for (std::size_t size = kStoreOffset; size < full.size(); ++size) {
        const Bytes cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(size));
        try {
            readStore(cut);
            ADD_FAILURE() << "no error with " << size << " bytes";
        } catch (const ot::Exception &e) {
            EXPECT_EQ(e.code, ot::kReadError) << size << " bytes";
        }
    }
}

TEST(ItemVariationStore, HugeCountsThrowBeforeSizingAnything)
{
    // 65535 regions of 65535 axes in a few bytes.
    const Bytes regions = {0, 1, 0, 0, 0, 12, 0, 1, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
    // 65535 items of 65535 columns (17 GB of deltas) with every region index present.
    Bytes items = {0, 1, 0, 0, 0, 12, 0, 1, 0, 0, 0, 16, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0xFF, 0xFF};
    items.resize(items.size() + 2 * 0xFFFF, 0);
    for (const Bytes &bytes : {regions, items}) {
        try {
            readStore(bytes, 0);
            ADD_FAILURE() << "no error";
        } catch (const ot::Exception &e) {
            EXPECT_EQ(e.code, ot::kReadError);
        }
    }
}

TEST(ItemVariationStore, RegionScalars)
{
    const struct { bm::AxisRegion region; double at; double factor; } cases[] = {
        {{-1, -1, 0}, -0.5, 0.5},  // (0 + 0.5) / (0 + 1)
        {{-1, -1, 0}, 0.25, 0},    // past the end
        {{-1, 0.5, 1}, 0.9, 1},    // spans zero: no restriction
        {{0, 0, 0}, 0.7, 1},       // peak 0: no restriction
        {{0.5, 0.2, 1}, 0.7, 1},   // start above peak
        {{0, 1, 0.5}, 0.7, 1},     // peak above end
        {{0, 1, 1}, 1, 1},
        {{0, 1, 1}, 0.25, 0.25},
        {{0, 1, 1}, 1.5, 0},
        {{0.2, 0.6, 1}, 0.4, 0.5}, // (0.4 - 0.2) / (0.6 - 0.2)
        {{0.2, 0.6, 1}, 0.8, 0.5}, // (1 - 0.8) / (1 - 0.6)
        {{0.2, 0.6, 1}, 0.1, 0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(ot::ItemVariationStore::regionScalar(c.region, c.at), c.factor)
            << c.region.start << " " << c.region.peak << " " << c.region.end << " at " << c.at;
}
