#include "ContourTestSupport.h"

#include "model/contours/PackedNodes.h"

namespace {

using contourtest::typesOf;

class ContourUnpack : public contourtest::ContourTest {};

mvContour packedContour(const std::vector<int> &types, bool closed)
{
    std::vector<PackedNodeRecord> records;
    for (std::size_t i = 0; i < types.size(); ++i) {
        PackedNodeRecord r;
        r.x = 10.0 * double(i);
        r.state = static_cast<quint16>(types[i]);
        records.push_back(r);
    }
    mvContour contour = mvContour::create();
    contour.contourImpl()->closed = closed;
    contour.contourImpl()->setPackedNodes(writePackedNodes(records));
    return contour;
}

TEST_F(ContourUnpack, LoneHandleBecomesOffCurvePoint)
{
    const mvContour contour = packedContour({NodeType::On, NodeType::Curve, NodeType::On}, false);
    EXPECT_TRUE(contour.contourImpl()->isPacked());
    EXPECT_EQ(typesOf(contour), (std::vector<int>{NodeType::On, NodeType::Off, NodeType::On}));
    EXPECT_FALSE(contour.contourImpl()->isPacked());
}

} // namespace
