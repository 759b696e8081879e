#include "model/contours/ContourXmlNodes.h"
#include "model/storage/XmlTextWriter.h"

#include "brelmark/xml/XmlTree.h"

#include <QPointF>

#include <gtest/gtest.h>

#include <cmath>

namespace {

ContourNodeRecord record(double x, double y, quint16 state = 1)
{
    return ContourNodeRecord(x, y, state);
}

// The document text of a contour element holding the nodes.
QString nodesXml(const std::vector<ContourNodeRecord> &nodes)
{
    XmlTextWriter writer;
    XmlTextNode *contour = writer.createElement(QStringLiteral("contour"));
    appendNodeElementsXml(nodes, *contour, writer);
    writer.appendRoot(contour);
    return writer.documentText();
}

bm::XmlElement parsedRoot(const QString &text)
{
    bm::XmlElement root;
    std::string error;
    EXPECT_TRUE(bm::readXmlTree(text.toStdString(), root, error)) << error;
    return root;
}

std::vector<ContourNodeRecord> readBack(const QString &text)
{
    std::vector<ContourNodeRecord> nodes;
    QString error;
    EXPECT_TRUE(readNodeElementsXml(parsedRoot(text), nodes, error)) << error.toStdString();
    return nodes;
}

TEST(ContourXmlNodes, WritesDifferencesAndMarkers)
{
    ContourNodeRecord corner = record(150.5, 100, 0x0001 | 0x0008 | 0x2000 | 0x1000 | 0x4000 | 0x0100 | 0x0200);
    corner.radius = 12;
    corner.name = QStringLiteral("a \"b\" <c>");
    const QString text = nodesXml({record(0, 0), record(100, 0, 4), record(100, 50, 2), corner});
    EXPECT_TRUE(text.contains(QStringLiteral("<node/>"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("<node x=\"100\" type=\"curve\"/>"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("<node y=\"50\" type=\"off\"/>"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral(
        "<node x=\"50.5\" y=\"50\" smooth=\"true\" hobby=\"true\" g2=\"true\" radius=\"12\" interp_x=\"true\" "
        "interp_y=\"true\" name=\"a &quot;b&quot; &lt;c&gt;\"/>")))
        << text.toStdString();
}

TEST(ContourXmlNodes, ReadsBackStateRadiusAndName)
{
    ContourNodeRecord corner = record(-3.25, 7.5, 0x4001 | 0x0008);
    corner.radius = 2.5;
    corner.name = QStringLiteral("top corner");
    const std::vector<ContourNodeRecord> nodes = readBack(nodesXml({record(1, 2, 0x0022), corner, record(9, 9, 4)}));
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_EQ(nodes[0].state, 0x0002) << "the selected bit is not written";
    EXPECT_EQ(QPointF(nodes[1].x, nodes[1].y), QPointF(-3.25, 7.5));
    EXPECT_EQ(nodes[1].state, 0x4009);
    EXPECT_EQ(nodes[1].radius, 2.5);
    EXPECT_EQ(nodes[1].name, QStringLiteral("top corner"));
    EXPECT_EQ(nodes[2].state, 0x0004);
}

TEST(ContourXmlNodes, ReadsMissingAndBadValuesAsZero)
{
    const std::vector<ContourNodeRecord> nodes = readBack(QStringLiteral(
        "<contour><node x=\"5\" y=\"7\"/><node x=\"12\"/><node x=\"junk\" y=\"1\" type=\"bogus\" smooth=\"no\" "
        "radius=\"?\"/></contour>"));
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_EQ(QPointF(nodes[1].x, nodes[1].y), QPointF(17, 7));
    EXPECT_EQ(QPointF(nodes[2].x, nodes[2].y), QPointF(17, 8));
    EXPECT_EQ(nodes[2].state, 0x4009);
    EXPECT_EQ(nodes[2].radius, 0);
}

TEST(ContourXmlNodes, DifferencesDoNotDrift)
{
    // Each step rounds to 1 at four decimals; differences from the exact coordinates
    // would lose 0.00004 per node.
    std::vector<ContourNodeRecord> nodes;
    for (int i = 0; i < 2000; ++i)
        nodes.push_back(record(i * 1.00004, -i / 3.0));
    const std::vector<ContourNodeRecord> back = readBack(nodesXml(nodes));
    ASSERT_EQ(back.size(), nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_NEAR(back[i].x, nodes[i].x, 0.00005 + 1e-9) << i;
        EXPECT_NEAR(back[i].y, nodes[i].y, 0.00005 + 1e-9) << i;
    }
}

TEST(ContourXmlNodes, RefusesTooManyNodesAndFarCoordinates)
{
    QString many = QStringLiteral("<contour>");
    for (int i = 0; i < 32768; ++i)
        many += QStringLiteral("<node/>");
    many += QStringLiteral("</contour>");
    const QString far = QStringLiteral("<contour><node x=\"90000000\"/><node x=\"90000000\"/></contour>");
    for (const QString &text : {many, far}) {
        std::vector<ContourNodeRecord> nodes = {record(1, 1)};
        QString error;
        EXPECT_FALSE(readNodeElementsXml(parsedRoot(text), nodes, error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(nodes.size(), 1u) << "a refused element changes nothing";
    }
}

} // namespace
