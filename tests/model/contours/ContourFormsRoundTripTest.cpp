#include "ContourFormTestSupport.h"

#include "model/contours/Contour.h"
#include "model/contours/ContourNodeRecords.h"
#include "model/contours/ContourText.h"
#include "model/contours/ContourTextEntry.h"
#include "model/geometry/CoordinateRounding.h"
#include "model/storage/XmlTextWriter.h"

#include "brelmark/xml/XmlTree.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {

using contourform::Encoding;

// Valid contours of every node kind the forms carry: lines, quadratic runs and cubic
// segments, closed ones possibly ending in the handles that lead back to the start;
// flags, smart corners and names (some needing escapes) on the nodes.
class RandomContours {
public:
    RandomContours(unsigned seed, double extent) : random_(seed), extent_(extent) {}

    mvContour next()
    {
        const bool closed = pick(2) == 0;
        mvNodeList nodes = {onNode()};
        const int segments = 1 + pick(8);
        for (int s = 0; s < segments; ++s) {
            const int kind = pick(3);
            const bool last = s + 1 == segments;
            if (kind == 1) {
                for (int k = 1 + pick(2); k > 0; --k)
                    nodes.append(plainNode(NodeType::Off));
            } else if (kind == 2) {
                nodes.append(plainNode(NodeType::Curve));
                nodes.append(plainNode(NodeType::Curve));
            }
            if (!(closed && last && kind == 2 && pick(2) == 0))
                nodes.append(onNode());
        }
        return mvContour(nodes, closed);
    }

private:
    int pick(int n) { return int(random_() % unsigned(n)); }
    double coordinate() { return std::uniform_real_distribution<double>(-extent_, extent_)(random_); }

    mvNode plainNode(int type)
    {
        mvNode node(coordinate(), coordinate(), type);
        if (pick(6) == 0)
            node.setName(pick(2) ? QStringLiteral("h%1").arg(pick(100)) : QStringLiteral("top 'x':{y}%"));
        return node;
    }

    mvNode onNode()
    {
        static const int flags[] = {NodeKind::Smooth, NodeKind::Hobby, NodeKind::G2, NodeKind::InterpolatedX,
                                    NodeKind::InterpolatedY};
        mvNode node = plainNode(NodeType::On);
        int state = NodeType::On;
        for (int flag : flags) {
            if (pick(4) == 0)
                state |= flag;
        }
        node.setState(state);
        if (pick(4) == 0)
            node.setSmartAngleR(std::uniform_real_distribution<double>(0.5, 80)(random_));
        return node;
    }

    std::mt19937 random_;
    double extent_;
};

// What the packed form itself gives back for the contour's nodes: its compact reals keep
// single precision for deltas too large for their integer forms, so the binary block is
// compared with that, and with the text forms for everything else.
mvContour packedRoundTrip(const mvContour &contour)
{
    std::vector<PackedNodeRecord> records;
    for (const mvNode &node : contour.nodes())
        records.push_back(PackedNodeRecord{node.x(), node.y(), quint16(node.nodeState()), node.smartAngleR()});
    std::vector<PackedNodeRecord> back;
    EXPECT_EQ(readPackedNodes(writePackedNodes(records), back), PackedNodesStatus::Read);
    mvContour expected = contour.clone();
    for (int i = 0; i < expected.nodesCount() && i < int(back.size()); ++i) {
        mvNode node = expected.at(i);
        node.nodeImpl()->position = QPointF(back[std::size_t(i)].x, back[std::size_t(i)].y);
        if (node.isSmartAngle())
            node.setSmartAngleR(back[std::size_t(i)].radius);
    }
    return expected;
}

void expectSameAtFourDecimals(const mvContour &expected, const mvContour &actual, const std::string &form)
{
    constexpr double tolerance = 0.00005 + 1e-9;
    ASSERT_EQ(actual.nodesCount(), expected.nodesCount()) << form;
    EXPECT_EQ(actual.closed(), expected.closed()) << form;
    for (int i = 0; i < expected.nodesCount(); ++i) {
        const mvNode a = actual.at(i);
        const mvNode e = expected.at(i);
        EXPECT_NEAR(a.x(), e.x(), tolerance) << form << " node " << i;
        EXPECT_NEAR(a.y(), e.y(), tolerance) << form << " node " << i;
        EXPECT_EQ(a.nodeState(), e.nodeState()) << form << " node " << i;
        EXPECT_NEAR(a.smartAngleR(), e.smartAngleR(), tolerance) << form << " node " << i;
        EXPECT_EQ(a.name().toStdString(), e.name().toStdString()) << form << " node " << i;
    }
}

mvContour blockRoundTrip(const mvContour &contour, Encoding encoding, StorageInfo writeContext, StorageInfo readContext)
{
    const auto write = [&](BlockWriter &writer) { contour.contourImpl()->writeBlock(writer); };
    const QByteArray bytes = encoding == Encoding::xqc ? contourform::xqcBlock(write, writeContext)
                                                       : contourform::jsonBlock(write, true);
    mvContour back = mvContour::create();
    bool read = false;
    contourform::readOuterBlock(encoding, bytes, readContext,
                                [&](BlockReader &reader) { read = back.contourImpl()->readBlock(reader); });
    EXPECT_TRUE(read);
    return back;
}

mvContour xmlRoundTrip(const mvContour &contour)
{
    XmlTextWriter writer;
    StorageInfo context(StorageInfo::formatKQO);
    XmlTextNode *element = writer.createElement(QStringLiteral("contour"));
    contour.contourImpl()->writeXml(*element, writer, context);
    writer.appendRoot(element);
    bm::XmlElement root;
    std::string error;
    EXPECT_TRUE(bm::readXmlTree(writer.documentText().toStdString(), root, error)) << error;
    mvContour back = mvContour::create();
    EXPECT_TRUE(back.contourImpl()->readXml(root, context));
    return back;
}

mvContour textRoundTrip(const mvContour &contour)
{
    mvContour back = mvContour::create();
    for (const QString &entry : nodeEntryTexts(contourNodeRecords(*contour.contourImpl()), false))
        EXPECT_TRUE(parseNodesText(*back.contourImpl(), entry)) << entry.toStdString();
    back.contourImpl()->closed = contour.closed();
    return back;
}

class ContourFormsRoundTrip : public ::testing::Test {
protected:
    void SetUp() override { contourform::ensureFormEnvironment(); }

    // Coordinates with decimals, as the forms must carry them.
    const CoordinateRoundingGuard exact{false};
};

TEST_F(ContourFormsRoundTrip, RandomContoursSurviveEveryFormAtFourDecimals)
{
    RandomContours contours(20261217, 500);
    for (int round = 0; round < 150 && !HasFailure(); ++round) {
        const mvContour contour = contours.next();
        expectSameAtFourDecimals(contour, textRoundTrip(contour), "text");
        expectSameAtFourDecimals(contour, xmlRoundTrip(contour), "xml");
        expectSameAtFourDecimals(packedRoundTrip(contour),
                                 blockRoundTrip(contour, Encoding::xqc, StorageInfo(StorageInfo::formatBinary),
                                                StorageInfo(StorageInfo::formatBinary)),
                                 "xqc");
        for (Encoding json : {Encoding::jsonTokens, Encoding::jsonDocument})
            expectSameAtFourDecimals(contour,
                                     blockRoundTrip(contour, json, StorageInfo(StorageInfo::formatJSON),
                                                    StorageInfo(StorageInfo::formatJSON)),
                                     json == Encoding::jsonTokens ? "json tokens" : "json document");
    }
}

TEST_F(ContourFormsRoundTrip, WideContoursSurviveEveryFormAtFourDecimals)
{
    RandomContours contours(7, 30000);
    for (int round = 0; round < 100 && !HasFailure(); ++round) {
        const mvContour contour = contours.next();
        expectSameAtFourDecimals(contour, textRoundTrip(contour), "text");
        expectSameAtFourDecimals(contour, xmlRoundTrip(contour), "xml");
        expectSameAtFourDecimals(contour,
                                 blockRoundTrip(contour, Encoding::jsonTokens, StorageInfo(StorageInfo::formatJSON),
                                                StorageInfo(StorageInfo::formatJSON)),
                                 "json tokens");
        const mvContour packed = packedRoundTrip(contour);
        expectSameAtFourDecimals(packed,
                                 blockRoundTrip(contour, Encoding::xqc, StorageInfo(StorageInfo::formatBinary),
                                                StorageInfo(StorageInfo::formatBinary)),
                                 "xqc");
        StorageInfo packedReading(StorageInfo::formatBinary);
        packedReading.keepPackedNodes = true;
        expectSameAtFourDecimals(
            packed, blockRoundTrip(contour, Encoding::xqc, StorageInfo(StorageInfo::formatBinary), packedReading),
            "xqc kept packed");
    }
}

} // namespace
