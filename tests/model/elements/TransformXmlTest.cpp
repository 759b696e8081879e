#include "model/elements/TransformXml.h"
#include "model/storage/XmlTextWriter.h"

#include "brelmark/xml/XmlTree.h"

#include <gtest/gtest.h>

#include <random>

namespace {

struct WrittenTransform {
    QString attributes; // as written on the element
    QTransform readBack;
};

WrittenTransform writeAndRead(const QTransform &transform)
{
    XmlTextWriter writer;
    XmlTextNode *element = writer.createElement(QStringLiteral("shape"));
    writer.appendRoot(element);
    writeTransformXml(*element, writer, transform);
    bm::XmlElement root;
    std::string error;
    EXPECT_TRUE(bm::readXmlTree(writer.documentText().toStdString(), root, error)) << error;
    WrittenTransform result{element->attributeText, QTransform(5, 5, 5, 5, 5, 5)};
    readTransformXml(result.readBack, &root);
    return result;
}

} // namespace

TEST(TransformXml, WritesOnlyTermsThatDifferFromTheIdentity)
{
    const struct {
        QTransform transform;
        const char *attributes;
    } cases[] = {
        {QTransform(), ""},
        {QTransform::fromTranslate(10, 20), R"( xOffset="10" yOffset="20")"},
        {QTransform(0.333, 0, 0, 2.5, 0, -0.005), R"( xScale="0.333" yScale="2.5" yOffset="-0.005")"},
        {QTransform(1, 0.1, 0.2, 1, 0, 0), R"( xyScale="0.1" yxScale="0.2")"},
        {QTransform(1, 0, 0.001, 0, 1, 0, 0, 0, 2),
         R"( xProjection="0.001" projectionScale="2")"},
    };
    for (const auto &c : cases) {
        const WrittenTransform written = writeAndRead(c.transform);
        EXPECT_EQ(written.attributes.toStdString(), c.attributes);
        EXPECT_EQ(written.readBack, c.transform) << c.attributes;
    }
}

TEST(TransformXml, RoundTripsEveryDoubleExactly)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> term(-2000, 2000);
    for (int i = 0; i < 200; ++i) {
        const QTransform transform(term(random) / 1000, term(random) / 1e6, term(random) / 3e7,
                                   term(random) / 7, term(random), term(random) * 1e-9,
                                   term(random) * 1e9, 1.0 / (i + 3), 1 + term(random) / 1e15);
        const QTransform back = writeAndRead(transform).readBack;
        ASSERT_EQ(back.m11(), transform.m11());
        ASSERT_EQ(back.m12(), transform.m12());
        ASSERT_EQ(back.m13(), transform.m13());
        ASSERT_EQ(back.m21(), transform.m21());
        ASSERT_EQ(back.m22(), transform.m22());
        ASSERT_EQ(back.m23(), transform.m23());
        ASSERT_EQ(back.dx(), transform.dx());
        ASSERT_EQ(back.dy(), transform.dy());
        ASSERT_EQ(back.m33(), transform.m33());
    }
    EXPECT_EQ(writeAndRead(QTransform::fromTranslate(1e-20, 0)).attributes.toStdString(),
              R"( xOffset="0.00000000000000000001")"); // never an exponent
}

TEST(TransformXml, ReadsMissingAndBadTerms)
{
    QTransform transform(5, 5, 5, 5, 5, 5);
    readTransformXml(transform, nullptr);
    EXPECT_TRUE(transform.isIdentity());

    bm::XmlElement element;
    element.attributes = {{"yScale", " 2 "}, {"xOffset", "abc"}, {"yOffset", "+7"},
                          {"xyScale", "1e3"}, {"yxScale", "3px"}, {"xScale", "inf"}};
    readTransformXml(transform, &element);
    EXPECT_EQ(transform, QTransform(0, 1000, 0, 2, 0, 7)); // text that is no number reads 0
}
