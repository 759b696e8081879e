#include "ContourFormTestSupport.h"

#include "model/contours/Contour.h"
#include "model/geometry/CoordinateRounding.h"
#include "model/storage/XmlTextWriter.h"

#include "brelmark/xml/XmlTree.h"

#include <gtest/gtest.h>

namespace {

class ContourXml : public ::testing::Test {
protected:
    void SetUp() override { contourform::ensureFormEnvironment(); }

    const CoordinateRoundingGuard exact{false};

    static QString xmlOf(const mvContour &contour)
    {
        XmlTextWriter writer;
        StorageInfo context(StorageInfo::formatKQO);
        XmlTextNode *element = writer.createElement(QStringLiteral("contour"));
        contour.contourImpl()->writeXml(*element, writer, context);
        writer.appendRoot(element);
        return writer.documentText();
    }

    static bool readXmlInto(const mvContour &contour, const QString &text)
    {
        bm::XmlElement root;
        std::string error;
        EXPECT_TRUE(bm::readXmlTree(text.toStdString(), root, error)) << error;
        StorageInfo context(StorageInfo::formatKQO);
        return contour.contourImpl()->readXml(root, context);
    }

    static mvContour triangle(bool closed)
    {
        return mvContour(mvNodeList{mvNode(0, 0, NodeType::On), mvNode(100, 0, NodeType::On), mvNode(50, 80.25, NodeType::On)},
                         closed);
    }
};

TEST_F(ContourXml, ClosedAttributeOnlyForOpenContours)
{
    EXPECT_FALSE(xmlOf(triangle(true)).contains(QStringLiteral("closed=")));
    EXPECT_TRUE(xmlOf(triangle(false)).contains(QStringLiteral("closed=\"0\"")));
    for (bool closed : {true, false}) {
        mvContour back = mvContour::create();
        ASSERT_TRUE(readXmlInto(back, xmlOf(triangle(closed))));
        EXPECT_EQ(back.closed(), closed);
        EXPECT_EQ(back.nodesCount(), 3);
        EXPECT_EQ(back.at(2).position(), QPointF(50, 80.25));
    }
}

TEST_F(ContourXml, TransformWritesOnlyItsNonIdentityTerms)
{
    mvContour contour = triangle(true);
    contour.contourImpl()->transform = QTransform::fromTranslate(10, 20);
    const QString text = xmlOf(contour);
    EXPECT_TRUE(text.contains(QStringLiteral("<tx xOffset=\"10\" yOffset=\"20\"/>"))) << text.toStdString();
    contour.contourImpl()->transform = QTransform(1, 0.333, 0, 1, 0, -0.1);
    mvContour back = mvContour::create();
    ASSERT_TRUE(readXmlInto(back, xmlOf(contour)));
    EXPECT_EQ(back.contourImpl()->transform, contour.contourImpl()->transform);
    EXPECT_FALSE(xmlOf(triangle(true)).contains(QStringLiteral("<tx")));
}

TEST_F(ContourXml, ReadingReusesNodesAndDropsTheRest)
{
    mvContour contour = triangle(true);
    const mvNode first = contour.at(0);
    const mvNode third = contour.at(2);
    ASSERT_TRUE(readXmlInto(contour, QStringLiteral("<contour><node x=\"5\" name=\"a b\"/><node y=\"7\" type=\"curve\"/></contour>")));
    ASSERT_EQ(contour.nodesCount(), 2);
    EXPECT_EQ(contour.at(0), first);
    EXPECT_EQ(contour.at(0).name(), QStringLiteral("a b"));
    EXPECT_EQ(contour.at(1).position(), QPointF(5, 7));
    EXPECT_EQ(contour.at(1).nodeState(), NodeType::Curve);
    EXPECT_TRUE(third.contour().isNull()) << "a dropped node loses its owner";
}

TEST_F(ContourXml, RefusedElementLeavesTheContour)
{
    mvContour contour = triangle(true);
    EXPECT_FALSE(readXmlInto(contour, QStringLiteral("<contour closed=\"0\"><node x=\"1e12\"/></contour>")));
    EXPECT_EQ(contour.nodesCount(), 3);
    EXPECT_TRUE(contour.closed());
}

} // namespace
