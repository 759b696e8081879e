#include "ContourTestSupport.h"

#include <cmath>

namespace {

class ContourGeometry : public contourtest::ContourTest {};

mvContour contourOf(const std::vector<std::pair<QPointF, int>> &nodes, bool closed)
{
    mvNodeList list;
    for (const auto &node : nodes)
        list.append(mvNode(node.first, node.second));
    return mvContour(list, closed);
}

// The shoelace area of the outline sampled finely: an independent estimate.
double sampledArea(const mvContour &contour)
{
    QVector<QPointF> points;
    for (const CurveEx &segment : contour.segments())
        for (int k = 0; k < 2000; ++k)
            points.append(segment.pointAt(k / 2000.0));
    double sum = 0;
    for (int i = 0; i < points.size(); ++i) {
        const QPointF &a = points.at(i), &b = points.at((i + 1) % points.size());
        sum += a.x() * b.y() - b.x() * a.y();
    }
    return sum / 2;
}

TEST_F(ContourGeometry, AreaIsSignedAndExactForCurves)
{
    const int on = NodeType::On, off = NodeType::Off, curve = NodeType::Curve;
    const mvContour cubicArch = contourOf({{{0, 0}, on}, {{0, 3}, curve}, {{3, 3}, curve}, {{3, 0}, on}}, true);
    const struct {
        const char *name;
        mvContour contour;
        double expected;
    } cases[] = {
        {"square counter-clockwise", mvContour(QRectF(0, 0, 10, 10)), 100},
        {"square clockwise", contourOf({{{0, 0}, on}, {{0, 10}, on}, {{10, 10}, on}, {{10, 0}, on}}, true), -100},
        {"parabolic arch", contourOf({{{0, 0}, on}, {{1, 2}, off}, {{2, 0}, on}}, true), -4.0 / 3},
        {"cubic arch", cubicArch, sampledArea(cubicArch)},
        {"open", contourOf({{{0, 0}, on}, {{10, 0}, on}, {{10, 10}, on}}, false), 0},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(c.contour.cachedArea(), c.expected, 1e-5 * std::max(1.0, std::fabs(c.expected))) << c.name;
}

TEST_F(ContourGeometry, CachesFollowNodeChanges)
{
    const mvContour contour(QRectF(0, 0, 10, 10));
    EXPECT_DOUBLE_EQ(contour.cachedArea(), 100);
    EXPECT_EQ(contour.path().boundingRect(), QRectF(0, 0, 10, 10));
    EXPECT_EQ(contour.boundingBox(), QRectF(0, 0, 10, 10));

    contour.at(2).setPosition(QPointF(20, 10), false);
    contour.contourImpl()->notifyChanged();
    EXPECT_DOUBLE_EQ(contour.cachedArea(), 150);
    EXPECT_EQ(contour.path().boundingRect(), QRectF(0, 0, 20, 10));
    EXPECT_EQ(contour.boundingBox(), QRectF(0, 0, 20, 10));
    EXPECT_EQ(contour.segments().at(1).p1(), QPointF(20, 10));
}

TEST_F(ContourGeometry, BoxesReachCurveExtremesAndFollowTheMatrix)
{
    const int on = NodeType::On, curve = NodeType::Curve;
    const mvContour arch = contourOf({{{0, 0}, on}, {{0, 10}, curve}, {{10, 10}, curve}, {{10, 0}, on}}, true);
    EXPECT_EQ(arch.boundingBox(), QRectF(0, 0, 10, 7.5));

    arch.contourImpl()->transform = QTransform::fromTranslate(100, 0);
    EXPECT_EQ(arch.boundingBox(), QRectF(0, 0, 10, 7.5));
    EXPECT_EQ(arch.inkBox(QTransform::fromScale(2, 2)), QRectF(200, 0, 20, 15));
}

TEST_F(ContourGeometry, StretchesRunForwardAndWrapAround)
{
    const mvContour square(QRectF(0, 0, 10, 10)); // corners (0,0) (10,0) (10,10) (0,10)
    const struct {
        double from, to;
        QVector<QPointF> ends; // start of the first piece, then the end of every piece
    } cases[] = {
        {0.5, 2.5, {{5, 0}, {10, 0}, {10, 10}, {5, 10}}},
        {3.5, 0.5, {{0, 5}, {0, 0}, {5, 0}}},
        {4.5, 1.0, {{5, 0}, {10, 0}}},
        {1.0, 1.0, {}},
    };
    for (const auto &c : cases) {
        QVector<CurveEx> pieces;
        square.appendStretch(c.from, c.to, pieces);
        QVector<QPointF> ends;
        if (!pieces.isEmpty())
            ends.append(pieces.first().p0());
        for (const CurveEx &piece : pieces)
            ends.append(piece.p1());
        EXPECT_EQ(ends, c.ends) << c.from << " to " << c.to;
    }
}

} // namespace
