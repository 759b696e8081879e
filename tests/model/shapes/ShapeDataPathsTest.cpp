#include "ShapeTestSupport.h"

#include "model/geometry/CoordinateRounding.h"

#include <algorithm>

namespace {

using shapetest::ShapeTest;
using shapetest::square;

mvContour polygon(QVector<QPointF> points, bool reversed = false)
{
    if (reversed)
        std::reverse(points.begin(), points.end());
    const CoordinateRoundingGuard exact(false);
    return mvContour(points, NodeType::On, true);
}

// A counter-clockwise square of side 100 whose bottom edge overshoots the corner at
// (100, 0) and comes back along a short diagonal: a right-turning loop at that corner.
mvContour squareWithCornerLoop(bool reversed = false)
{
    return polygon({{0, 0}, {110, 0}, {100, -10}, {100, 100}, {0, 100}}, reversed);
}

QVector<QPointF> positions(const mvContour &contour)
{
    QVector<QPointF> out;
    for (const mvNode &node : contour.nodes())
        out.append(node.position());
    return out;
}

bool nearlyEqual(const QRectF &a, const QRectF &b)
{
    const QPointF corners[] = {a.topLeft() - b.topLeft(), a.bottomRight() - b.bottomRight()};
    return corners[0].manhattanLength() < 1e-9 && corners[1].manhattanLength() < 1e-9;
}

struct Data {
    mvShapeData handle;
    ShapeDataImpl &impl = *handle.shapeDataImpl();

    explicit Data(const QList<mvContour> &contours) { handle.addContours(contours); }
};

TEST_F(ShapeTest, OpenContoursGoToTheOpenPathOnly)
{
    const mvContour open(QVector<QPointF>{{0, 0}, {10, 0}, {10, 10}}, NodeType::On, false);
    Data data({open});
    data.impl.ensurePaths();
    EXPECT_TRUE(data.impl.pathsValid);
    EXPECT_TRUE(data.impl.closedPath.isEmpty());
    EXPECT_EQ(data.impl.closedPath.fillRule(), Qt::OddEvenFill);
    EXPECT_EQ(data.impl.openedPath.boundingRect(), QRectF(0, 0, 10, 10));
}

TEST_F(ShapeTest, CornerLoopsAreLeftOutOfTheFillUnlessSwitchedOff)
{
    for (const bool useVisible : {true, false}) {
        Data data({squareWithCornerLoop(), square(200, 0, 10)});
        data.impl.useVisibleSegments = useVisible;
        data.impl.ensurePaths();
        EXPECT_EQ(data.impl.closedPath.fillRule(), Qt::WindingFill);
        const QRectF expected = useVisible ? QRectF(0, 0, 210, 100) : QRectF(0, -10, 210, 110);
        EXPECT_TRUE(nearlyEqual(data.impl.closedPath.boundingRect(), expected)) << useVisible;
        EXPECT_EQ(data.impl.openedPath.isEmpty(), true);
    }
}

TEST_F(ShapeTest, VisibleSegmentMapHoldsTheLoopsInsideTheFill)
{
    Data data({squareWithCornerLoop(), square(200, 0, 10)});
    data.impl.buildVisibleSegmentMap();
    ASSERT_TRUE(data.impl.visibleSegmentsValid);
    ASSERT_EQ(data.impl.visibleSegmentMap.entries().size(), 1);
    const QVector<VisibleSegment> *records = data.impl.visibleSegmentMap.find(data.handle.contours().first().contourImpl());
    ASSERT_NE(records, nullptr);
    ASSERT_EQ(records->size(), 1);
    const VisibleSegment &loop = records->first();
    EXPECT_EQ(loop.cornerPoint, QPointF(100, 0));
    EXPECT_NEAR(loop.startParam, 100.0 / 110, 1e-9);
    EXPECT_NEAR(loop.endParam, 2 + 10.0 / 110, 1e-9);
    EXPECT_FALSE(loop.turnsLeft);
    EXPECT_FALSE(loop.hidden);

    // A square turning the other way over the loop cancels its winding: the loop is drawn.
    Data cancelled({squareWithCornerLoop(), square(95, -15, 20)});
    cancelled.impl.buildVisibleSegmentMap();
    EXPECT_TRUE(cancelled.impl.visibleSegmentMap.isEmpty());
}

TEST_F(ShapeTest, EveryCacheEmptiesWithTheGeometry)
{
    Data data({squareWithCornerLoop()});
    data.impl.ensurePaths();
    data.impl.curveSegments();
    ASSERT_FALSE(data.impl.visibleSegmentMap.isEmpty());
    data.impl.invalidateGeometry();
    EXPECT_FALSE(data.impl.pathsValid);
    EXPECT_FALSE(data.impl.visibleSegmentsValid);
    EXPECT_TRUE(data.impl.visibleSegmentMap.isEmpty());
    EXPECT_TRUE(data.impl.segments.isEmpty());
    EXPECT_TRUE(data.impl.closedPath.isEmpty());
}

TEST_F(ShapeTest, VisibleContourCutsTheLoopsTheModeAsksFor)
{
    // The reversed loop turns left; beside a larger counter-clockwise square the data's
    // orientation is positive, so that loop is hidden.
    const mvContour reversed = squareWithCornerLoop(true);
    Data data({reversed, square(300, 0, 200)});
    QList<mvContour> visible;
    data.impl.visibleContours(visible, 0);
    ASSERT_EQ(visible.size(), 2);
    EXPECT_EQ(visible.first(), reversed);

    const QVector<QPointF> cut{{100, 0}, {0, 0}, {0, 100}, {100, 100}};
    for (const int mode : {2, 3}) {
        const mvContour contour = data.impl.visibleContour(reversed, mode);
        EXPECT_NE(contour, reversed) << mode;
        EXPECT_TRUE(contour.closed()) << mode;
        EXPECT_EQ(positions(contour), cut) << mode;
    }

    Data plain({squareWithCornerLoop()});
    plain.impl.buildVisibleSegmentMap();
    const mvContour contour = plain.impl.visibleContour(plain.handle.contours().first(), 0);
    EXPECT_EQ(positions(contour), (QVector<QPointF>{{100, 0}, {100, 100}, {0, 100}, {0, 0}}));
    // Whole nodes are copies of the originals, not the originals.
    EXPECT_NE(contour.at(1), plain.handle.contours().first().at(3));
}

TEST_F(ShapeTest, VisibleSegmentsAtAnswersStrictlyInsideCornerTriangles)
{
    Data data({squareWithCornerLoop()});
    QVector<VisibleSegment> records;
    EXPECT_TRUE(data.impl.visibleSegments(records));
    EXPECT_EQ(records.size(), 1);
    const struct {
        QPointF point;
        bool inside;
    } cases[] = {
        {{103, -3}, true}, {{105, 0}, false}, {{100, -5}, false}, {{50, 50}, false}, {{109, -9}, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(data.impl.visibleSegmentsAt(c.point), c.inside) << c.point.x() << "," << c.point.y();

    Data empty({});
    EXPECT_FALSE(empty.impl.visibleSegments(records));
    EXPECT_FALSE(empty.impl.visibleSegmentsAt(QPointF(103, -3)));
}

TEST_F(ShapeTest, LoopDetectionNeedsAClosedContourOfFourSegments)
{
    const struct {
        const char *name;
        mvContour contour;
        bool found;
    } cases[] = {
        {"loop", squareWithCornerLoop(), true},
        {"open", mvContour(QVector<QPointF>{{0, 0}, {110, 0}, {100, -10}, {100, 100}, {0, 100}}, NodeType::On, false),
         false},
        {"three segments", polygon({{0, 0}, {10, 0}, {0, 10}}), false},
        {"no crossing", square(0, 0, 10), false},
    };
    for (const auto &c : cases) {
        QVector<VisibleSegment> records;
        EXPECT_EQ(findLoops(c.contour, records, true), c.found) << c.name;
        EXPECT_EQ(records.isEmpty(), !c.found) << c.name;
    }
}

TEST_F(ShapeTest, VisibleSegmentRecordTurnsAndDegenerates)
{
    // Corner (0, 0) on the first segment, A at its end, B at the start of the third.
    const struct {
        const char *name;
        mvContour contour;
        double start, end;
        bool degenerate, turnsLeft;
        QPointF corner;
    } cases[] = {
        {"turn -1", polygon({{-1, 0}, {1, 0}, {1, 1}, {-1, 1}}), 0.5, 2.5, false, true, {0, 0}},
        {"turn +1", polygon({{-1, 0}, {1, 0}, {1, -1}, {-1, -1}}), 0.5, 2.5, false, false, {0, 0}},
        {"turn below 1", polygon({{-0.5, 0}, {0.5, 0}, {0.5, 0.5}, {-0.5, 0.5}}), 0.5, 2.5, true, false, {0, 0}},
        {"past the segments", square(0, 0, 10), 0.5, 4.0, true, false, {0, 0}},
        {"no segments", mvContour::create(), 0, 0, true, false, {0, 0}},
    };
    for (const auto &c : cases) {
        const VisibleSegment record(c.contour, c.start, c.end);
        EXPECT_EQ(record.degenerate, c.degenerate) << c.name;
        EXPECT_EQ(record.turnsLeft, c.turnsLeft) << c.name;
        EXPECT_FALSE(record.hidden) << c.name;
        EXPECT_EQ(record.cornerPoint, c.corner) << c.name;
        EXPECT_EQ(record.contour, c.contour.contourImpl()) << c.name;
    }
    const VisibleSegment outOfRange(square(0, 0, 10), 0.5, 4.0);
    EXPECT_TRUE(outOfRange.firstPiece.empty());
    EXPECT_TRUE(outOfRange.secondPiece.empty());
}

TEST_F(ShapeTest, CurveSegmentsFollowTheNodeRules)
{
    const int on = NodeType::On, off = NodeType::Off, curve = NodeType::Curve;
    const auto contour = [](const QVector<std::pair<QPointF, int>> &nodes, bool closed) {
        mvNodeList list;
        for (const auto &node : nodes)
            list.append(mvNode(node.first, node.second));
        return mvContour(list, closed);
    };
    const struct {
        const char *name;
        mvContour contour;
        QVector<int> pointCounts;
    } cases[] = {
        {"closed square", square(0, 0, 10), {2, 2, 2, 2}},
        {"implied on-curve point", contour({{{0, 0}, on}, {{5, 5}, off}, {{10, 5}, off}, {{15, 0}, on}}, false), {3, 3}},
        {"open starting off-curve", contour({{{5, 5}, off}, {{10, 0}, on}, {{20, 0}, on}}, false), {}},
        {"closed starting off-curve", contour({{{5, 5}, off}, {{10, 0}, on}, {{0, 0}, on}}, true), {3, 2}},
        {"three cubic handles", contour({{{0, 0}, on}, {{0, 5}, curve}, {{5, 5}, curve}, {{5, 6}, curve}, {{9, 0}, on}},
                                        false),
         {}},
    };
    for (const auto &c : cases) {
        Data data({square(100, 100, 5), c.contour});
        const QVector<CurveEx> &segments = data.impl.curveSegments();
        QVector<int> counts;
        for (const CurveEx &segment : segments) {
            if (segment.contourIx != 1)
                continue;
            EXPECT_EQ(segment.paramT, counts.size()) << c.name;
            EXPECT_FALSE(segment.brect.isNull()) << c.name;
            counts.append(segment.countPoints);
        }
        EXPECT_EQ(counts, c.pointCounts) << c.name;
        EXPECT_EQ(segments.first().contourIx, 0) << c.name;
    }
}

} // namespace
