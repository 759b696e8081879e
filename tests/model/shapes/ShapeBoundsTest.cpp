#include "ShapeTestSupport.h"

#include "model/preferences/PreferenceValues.h"
#include "model/shapes/builders/GroupShapesBuilder.h"

namespace {

using shapetest::ShapeTest;
using shapetest::square;

ShapeDataImpl &dataOf(const mvShape &shape)
{
    return *shape.shapeData().shapeDataImpl();
}

mvShape contourShape(const QList<mvContour> &contours, const QTransform &matrix = QTransform())
{
    const mvShape shape = mvShape::createInstance();
    dataOf(shape).addContours(contours);
    shape.shapeImpl()->setMatrix(matrix);
    shape.shapeImpl()->pen = QPen(Qt::NoPen);
    return shape;
}

mvShape groupOf(const QList<mvShape> &members)
{
    const mvShape group = contourShape({});
    dataOf(group).setBuilder(mvGroupShapesBuilder());
    dataOf(group).includeList(members, 0);
    return group;
}

bool nearlyEqual(const QRectF &a, const QRectF &b)
{
    return (a.topLeft() - b.topLeft()).manhattanLength() < 1e-6 &&
           (a.bottomRight() - b.bottomRight()).manhattanLength() < 1e-6;
}

// Restores the preference whatever the test does.
struct MetricsToStroke {
    explicit MetricsToStroke(bool on) : previous(pref::metricsToStroke) { pref::metricsToStroke = on; }
    ~MetricsToStroke() { pref::metricsToStroke = previous; }
    bool previous;
};

TEST_F(ShapeTest, InkBoxStrokesAVisiblePenScaledByTheTransformation)
{
    const QTransform twice = QTransform::fromScale(2, 2);
    const MetricsToStroke metricsIgnorePen(true);
    const struct {
        const char *name;
        QPen pen;
        bool forMetrics;
        QRectF expected;
    } cases[] = {
        {"10-unit pen", QPen(Qt::black, 10), false, QRectF(-10, -10, 40, 40)},
        {"metrics leave the pen out", QPen(Qt::black, 10), true, QRectF(0, 0, 20, 20)},
        {"transparent pen", QPen(QColor(0, 0, 0, 0), 10), false, QRectF(0, 0, 20, 20)},
        {"zero width", QPen(Qt::black, 0), false, QRectF(0, 0, 20, 20)},
        {"no pen", QPen(Qt::NoPen), false, QRectF(0, 0, 20, 20)},
    };
    for (const auto &c : cases) {
        const mvShape shape = contourShape({square(0, 0, 10)});
        shape.shapeImpl()->pen = c.pen;
        const QRectF box = shape.shapeImpl()->inkBoxUnder(twice, c.forMetrics, false);
        EXPECT_TRUE(nearlyEqual(box, c.expected)) << c.name;
    }
}

TEST_F(ShapeTest, InkBoxIsCachedUnlessThePenIsStroked)
{
    for (const bool stroked : {false, true}) {
        const mvContour contour = square(0, 0, 10);
        const mvShape shape = contourShape({contour});
        shape.shapeImpl()->pen = stroked ? QPen(Qt::black, 2) : QPen(Qt::NoPen);
        ShapeImpl &impl = *shape.shapeImpl();
        const QRectF first = impl.inkBoxUnder(QTransform(), false, false);

        contour.at(2).setPosition(QPointF(30, 10), false);
        contour.contourImpl()->notifyChanged();
        dataOf(shape).invalidateGeometry();
        const QRectF again = impl.inkBoxUnder(QTransform(), false, false);
        EXPECT_EQ(again == first, !stroked) << stroked;
        const double right = impl.inkBoxUnder(QTransform::fromTranslate(1, 0), false, false).right();
        if (stroked)
            EXPECT_GT(right, 31);
        else
            EXPECT_EQ(right, 31);
    }
}

TEST_F(ShapeTest, InkBoxOfAPictureIsItsRectangleWhateverItIncludes)
{
    const mvShape picture(mvShapeData(new ShapeDataImpl(QImage(300, 200, QImage::Format_ARGB32))));
    dataOf(picture).includeWithCode(contourShape({square(-500, -500, 10)}), 0);
    EXPECT_EQ(picture.shapeImpl()->inkBoxUnder(QTransform(), false, false), QRectF(0, 0, 300, 200));
    EXPECT_EQ(dataOf(picture).ensureBoundingRect(), QRectF(0, 0, 300, 200));
}

TEST_F(ShapeTest, CompositeContentIsMeasuredByItsMembers)
{
    const mvShape a = contourShape({square(0, 0, 10)}, QTransform::fromTranslate(100, 0));
    const mvShape b = contourShape({square(0, 0, 20)});
    const mvShape group = groupOf({a, b});
    EXPECT_TRUE(dataOf(group).isCompositeContent());
    EXPECT_DOUBLE_EQ(dataOf(group).area(), 500);
    EXPECT_EQ(dataOf(group).ensureBoundingRect(), QRectF(0, 0, 110, 20));
    EXPECT_EQ(group.shapeImpl()->inkBoxUnder(QTransform::fromScale(2, 1), false, false), QRectF(0, 0, 220, 20));
}

TEST_F(ShapeTest, MeasuresEndOnDataThatIncludesItself)
{
    const mvShape a = contourShape({square(0, 0, 10)});
    const mvShape group = groupOf({a});
    // A member showing the group's own data, directly and through a second group.
    const mvShape self(group.shapeData());
    const mvShape outer = groupOf({contourShape({square(0, 0, 30)})});
    dataOf(outer).includeWithCode(group, 0);
    dataOf(group).includeWithCode(self, 0);
    dataOf(group).includeWithCode(mvShape(outer.shapeData()), 0);
    dataOf(group).includeWithCode(contourShape({square(50, 50, 10)}), 0);

    EXPECT_DOUBLE_EQ(dataOf(group).area(), 100 + 900 + 100);
    // Collecting stops at the first member that shows this very data.
    EXPECT_EQ(dataOf(group).ensureBoundingRect(), QRectF(0, 0, 10, 10));
    EXPECT_EQ(group.shapeImpl()->inkBoxUnder(QTransform(), false, false), QRectF(0, 0, 60, 60));
    QImage image(20, 20, QImage::Format_Mono);
    QRectF painted;
    EXPECT_TRUE(group.shapeImpl()->renderToImage(image, painted, false));

    dataOf(group).removeInclude(self);
    dataOf(outer).removeInclude(group);
}

TEST_F(ShapeTest, AreaCountsClosedContoursOnly)
{
    const mvContour open(QVector<QPointF>{{0, 0}, {10, 0}, {10, 10}}, NodeType::On, false);
    const struct {
        const char *name;
        QList<mvContour> contours;
        double area;
    } cases[] = {
        {"open only", {open}, 0},
        {"none", {}, 0},
        {"square and open", {square(0, 0, 10), open}, 100},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(contourShape(c.contours).shapeData().shapeDataImpl()->area(), c.area) << c.name;
}

TEST_F(ShapeTest, BoundingRectFollowsTheContourMatrices)
{
    const mvContour moved = square(0, 0, 10);
    moved.contourImpl()->transform = QTransform::fromTranslate(100, 0);
    const mvShape shape = contourShape({square(0, 0, 10), moved});
    ShapeDataImpl &data = dataOf(shape);
    data.updateBoundingRect();
    EXPECT_EQ(data.boundingRect, QRectF(0, 0, 110, 10));
}

TEST_F(ShapeTest, BoundingBoxWidensByThePen)
{
    const struct {
        const char *name;
        Qt::PenJoinStyle join;
        double margin;
    } cases[] = {{"miter, limit 2", Qt::MiterJoin, 20}, {"round", Qt::RoundJoin, 7.5}};
    for (const auto &c : cases) {
        const mvShape shape = contourShape({square(0, 0, 100)});
        QPen pen(Qt::black, 10);
        pen.setJoinStyle(c.join);
        pen.setMiterLimit(2);
        shape.shapeImpl()->pen = pen;
        EXPECT_EQ(shape.shapeImpl()->boundingBox(false), QRectF(0, 0, 100, 100).adjusted(-c.margin, -c.margin, c.margin, c.margin))
            << c.name;
        EXPECT_EQ(shape.shapeImpl()->boundingBox(true), QRectF(0, 0, 100, 100)) << c.name;
    }
}

} // namespace
