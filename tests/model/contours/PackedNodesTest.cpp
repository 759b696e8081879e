#include "ContourTestSupport.h"

#include "model/contours/PackedNodes.h"

#include <gtest/gtest.h>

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

TEST(PackedNodes, OpenCornerWritesDeltasOnlyWhereTheyMove)
{
    const std::vector<PackedNodeRecord> nodes = {record(0, 0, NodeType::On), record(100, 0, NodeType::On),
                                                 record(100, 100, NodeType::On | NodeKind::Smooth)};
    // Count 3; on with no deltas; on with x 100; smooth on with y 100.
    EXPECT_EQ(writePackedNodes(nodes), bytes({120 + 3, 0x01, 0x05, 0x40, 100, 0x19, 0x40, 100}));
}

} // namespace
