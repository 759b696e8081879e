#include "ShapeTestSupport.h"

#include "model/storage/XmlTextWriter.h"

#include "brelmark/xml/XmlTree.h"

namespace {

using shapetest::ShapeTest;

QString styleText(const ShapeImpl &shape)
{
    XmlTextWriter writer;
    XmlTextNode *element = writer.createElement(QStringLiteral("shape"));
    writer.appendRoot(element);
    shape.writeStyleXml(writer, *element);
    return writer.elementText(element, QString()).trimmed();
}

bm::XmlElement parsed(const QString &text)
{
    bm::XmlElement root;
    std::string error;
    EXPECT_TRUE(bm::readXmlTree(text.toStdString(), root, error)) << error;
    return root;
}

TEST_F(ShapeTest, NewShapeHasTheDefaultStyle)
{
    const mvShape shape = mvShape::createInstance();
    const ShapeImpl &impl = *shape.shapeImpl();
    EXPECT_EQ(impl.pen.style(), Qt::NoPen);
    EXPECT_EQ(impl.pen.joinStyle(), Qt::MiterJoin);
    EXPECT_EQ(impl.pen.capStyle(), Qt::FlatCap);
    EXPECT_EQ(impl.brush, QBrush(Qt::black, Qt::SolidPattern));
    EXPECT_EQ(impl.opacity, 1.0);
    EXPECT_EQ(impl.penIndex, -1);
    EXPECT_EQ(impl.brushIndex, -1);
    EXPECT_TRUE(impl.dataImpl->users.contains(shape.shapeImpl()));
    EXPECT_EQ(styleText(impl), QStringLiteral("<shape/>"));
}

TEST_F(ShapeTest, OpacityTextKeepsTwoDecimalsOrAWholeNumber)
{
    const std::pair<double, const char *> cases[] = {
        {0.5, "<shape opacity=\"0.50\"/>"}, {3.0, "<shape opacity=\"3\"/>"}, {1.0, "<shape/>"},
        {0.0, "<shape opacity=\"0\"/>"},    {0.004, "<shape opacity=\"0\"/>"}, {2.004, "<shape opacity=\"2\"/>"},
    };
    for (const auto &c : cases) {
        const mvShape shape = mvShape::createInstance();
        shape.shapeImpl()->opacity = c.first;
        EXPECT_EQ(styleText(*shape.shapeImpl()), QString::fromLatin1(c.second)) << c.first;
    }
}

TEST_F(ShapeTest, StyleReadsBackAsWritten)
{
    const mvShape source = mvShape::createInstance();
    ShapeImpl &impl = *source.shapeImpl();
    impl.opacity = 0.25;
    impl.pen = QPen(QColor(255, 0, 0, 0), 2.5, Qt::DashLine, Qt::RoundCap, Qt::BevelJoin);
    impl.brush.setColor(QColor(0, 0, 255, 128));
    impl.active = true;
    impl.setMatrix(QTransform::fromTranslate(5, -3));

    const mvShape copy = mvShape::createInstance();
    copy.shapeImpl()->readStyleXml(parsed(styleText(impl)));
    const ShapeImpl &read = *copy.shapeImpl();
    EXPECT_EQ(read.opacity, 0.25);
    EXPECT_EQ(read.pen, impl.pen);
    EXPECT_EQ(read.brush.color(), impl.brush.color());
    EXPECT_TRUE(read.active);
    EXPECT_EQ(read.matrix(), impl.matrix());
}

TEST_F(ShapeTest, MissingStyleAttributesReadAsDefaults)
{
    const mvShape shape = mvShape::createInstance();
    ShapeImpl &impl = *shape.shapeImpl();
    impl.opacity = 0.3;
    impl.active = true;
    impl.pen.setColor(Qt::red);
    impl.setMatrix(QTransform::fromScale(2, 2));
    impl.readStyleXml(parsed(QStringLiteral("<shape active=\"TRUE\" brush_color=\"nonsense\"/>")));
    EXPECT_EQ(impl.opacity, 1.0);
    EXPECT_FALSE(impl.active);
    EXPECT_EQ(impl.pen.color(), QColor(Qt::black));
    EXPECT_FALSE(impl.brush.color().isValid());
    EXPECT_TRUE(impl.matrix().isIdentity());
}

TEST_F(ShapeTest, AssignStyleTakesPlacementAndLocks)
{
    const mvShape source = mvShape::createInstance();
    ShapeImpl &from = *source.shapeImpl();
    from.pen = QPen(Qt::green, 3);
    from.opacity = 0.5;
    from.excluded = true;
    from.nonSpacing = true;
    from.selected = true;
    from.penIndex = 4;
    from.setMatrix(QTransform::fromTranslate(1, 2));
    from.dataImpl->dataLocked = true;
    source.shapeImpl()->setName(QStringLiteral("leaf"));

    mvShape target = mvShape::createInstance();
    target.assignStyle(source);
    const ShapeImpl &to = *target.shapeImpl();
    EXPECT_EQ(to.pen, from.pen);
    EXPECT_EQ(to.opacity, 0.5);
    EXPECT_EQ(to.matrix(), from.matrix());
    EXPECT_NE(to.transformObject, from.transformObject);
    EXPECT_EQ(target.name(), QStringLiteral("leaf"));
    EXPECT_TRUE(to.excluded);
    EXPECT_TRUE(to.nonSpacing);
    EXPECT_TRUE(to.contentLocked);
    EXPECT_FALSE(to.selected);
    EXPECT_EQ(to.penIndex, -1);
    EXPECT_NE(to.shapeData, source.shapeData());
}

} // namespace
