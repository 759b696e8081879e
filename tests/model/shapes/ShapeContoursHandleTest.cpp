#include "ShapeTestSupport.h"

namespace {

using shapetest::ShapeTest;
using shapetest::square;

// Two squares of four nodes, the second with named and selected nodes as a case asks.
struct TwoSquares {
    mvShape shape = mvShape::createInstance();
    mvContour first = square(0, 0, 10);
    mvContour second = square(20, 0, 10);
    TwoSquares() { shape.addContours({first, second}); }
};

void selectNodes(const mvContour &contour, int count)
{
    for (int i = 0; i < count; ++i)
        contour.at(i).setSelected(true);
}

TEST_F(ShapeTest, GetNodeAtCountsThroughTheContours)
{
    TwoSquares s;
    const struct {
        int index;
        mvNode expected;
    } cases[]{
        {-1, mvNode()}, {0, s.first.at(0)}, {3, s.first.at(3)}, {4, s.second.at(0)}, {7, s.second.at(3)}, {8, mvNode()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(s.shape.getNodeAt(c.index), c.expected) << c.index;
    EXPECT_TRUE(s.shape.getNodeAt(5, NodeType::Curve).isNull());
    EXPECT_TRUE(mvShape().getNodeAt(0).isNull());
}

TEST_F(ShapeTest, NodeLookups)
{
    TwoSquares s;
    s.second.at(2).setName(QStringLiteral("top"));
    EXPECT_EQ(s.shape.findNode(QStringLiteral("top")), s.second.at(2));
    EXPECT_TRUE(s.shape.findNode(QStringLiteral("bottom")).isNull());
    EXPECT_TRUE(s.shape.containsNode(s.first.at(1)));
    EXPECT_FALSE(s.shape.containsNode(square(0, 0, 1).at(0)));
    EXPECT_EQ(s.shape.nodesCount(), 8);
    EXPECT_EQ(mvShape().nodesCount(), 0);
    EXPECT_EQ(mvShape().contoursCount(), 0);
}

TEST_F(ShapeTest, SelectionQueriesByMode)
{
    const struct {
        const char *name;
        int firstSelected, secondSelected;
        bool some, all;
        int selectedContours, fullContours;
    } cases[]{
        {"none", 0, 0, false, false, 0, 0},
        {"partial", 2, 0, true, false, 1, 0},
        {"one full", 4, 1, true, false, 2, 1},
        {"all", 4, 4, true, true, 2, 2},
    };
    for (const auto &c : cases) {
        TwoSquares s;
        selectNodes(s.first, c.firstSelected);
        selectNodes(s.second, c.secondSelected);
        EXPECT_EQ(s.shape.hasSelected(SelectionSome), c.some) << c.name;
        EXPECT_EQ(s.shape.hasSelected(SelectionAll), c.all) << c.name;
        EXPECT_FALSE(s.shape.hasSelected(2)) << c.name;
        EXPECT_EQ(s.shape.getSelected(SelectionSome).size(), c.selectedContours) << c.name;
        EXPECT_EQ(s.shape.getSelected(SelectionAll).size(), c.fullContours) << c.name;
        EXPECT_EQ(s.shape.allSelectedData(), c.all) << c.name;
    }
    const mvShape empty = mvShape::createInstance();
    EXPECT_TRUE(empty.hasSelected(SelectionAll));
    EXPECT_FALSE(empty.hasSelected(SelectionSome));
}

TEST_F(ShapeTest, PictureShapeSelectionIsTheShapeFlag)
{
    mvShape picture{QImage(2, 2, QImage::Format_ARGB32)};
    EXPECT_FALSE(picture.allSelectedData());
    picture.setSelected(true);
    EXPECT_TRUE(picture.allSelectedData());
}

TEST_F(ShapeTest, ContourKindQueries)
{
    TwoSquares s;
    EXPECT_TRUE(s.shape.haveClosed());
    EXPECT_FALSE(s.shape.haveUnclosed());
    s.shape.addContour(mvContour(QLineF(0, 0, 5, 5)));
    EXPECT_TRUE(s.shape.haveUnclosed());
    EXPECT_FALSE(s.shape.hasSmartAngle());
    s.first.at(1).setSmartAngleR(5);
    s.first.at(1).setSmartAngleEnbl(true);
    EXPECT_TRUE(s.shape.hasSmartAngle());
}

TEST_F(ShapeTest, CompatibilityIsPairwise)
{
    TwoSquares a;
    TwoSquares b;
    EXPECT_TRUE(a.shape.isCompatible(b.shape, true));
    b.shape.removeBackContour();
    EXPECT_FALSE(a.shape.isCompatible(b.shape, true));
    b.shape.addContour(mvContour(QLineF(0, 0, 5, 5)));
    EXPECT_FALSE(a.shape.isCompatible(b.shape, false));
}

TEST_F(ShapeTest, AddContoursTakesLiveOnesAndOnceSkipsHeldOnes)
{
    TwoSquares s;
    mvContour released = square(0, 0, 3);
    released.release();
    const mvContour fresh = square(40, 0, 3);
    s.shape.addContours({s.first, fresh, released, fresh}, true);
    EXPECT_EQ(s.shape.contours(), (QList<mvContour>{s.first, s.second, fresh}));
    s.shape.removeContours({s.first, fresh});
    EXPECT_EQ(s.shape.contours(), QList<mvContour>{s.second});
    s.shape.removeBackContour();
    s.shape.removeBackContour();
    EXPECT_FALSE(s.shape.hasContours());
}

TEST_F(ShapeTest, ContainsContourObjectLooksThroughIncludesWithoutLooping)
{
    TwoSquares outer;
    TwoSquares inner;
    outer.shape.shapeData().includes().listImpl()->append(inner.shape);
    inner.shape.shapeData().includes().listImpl()->append(outer.shape);
    EXPECT_TRUE(outer.shape.containsContourObject(inner.second));
    EXPECT_FALSE(outer.shape.containsContourObject(square(0, 0, 1)));
    inner.shape.shapeData().includes().listImpl()->clear();
    outer.shape.shapeData().includes().listImpl()->clear();
}

TEST_F(ShapeTest, PictureQueriesLookThroughIncludes)
{
    QImage bitmap(2, 2, QImage::Format_ARGB32);
    bitmap.fill(Qt::black);
    const mvShape picture(bitmap);
    TwoSquares group;
    EXPECT_FALSE(group.shape.hasImage(false));
    group.shape.shapeData().includes().listImpl()->append(picture);
    EXPECT_TRUE(group.shape.hasImage(true));
    EXPECT_TRUE(picture.haveData());
    EXPECT_FALSE(picture.hasValidSvg());

    const mvShape svg(QByteArray("<svg xmlns='http://www.w3.org/2000/svg'><rect width='5' height='5'/></svg>"));
    EXPECT_TRUE(svg.hasImage(false));
    EXPECT_FALSE(svg.hasImage(true));
    EXPECT_TRUE(svg.hasValidSvg());
    EXPECT_TRUE(svg.isUniform());
    EXPECT_TRUE(svg.hasBody());
    EXPECT_FALSE(mvShape::createInstance().hasBody());
    EXPECT_FALSE(mvShape::createInstance().haveData());
    group.shape.shapeData().includes().listImpl()->clear();
}

} // namespace
