#include "ShapeFormTestSupport.h"

#include "model/shapes/ShapeFuzzyCompare.h"

namespace {

using shapeform_test::ShapeFormTest;
using shapeform_test::standIn;

class ShapeCompare : public ShapeFormTest {
protected:
    static mvShapeData squareData()
    {
        mvShapeData data;
        data.addContour(shapetest::square(0, 0, 10));
        return data;
    }

    // Data whose builder binds it, with a guide and one included shape.
    static mvShapeData builtData()
    {
        mvShapeData data = squareData();
        ShapeDataImpl &impl = *data.shapeDataImpl();
        impl.includeWithCode(mvShape::createInstance(), 0);
        impl.setBuilder(mvGroupShapesBuilder());
        impl.addGuideline(mvGuideLine::createInstance());
        return data;
    }
};

TEST(ShapeFuzzyEqual, IsRelativeOnly)
{
    struct Case {
        double a;
        double b;
        bool equal;
    };
    const Case cases[] = {
        {1, 1 + 1e-13, true}, {1, 1 + 1e-11, false}, {0, 0, true},
        {0, 1e-20, false},    {-5, -5, true},        {1e300, 1e300 * (1 + 1e-14), true},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(fuzzyEqual(c.a, c.b), c.equal) << c.a << " " << c.b;
        EXPECT_EQ(fuzzyEqual(c.b, c.a), c.equal) << c.b << " " << c.a;
    }
    EXPECT_TRUE(fuzzyEqualTransforms(QTransform(1, 0, 0, 1, 5, 6), QTransform(1, 0, 0, 1, 5, 6 + 1e-13)));
    EXPECT_FALSE(fuzzyEqualTransforms(QTransform(1, 0, 0, 1, 5, 6), QTransform(1, 1e-30, 0, 1, 5, 6)));
}

TEST_F(ShapeCompare, ShapesCompareDataMatrixAndExactOpacity)
{
    const mvShapeData data = squareData();
    mvShape first(data);
    mvShape second(data);
    EXPECT_TRUE(first.impl()->isEqual(second));
    second.shapeImpl()->opacity = 0.999999;
    EXPECT_FALSE(first.impl()->isEqual(second));
    second.shapeImpl()->opacity = 1.0;
    second.shapeImpl()->setMatrix(QTransform::fromTranslate(1, 0));
    EXPECT_FALSE(first.impl()->isEqual(second));

    const mvShape twin(squareData());
    EXPECT_TRUE(first.impl()->isEqual(twin));
    EXPECT_FALSE(first.impl()->isEqual(data));
    EXPECT_FALSE(first.impl()->isEqual(mvObject()));
}

TEST_F(ShapeCompare, DataCompareByKind)
{
    const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\"/>";
    QImage picture(2, 2, QImage::Format_ARGB32);
    picture.fill(Qt::green);
    mvShapeData withSvg(new ShapeDataImpl(svg));
    withSvg.shapeDataImpl()->image = picture;
    const mvShapeData rasterOnly(new ShapeDataImpl(picture));
    // SVG bytes decide when this side has them; otherwise only the pixels do.
    EXPECT_FALSE(withSvg.shapeDataImpl()->isEqual(rasterOnly));
    EXPECT_TRUE(rasterOnly.shapeDataImpl()->isEqual(withSvg));

    const mvShapeData grouped = builtData();
    mvShapeData plain = squareData();
    plain.shapeDataImpl()->includeWithCode(mvShape::createInstance(), 0);
    EXPECT_FALSE(plain.shapeDataImpl()->isEqual(grouped));
    EXPECT_FALSE(grouped.shapeDataImpl()->isEqual(plain));
    EXPECT_TRUE(grouped.shapeDataImpl()->isEqual(builtData()));
    EXPECT_FALSE(squareData().shapeDataImpl()->isEqual(rasterOnly));
}

TEST_F(ShapeCompare, ListsCompareMemberByMember)
{
    mvShapeList left;
    mvShapeList right;
    EXPECT_TRUE(left.impl()->isEqual(right));
    left.listImpl()->append(mvShape(squareData()));
    EXPECT_FALSE(left.impl()->isEqual(right));
    right.listImpl()->append(mvShape(squareData()));
    EXPECT_TRUE(left.impl()->isEqual(right));
    right.listImpl()->shapes.first().shapeImpl()->opacity = 0.5;
    EXPECT_FALSE(left.impl()->isEqual(right));
}

TEST_F(ShapeCompare, NamesFindGuidesBeforePins)
{
    mvShapeData data;
    ShapeDataImpl &impl = *data.shapeDataImpl();
    mvGuideLine guide = mvGuideLine::createInstance();
    guide.setName(QStringLiteral("top"));
    mvPinPoint pin(QPointF(), FreePosition);
    pin.setName(QStringLiteral("top"));
    mvPinPoint other(QPointF(), FreePosition);
    other.setName(QStringLiteral("base"));
    impl.addPinPoint(pin);
    impl.addPinPoint(other);
    impl.addGuideline(guide);
    mvObject found;
    EXPECT_TRUE(impl.getAttribute(QStringLiteral("top"), found));
    EXPECT_EQ(found, guide);
    EXPECT_TRUE(impl.getAttribute(QStringLiteral("base"), found));
    EXPECT_EQ(found, other);
    EXPECT_FALSE(impl.getAttribute(QStringLiteral("none"), found));
}

TEST_F(ShapeCompare, DeletingAShapeOfSharedData)
{
    mvShapeData data = builtData();
    ShapeDataImpl *impl = data.shapeDataImpl();
    const mvShape member = impl->includes.shapes().first();
    mvShape first(data);
    mvShape second(data);
    ASSERT_EQ(member.shapeImpl()->owner, impl);

    first.reset();
    EXPECT_EQ(data.referenceCount(), 1);
    EXPECT_EQ(impl->guidelines.size(), 1);
    EXPECT_TRUE(impl->builder.isValid());
    EXPECT_EQ(member.shapeImpl()->owner, nullptr);

    second.reset();
    EXPECT_EQ(data.referenceCount(), 0);
    EXPECT_TRUE(impl->guidelines.isEmpty());
    EXPECT_TRUE(impl->builder.isNull());
}

} // namespace
