#include "ShapeTestSupport.h"

#include "model/guides/PinPoint.h"
#include "model/shapes/ContourOrientation.h"

#include <functional>

namespace {

using shapetest::ShapeTest;
using shapetest::square;

// A square with its nodes in the other order: negative area, where square() is positive.
mvContour reversedSquare(double x, double y, double side)
{
    mvContour contour = square(x, y, side);
    contour_orientation::reverse(contour);
    return contour;
}

struct OrderCase {
    const char *name;
    std::function<bool(mvShapeData &, const mvContour &)> move;
    int moved;
    bool expected;
    QList<int> order;
};

TEST_F(ShapeTest, ContourOrderOperationsMoveOneContourAndNotifyOnce)
{
    using Data = mvShapeData;
    const std::vector<OrderCase> cases{
        {"to back", [](Data &d, const mvContour &c) { return d.contourToBack(c); }, 2, true, {2, 0, 1}},
        {"to back of first", [](Data &d, const mvContour &c) { return d.contourToBack(c); }, 0, false, {0, 1, 2}},
        {"to front", [](Data &d, const mvContour &c) { return d.contourToFront(c); }, 0, true, {1, 2, 0}},
        {"to front of last", [](Data &d, const mvContour &c) { return d.contourToFront(c); }, 2, false, {0, 1, 2}},
        {"forward", [](Data &d, const mvContour &c) { return d.contourForward(c); }, 0, true, {1, 0, 2}},
        {"forward of last", [](Data &d, const mvContour &c) { return d.contourForward(c); }, 2, false, {0, 1, 2}},
        {"backward", [](Data &d, const mvContour &c) { return d.contourBackward(c); }, 2, true, {0, 2, 1}},
        {"backward of first", [](Data &d, const mvContour &c) { return d.contourBackward(c); }, 0, false, {0, 1, 2}},
        {"absent", [](Data &d, const mvContour &) { return d.contourForward(square(0, 0, 1)); }, 0, false, {0, 1, 2}},
    };
    for (const OrderCase &c : cases) {
        mvShapeData data;
        const QList<mvContour> contours{square(0, 0, 1), square(5, 0, 1), square(10, 0, 1)};
        data.addContours(contours);
        mvChangesController::instance()->flushChanges();
        data.shapeDataImpl()->segments.append(CurveEx());
        EXPECT_EQ(c.move(data, contours.at(c.moved)), c.expected) << c.name;
        QList<int> order;
        for (const mvContour &contour : data.contours())
            order.append(contours.indexOf(contour));
        EXPECT_EQ(order, c.order) << c.name;
        EXPECT_EQ(data.isChanged(), c.expected) << c.name;
        EXPECT_EQ(data.shapeDataImpl()->segments.isEmpty(), c.expected) << c.name;
        mvChangesController::instance()->flushChanges();
    }
}

TEST_F(ShapeTest, BackAndFrontContourTests)
{
    mvShapeData data;
    const mvContour stray = square(0, 0, 1);
    EXPECT_TRUE(data.isFrontContour(stray));
    EXPECT_FALSE(data.isBackContour(stray));
    const mvContour a = square(0, 0, 1);
    const mvContour b = square(5, 0, 1);
    data.addContours({a, b});
    EXPECT_TRUE(data.isBackContour(a));
    EXPECT_FALSE(data.isBackContour(b));
    EXPECT_TRUE(data.isFrontContour(b));
    EXPECT_FALSE(data.isFrontContour(a));
    EXPECT_FALSE(data.isFrontContour(stray));
}

bool positive(const mvContour &contour)
{
    return contour.cachedArea() > 0;
}

TEST_F(ShapeTest, FixContourDirectionsAlternatesWithNesting)
{
    struct Case {
        const char *name;
        bool outerPositive, counterPositive, islandPositive;
        bool wanted;
        bool reversed;
    };
    const Case cases[]{
        {"counter wrong", true, true, false, true, true},
        {"all right", true, false, true, true, false},
        {"all wrong", false, true, false, true, true},
        {"negative wanted", false, true, false, false, false},
        {"island wrong", true, false, false, true, true},
    };
    for (const Case &c : cases) {
        mvShapeData data;
        const mvContour outer = c.outerPositive ? square(0, 0, 100) : reversedSquare(0, 0, 100);
        const mvContour counter = c.counterPositive ? square(20, 20, 50) : reversedSquare(20, 20, 50);
        const mvContour island = c.islandPositive ? square(30, 30, 10) : reversedSquare(30, 30, 10);
        data.addContours({counter, outer, island});
        mvChangesController::instance()->flushChanges();
        EXPECT_EQ(data.fixContourDirections(c.wanted), c.reversed) << c.name;
        EXPECT_EQ(positive(outer), c.wanted) << c.name;
        EXPECT_EQ(positive(counter), !c.wanted) << c.name;
        EXPECT_EQ(positive(island), c.wanted) << c.name;
        EXPECT_EQ(data.isChanged(), c.reversed) << c.name;
        mvChangesController::instance()->flushChanges();
    }
}

TEST_F(ShapeTest, FixContourDirectionsLeavesOpenContoursAndKeepsTheFirstNode)
{
    mvShapeData data;
    const mvContour closed = reversedSquare(0, 0, 10);
    const QPointF start = closed.pointf(0);
    data.addContour(closed);
    EXPECT_TRUE(data.fixContourDirections(true));
    EXPECT_TRUE(positive(closed));
    EXPECT_EQ(closed.pointf(0), start);
    EXPECT_FALSE(data.fixContourDirections(true));

    mvShapeData open;
    const mvContour line(QLineF(0, 0, 10, 10));
    open.addContours({line, reversedSquare(20, 0, 5)});
    EXPECT_TRUE(open.fixContourDirections(true));
    EXPECT_EQ(line.pointf(0), QPointF(0, 0));
}

TEST_F(ShapeTest, PictureNoteAndLockAccessors)
{
    mvShapeData data;
    data.addContour(square(0, 0, 10));
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    data.setImage(picture);
    picture.fill(Qt::blue);
    EXPECT_EQ(data.shapeType(), ShapeImage);
    EXPECT_EQ(data.image().pixelColor(0, 0), QColor(Qt::red));

    mvChangesController::instance()->flushChanges();
    data.setNote(QString());
    data.setDataLocked(false);
    EXPECT_FALSE(data.isChanged());
    EXPECT_FALSE(data.hasNote());
    data.setNote(QStringLiteral("see the sketch"));
    EXPECT_TRUE(data.hasNote());
    EXPECT_TRUE(data.isChanged());

    const mvShapeData none{mvNull()};
    EXPECT_TRUE(none.image().isNull());
    EXPECT_FALSE(none.hasNote());
    EXPECT_EQ(none.imagePtr(), nullptr);
    EXPECT_TRUE(none.usingShapes().isEmpty());
}

TEST_F(ShapeTest, UsingShapesListsTheUsersSet)
{
    mvShapeData data;
    mvShape first(data);
    mvShape second(data);
    const QList<mvShape> users = data.usingShapes();
    EXPECT_EQ(QSet<mvShape>(users.begin(), users.end()), (QSet<mvShape>{first, second}));
    second.setShapeData(mvShapeData());
    EXPECT_EQ(data.usingShapes(), QList<mvShape>{first});
}

TEST_F(ShapeTest, TypedHandlesOfOtherObjectsAreNull)
{
    const mvShape shape = mvShape::createInstance();
    const mvObject contour = square(0, 0, 1);
    EXPECT_TRUE(mvShapeData(mvObject(shape)).isNull());
    EXPECT_TRUE(mvShape(mvObject(shape.shapeData())).isNull());
    EXPECT_TRUE(mvShape(contour).isNull());
    EXPECT_EQ(mvShapeData(mvObject(shape.shapeData())), shape.shapeData());
    EXPECT_FALSE(mvShapeData::isShapeData(mvNull()));
    EXPECT_FALSE(mvShape::isShape(mvNull()));
}

TEST_F(ShapeTest, PinIndexAndRemovalOfPins)
{
    mvShapeData data;
    mvPinPoint top(QPointF(0, 10), 0);
    top.setName(QStringLiteral("top"));
    mvPinPoint again(QPointF(0, 20), 0);
    again.setName(QStringLiteral("top"));
    data.addPinPoint(top);
    data.addPinPoint(again);
    EXPECT_EQ(data.pinIndex(QStringLiteral("top")), 0);
    EXPECT_EQ(data.pinIndex(again.name()), 1);
    EXPECT_EQ(data.pinIndex(QStringLiteral("bottom")), -1);

    mvChangesController::instance()->flushChanges();
    data.removePinPoint(mvPinPoint(QPointF(), 0));
    EXPECT_FALSE(data.isChanged());
    data.removePinPoint(top);
    EXPECT_TRUE(data.isChanged());
    EXPECT_EQ(data.pinPoints(), QList<mvPinPoint>{again});
    EXPECT_TRUE(top.ownerObject().isNull());
    EXPECT_FALSE(data.impl()->refersTo(top.impl()));
    EXPECT_EQ(data.pinIndex(QStringLiteral("top")), -1);
}

TEST_F(ShapeTest, SortContourListOrdersAnyListByArea)
{
    const mvContour small = square(0, 0, 2);
    const mvContour large = square(0, 0, 20);
    const mvContour middle = square(0, 0, 10);
    mvShapeData owner;
    owner.addContour(middle);
    QList<mvContour> list{small, large, middle};
    mvShapeData::sortContourList(list, true);
    EXPECT_EQ(list, (QList<mvContour>{large, middle, small}));
    mvShapeData::sortContourList(list, false);
    EXPECT_EQ(list, (QList<mvContour>{small, middle, large}));
    EXPECT_EQ(middle.contourImpl()->ownerDataImpl(), owner.impl());
    EXPECT_EQ(small.contourImpl()->ownerDataImpl(), nullptr);
}

} // namespace
