#include "ContourTestSupport.h"

#include "brelmark/geometry/contours/Contour.h"

namespace {

using contourtest::typesOf;

class ContourData : public contourtest::ContourTest {};

mvContour squareOf(double size, bool closed)
{
    return mvContour(QVector<QPointF>{{0, 0}, {size, 0}, {size, size}, {0, size}}, NodeType::On, closed);
}

TEST_F(ContourData, EqualityComparesNodesAndTheClosedFlag)
{
    const mvContour a = squareOf(10, true);
    EXPECT_TRUE(a.impl()->isEqual(squareOf(10, true)));
    EXPECT_FALSE(a.impl()->isEqual(squareOf(10, false)));
    EXPECT_FALSE(a.impl()->isEqual(squareOf(11, true)));
    mvContour selected = squareOf(10, true);
    selected.at(2).setSelected(true);
    EXPECT_FALSE(a.impl()->isEqual(selected));
    EXPECT_FALSE(a.impl()->isEqual(mvNode::create()));
}

TEST_F(ContourData, CloneCopiesNodesAndClosedFlagOnly)
{
    mvContour source = squareOf(10, true);
    source.setName(QStringLiteral("outer"));
    source.at(1).setName(QStringLiteral("corner"));
    const mvContour copy(source.clone());
    EXPECT_TRUE(copy.impl()->isEqual(source));
    EXPECT_NE(copy.at(1), source.at(1));
    EXPECT_EQ(copy.at(1).name(), QStringLiteral("corner"));
    EXPECT_EQ(copy.at(1).contour(), copy);
    EXPECT_TRUE(copy.name().isEmpty());
}

TEST_F(ContourData, ListOperationsAndOwnership)
{
    mvContour contour = squareOf(10, true);
    const mvNode last = contour.last();
    contour.contourImpl()->dropLast();
    EXPECT_EQ(contour.nodesCount(), 3);
    EXPECT_EQ(last.contour(), contour); // bare list operations leave the owner

    const mvNode first = contour.contourImpl()->takeFirst();
    EXPECT_EQ(first.position(), QPointF(0, 0));
    EXPECT_EQ(contour.at(0).index(), 1);
    contour.updateIndices();
    EXPECT_EQ(contour.at(0).index(), 0);

    const mvNode kept = contour.at(0);
    contour.contourImpl()->clearNodes();
    EXPECT_EQ(contour.nodesCount(), 0);
    EXPECT_FALSE(contour.closed());
    EXPECT_TRUE(kept.contour().isNull());
    EXPECT_TRUE(contour.contourImpl()->takeLast().isNull());
}

TEST_F(ContourData, AppendingAContourMovesItsNodes)
{
    mvContour a = squareOf(10, false);
    mvContour b = squareOf(20, true);
    const mvNode moved = b.at(0);
    a.append(b);
    EXPECT_EQ(a.nodesCount(), 8);
    EXPECT_EQ(b.nodesCount(), 0);
    EXPECT_FALSE(b.closed());
    EXPECT_EQ(moved.contour(), a);
    EXPECT_EQ(moved.index(), 4);

    mvContour c = squareOf(30, false);
    a.contourImpl()->prependContour(c);
    EXPECT_EQ(a.at(0).position(), QPointF(0, 0));
    EXPECT_EQ(a.at(1).position(), QPointF(30, 0));
    EXPECT_EQ(a.at(4).index(), 4);
    EXPECT_EQ(a.nodesCount(), 12);
}

TEST_F(ContourData, SetNodesCopiesIntoOwnNodes)
{
    mvContour target = squareOf(5, false);
    const mvNode own = target.at(0);
    own.nodeImpl()->setStateBits(NodeKind::Selected, true);
    const mvContour source(mvNodeList{mvNode(1, 2, NodeType::On), mvNode(3, 4, NodeType::Off)}, false);
    target.assign(source.nodes(), false);
    ASSERT_EQ(target.nodesCount(), 2);
    EXPECT_EQ(target.at(0), own);
    EXPECT_TRUE(own.selected());
    EXPECT_EQ(target.at(1).nodeType(), NodeType::Off);
    EXPECT_EQ(target.at(1).position(), QPointF(3, 4));

    mvContour grown = mvContour::create();
    grown.assign(squareOf(7, true), true);
    EXPECT_EQ(grown.nodesCount(), 4);
    EXPECT_TRUE(grown.closed());
    EXPECT_EQ(grown.at(3).contour(), grown);
}

TEST_F(ContourData, PendingNamesAreAppliedAfterUnpacking)
{
    mvContour contour = mvContour::create();
    ContourImpl *impl = contour.contourImpl();
    impl->setPackedNodes(writePackedNodes(std::vector<PackedNodeRecord>(3)));
    impl->pendingNames.insert(0, QStringLiteral("left"));
    impl->pendingNames.insert(2, QStringLiteral("._.hidden"));
    ASSERT_EQ(contour.nodesCount(), 3);
    EXPECT_EQ(contour.at(0).name(), QStringLiteral("left"));
    EXPECT_TRUE(contour.at(1).name().isEmpty());
    EXPECT_TRUE(contour.at(2).name().isEmpty());
}

TEST_F(ContourData, RadiiAreLimitedByNeighboursOrBounds)
{
    mvContour three(QVector<QPointF>{{0, 0}, {10, 0}, {20, 0}}, NodeType::On, false);
    for (mvNode node : three.nodes())
        node.setSmartAngleR(8);
    three.bindDependencies();
    for (const mvNode &node : three.nodes()) {
        double radius = 0;
        node.getProperty(QStringLiteral("validated_radius"), radius);
        EXPECT_DOUBLE_EQ(radius, 5);
    }

    mvContour box(QRectF(0, 0, 50, 30));
    box.at(0).setSmartAngleR(40);
    box.bindDependencies();
    double radius = 0;
    box.at(0).getProperty(QStringLiteral("validated_radius"), radius);
    EXPECT_DOUBLE_EQ(radius, 15);
}

TEST_F(ContourData, FromFontDataContour)
{
    bm::Contour source(true);
    source.nodes.push_back(bm::Node(bm::bmLINE, bm::Point(0, 0), true));
    source.nodes.push_back(bm::Node(bm::bmCURVE, bm::Point(10.4, 0)));
    source.nodes.push_back(bm::Node(bm::bmCURVE, bm::Point(20, 10)));
    source.nodes.push_back(bm::Node(bm::bmLINE, bm::Point(20, 20)));
    source.nodes.push_back(bm::Node(bm::bmOFFCURVE, bm::Point(0, 20)));
    source.nodes.back().flags = bm::nfG2;
    source.nodes.front().name = "start";
    source.nodes.back().name = "._.internal";

    mvContour contour = squareOf(5, true);
    contour.at(4 - 1).setName(QStringLiteral("._.old"));
    contour.assign(&source, true);
    EXPECT_FALSE(contour.closed());
    EXPECT_EQ(typesOf(contour), (std::vector<int>{NodeType::On, NodeType::Curve, NodeType::Curve, NodeType::On,
                                                  NodeType::Off}));
    EXPECT_EQ(contour.at(0).nodeState(), NodeType::On | NodeKind::Smooth);
    EXPECT_EQ(contour.at(4).nodeState(), NodeType::Off | NodeKind::G2);
    EXPECT_EQ(contour.at(1).position(), QPointF(10, 0));
    EXPECT_EQ(contour.at(0).name(), QStringLiteral("start"));
    EXPECT_TRUE(contour.at(3).name().isEmpty());
    EXPECT_TRUE(contour.at(4).name().isEmpty());

    contour.assign(static_cast<const bm::Contour *>(nullptr), false);
    EXPECT_EQ(contour.nodesCount(), 0);
}

TEST_F(ContourData, VisitsEveryNode)
{
    struct Counter : Visitor {
        int nodes = 0;
        void visit(mvObject &object) override { nodes += object.typeId() == ModelType::Node ? 1 : 0; }
    } counter;
    mvContour contour = squareOf(3, true);
    contour.accept(counter);
    EXPECT_EQ(counter.nodes, 4);
}

TEST_F(ContourData, NotifyingDropsTheCaches)
{
    mvContour contour = squareOf(3, true);
    ContourImpl *impl = contour.contourImpl();
    impl->bounds = QRectF(0, 0, 3, 3);
    impl->cachedAreaValid = true;
    impl->currentSegmentIndex = 2;
    impl->selectionKind = 4;
    contour.update();
    EXPECT_TRUE(impl->bounds.isNull());
    EXPECT_FALSE(impl->cachedAreaValid);
    EXPECT_EQ(impl->currentSegmentIndex, -1);
    EXPECT_EQ(impl->selectionKind, 0);
    EXPECT_TRUE(impl->pathsDirty);
}

} // namespace
