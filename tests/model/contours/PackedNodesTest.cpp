#include "ContourTestSupport.h"

#include "model/contours/PackedNodes.h"

#include <cmath>
#include <random>

namespace {

using contourtest::bytes;

PackedNodeRecord record(double x, double y, int state, double radius = 0)
{
    PackedNodeRecord r;
    r.x = x;
    r.y = y;
    r.state = static_cast<quint16>(state);
    r.radius = radius;
    return r;
}

std::vector<int> statesOf(const std::vector<PackedNodeRecord> &records)
{
    std::vector<int> states;
    for (const PackedNodeRecord &r : records)
        states.push_back(r.state);
    return states;
}

TEST(PackedNodes, OpenCornerWritesDeltasOnlyWhereTheyMove)
{
    const std::vector<PackedNodeRecord> nodes = {record(0, 0, NodeType::On), record(100, 0, NodeType::On),
                                                 record(100, 100, NodeType::On | NodeKind::Smooth)};
    // Count 3; on with no deltas; on with x 100; smooth on with y 100.
    EXPECT_EQ(writePackedNodes(nodes), bytes({120 + 3, 0x01, 0x05, 0x40, 100, 0x19, 0x40, 100}));
}

TEST(PackedNodes, StoredFlagsSurviveOthersDoNot)
{
    const int stored = NodeKind::Smooth | NodeKind::Hobby | NodeKind::G2 | NodeKind::InterpolatedX |
                       NodeKind::InterpolatedY;
    const int dropped = NodeKind::Selected | NodeKind::Preview | NodeKind::SCV;
    const std::vector<PackedNodeRecord> nodes = {record(1, 2, NodeType::On | stored | dropped),
                                                 record(3, 4, NodeType::Curve | NodeKind::SmartAngle, 12.5),
                                                 record(5, 6, 0)};
    std::vector<PackedNodeRecord> read;
    ASSERT_EQ(readPackedNodes(writePackedNodes(nodes), read), PackedNodesStatus::Read);
    EXPECT_EQ(statesOf(read), (std::vector<int>{NodeType::On | stored, NodeType::Curve | NodeKind::SmartAngle, 0}));
    EXPECT_EQ(read[1].radius, 12.5);
    EXPECT_EQ(read[2].x, 5);
}

TEST(PackedNodes, DeltasDecodeAsWritten)
{
    // Ten steps of 0.1 arrive at exactly 1; a single-precision decoding would not.
    std::vector<PackedNodeRecord> nodes;
    for (int i = 0; i <= 10; ++i)
        nodes.push_back(record(i / 10.0, 0, NodeType::On));
    nodes.push_back(record(99, 0.3, NodeType::On));
    nodes.push_back(record(99.9996, 0.3, NodeType::On));
    nodes.push_back(record(100.9996, 0.3, NodeType::On));
    std::vector<PackedNodeRecord> read;
    ASSERT_EQ(readPackedNodes(writePackedNodes(nodes), read), PackedNodesStatus::Read);
    EXPECT_EQ(read[10].x, 1.0);
    EXPECT_EQ(read[1].x, 0.1);
    EXPECT_EQ(read[11].y, 0.3);
    // Near-integers are snapped only within 1e-9: a real 99.9996 stays what it is.
    EXPECT_NEAR(read[12].x, 99.9996, 1e-12);
    EXPECT_NEAR(read[13].x - read[12].x, 1.0, 1e-12);
}

// Random contours come back exact at 4 decimals after long runs of deltas. Deltas above
// 1024 units take the single-precision form, exact for whole numbers only: far-apart
// coordinates are drawn whole.
TEST(PackedNodes, ValuesNextToWholeNumbersKeepTheirDecimals)
{
    const std::vector<PackedNodeRecord> nodes = {record(-93.9977, 0, NodeType::On), record(391.0022, 0, NodeType::On),
                                                 record(392.0021, 0.0001, NodeType::On)};
    std::vector<PackedNodeRecord> read;
    ASSERT_EQ(readPackedNodes(writePackedNodes(nodes), read), PackedNodesStatus::Read);
    EXPECT_NEAR(read[1].x, 391.0022, 4e-5);
    EXPECT_NEAR(read[2].x, 392.0021, 4e-5);
    EXPECT_EQ(read[2].y, 0.0001);
}

TEST(PackedNodes, RandomContoursRoundTripAtFourDecimals)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> wideUnits(-8000000, 8000000);
    std::uniform_int_distribution<int> emUnits(-3000000, 7000000);
    std::uniform_int_distribution<int> type(0, 3);
    const int types[] = {0, NodeType::On, NodeType::Off, NodeType::Curve};
    for (int contour = 0; contour < 200; ++contour) {
        std::vector<PackedNodeRecord> nodes;
        const bool wide = contour % 2 == 0;
        for (int i = 0; i < 60; ++i) {
            const double x = wide ? wideUnits(random) : emUnits(random) / 10000.0;
            const double y = wide ? wideUnits(random) : emUnits(random) / 10000.0;
            nodes.push_back(record(x, y, types[type(random)]));
        }
        std::vector<PackedNodeRecord> read;
        ASSERT_EQ(readPackedNodes(writePackedNodes(nodes), read), PackedNodesStatus::Read);
        ASSERT_EQ(read.size(), nodes.size());
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            EXPECT_EQ(std::round(read[i].x * 10000), std::round(nodes[i].x * 10000)) << contour << " " << i;
            EXPECT_EQ(std::round(read[i].y * 10000), std::round(nodes[i].y * 10000)) << contour << " " << i;
            EXPECT_EQ(read[i].state, nodes[i].state);
        }
    }
}

TEST(PackedNodes, DamagedFormsAreReported)
{
    struct Case {
        QByteArray bytes;
        PackedNodesStatus status;
    };
    const Case cases[] = {
        {QByteArray(), PackedNodesStatus::Truncated},
        {bytes({120 - 1}), PackedNodesStatus::NegativeCount},
        {bytes({120 + 2, 0x01}), PackedNodesStatus::TooManyNodes},
        {bytes({0xFF, 0x7F, 0xFF, 0xFF, 0xFF}), PackedNodesStatus::TooManyNodes},
        {bytes({120 + 1, 0x05}), PackedNodesStatus::Truncated},        // x delta missing
        {bytes({120 + 1, 0x81}), PackedNodesStatus::Truncated},        // extra byte missing
        {bytes({120 + 1, 0x81, 0x01, 0x40}), PackedNodesStatus::Truncated}, // radius cut short
        // A float-form delta that is not a number.
        {bytes({120 + 1, 0x05, 0x70, 0x00, 0x00, 0xC0, 0x7F}), PackedNodesStatus::Truncated},
        {bytes({120 + 0}), PackedNodesStatus::Read},
    };
    for (const Case &c : cases) {
        std::vector<PackedNodeRecord> read(1);
        EXPECT_EQ(readPackedNodes(c.bytes, read), c.status) << c.bytes.toHex().constData();
        EXPECT_TRUE(read.empty());
    }
    EXPECT_FALSE(packedNodesStatusText(PackedNodesStatus::Truncated).isEmpty());
}

TEST(PackedNodes, CountAboveTheContourLimitIsRefused)
{
    QByteArray form = writePackedNodes(std::vector<PackedNodeRecord>(kMaxContourNodes + 1));
    std::vector<PackedNodeRecord> read;
    EXPECT_EQ(readPackedNodes(form, read), PackedNodesStatus::TooManyNodes);
    form = writePackedNodes(std::vector<PackedNodeRecord>(kMaxContourNodes));
    EXPECT_EQ(readPackedNodes(form, read), PackedNodesStatus::Read);
}

// Random bytes and every truncation of valid forms: a status, never a crash or a hang.
TEST(PackedNodes, ReaderSurvivesArbitraryBytes)
{
    std::mt19937 random(11);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(0, 64);
    std::vector<PackedNodeRecord> read;
    for (int round = 0; round < 20000; ++round) {
        QByteArray noise(length(random), '\0');
        for (char &c : noise)
            c = static_cast<char>(byte(random));
        const PackedNodesStatus status = readPackedNodes(noise, read);
        if (status == PackedNodesStatus::Read) {
            for (const PackedNodeRecord &r : read)
                ASSERT_TRUE(std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.radius));
        }
    }
    std::vector<PackedNodeRecord> nodes;
    for (int i = 0; i < 40; ++i)
        nodes.push_back(record(i * 37.125, -i * 0.0625, NodeType::On | NodeKind::SmartAngle | NodeKind::Hobby, i));
    const QByteArray form = writePackedNodes(nodes);
    for (int cut = 0; cut < form.size(); ++cut)
        EXPECT_NE(readPackedNodes(form.left(cut), read), PackedNodesStatus::Read) << cut;
}

TEST(PackedNodes, CurveRunsAreRepaired)
{
    const int on = NodeType::On;
    const int off = NodeType::Off;
    const int c = NodeType::Curve;
    struct Case {
        std::vector<int> types;
        bool closed;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {{on, c, on}, false, {on, off, on}},
        {{on, c, c, c, on}, false, {on, c, c, on}},
        {{on, c, c, on}, false, {on, c, c, on}},
        {{c, c, c}, false, {}},
        {{c, c}, true, {}},
        // A run that wraps round the end of a closed contour is one run.
        {{c, on, c, c}, true, {c, on, c}},
        {{c, on, c}, true, {c, on, c}},
        {{c, on, c}, false, {off, on, off}},
        {{c, c, on, c}, true, {c, c, on}},
    };
    for (const Case &test : cases) {
        std::vector<PackedNodeRecord> records;
        for (int type : test.types)
            records.push_back(record(double(records.size()), 0, type | NodeKind::Smooth));
        normalizeCurveRuns(records, test.closed);
        std::vector<int> types;
        for (const PackedNodeRecord &r : records)
            types.push_back(r.state & NodeType::AnyNodeMask);
        EXPECT_EQ(types, test.expected);
    }
}

TEST(PackedNodes, LoneHandleLosesLowFlagsAndKeepsItsPosition)
{
    std::vector<PackedNodeRecord> records = {record(0, 0, NodeType::On),
                                             record(5, 5, NodeType::Curve | NodeKind::Smooth | NodeKind::G2),
                                             record(10, 0, NodeType::On)};
    normalizeCurveRuns(records, false);
    EXPECT_EQ(records[1].state, NodeType::Off | NodeKind::G2);
    EXPECT_EQ(records[1].x, 5);
}

} // namespace
