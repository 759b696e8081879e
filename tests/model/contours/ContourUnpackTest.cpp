#include "ContourTestSupport.h"

#include "model/contours/PackedNodes.h"

namespace {

using contourtest::bytes;
using contourtest::typesOf;

class ContourUnpack : public contourtest::ContourTest {};

mvContour packedContour(const std::vector<int> &types, bool closed)
{
    std::vector<PackedNodeRecord> records;
    for (std::size_t i = 0; i < types.size(); ++i) {
        PackedNodeRecord r;
        r.x = 10.0 * double(i);
        r.y = i % 2 ? 5.5 : 0;
        r.state = static_cast<quint16>(types[i]);
        records.push_back(r);
    }
    mvContour contour = mvContour::create();
    contour.contourImpl()->closed = closed;
    contour.contourImpl()->setPackedNodes(writePackedNodes(records));
    return contour;
}

// The repair itself is the packed form's; unpacking runs it with the contour's closed flag.
TEST_F(ContourUnpack, CurveRunsAreRepairedOnFirstAccess)
{
    const int on = NodeType::On;
    const int c = NodeType::Curve;
    const mvContour open = packedContour({on, c, on}, false);
    EXPECT_TRUE(open.contourImpl()->isPacked());
    EXPECT_EQ(typesOf(open), (std::vector<int>{on, NodeType::Off, on}));
    EXPECT_FALSE(open.contourImpl()->isPacked());
    EXPECT_EQ(typesOf(packedContour({c, on, c, c}, true)), (std::vector<int>{c, on, c}));
    EXPECT_EQ(typesOf(packedContour({c, c, c}, false)), std::vector<int>());
}

TEST_F(ContourUnpack, NodesAreOwnedNumberedAndPositioned)
{
    const mvContour contour = packedContour({NodeType::On, NodeType::Off, NodeType::On}, false);
    ASSERT_EQ(contour.nodesCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(contour.at(i).index(), i);
        EXPECT_EQ(contour.at(i).contour(), contour);
    }
    EXPECT_EQ(contour.at(1).position(), QPointF(10, 5.5));
}

TEST_F(ContourUnpack, SmartCornerRadiusIsSetAndValidated)
{
    PackedNodeRecord corner;
    corner.x = 4;
    corner.state = NodeType::On | NodeKind::SmartAngle;
    corner.radius = 6.25;
    mvContour contour = mvContour::create();
    contour.contourImpl()->setPackedNodes(writePackedNodes({PackedNodeRecord(), corner}));
    const mvNode node = contour.at(1);
    EXPECT_TRUE(node.isSmartAngle());
    EXPECT_DOUBLE_EQ(node.smartAngleR(), 6.25);
    double validated = 0;
    EXPECT_TRUE(node.getProperty(QStringLiteral("validated_radius"), validated));
    EXPECT_DOUBLE_EQ(validated, 6.25);
    EXPECT_EQ(node.nodeState(), NodeType::On | NodeKind::SmartAngle);
}

TEST_F(ContourUnpack, NegativeCountOrDamagedBytesKeepTheNodesThereAre)
{
    const QByteArray damaged[] = {bytes({120 - 1}), bytes({120 + 2, 0x05}), bytes({120 + 9, 0x01})};
    for (const QByteArray &form : damaged) {
        mvContour contour(QVector<QPointF>{{1, 1}, {2, 2}}, NodeType::On, false);
        contour.contourImpl()->setPackedNodes(form);
        EXPECT_EQ(contour.nodesCount(), 2);
        EXPECT_FALSE(contour.contourImpl()->isPacked());
    }
}

TEST_F(ContourUnpack, PackedContoursCloneAndCompareAsUnpacked)
{
    const std::vector<int> types = {NodeType::On, NodeType::Curve, NodeType::Curve, NodeType::On};
    const mvContour packed = packedContour(types, true);
    const mvContour copy(packed.clone());
    EXPECT_FALSE(copy.contourImpl()->isPacked());
    EXPECT_TRUE(copy.closed());
    EXPECT_EQ(typesOf(copy), types);
    EXPECT_TRUE(packedContour(types, true).impl()->isEqual(copy));
    EXPECT_FALSE(packedContour(types, false).impl()->isEqual(copy));
}

} // namespace
