#include "ContourFormTestSupport.h"

#include "model/contours/Contour.h"
#include "model/contours/ContourNameList.h"
#include "model/contours/ContourText.h"
#include "model/core/Model.h"
#include "model/geometry/CoordinateRounding.h"

#include <QDataStream>

#include <gtest/gtest.h>

#include <random>

namespace {

using contourform::Encoding;

class ContourBlocks : public ::testing::Test {
protected:
    void SetUp() override { contourform::ensureFormEnvironment(); }

    const CoordinateRoundingGuard exact{false};

    // The closed contour: on (0,0) smooth; curve (100,0); curve (150,50); on (150.5,100)
    // named top; off (0,100).
    static mvContour sample()
    {
        mvContour contour(mvNodeList{mvNode(0, 0, NodeType::On, NodeKind::Smooth), mvNode(100, 0, NodeType::Curve),
                                     mvNode(150, 50, NodeType::Curve), mvNode(150.5, 100, NodeType::On),
                                     mvNode(0, 100, NodeType::Off)},
                          true);
        contour.at(3).setName(QStringLiteral("top"));
        return contour;
    }

    static bool readInto(const mvContour &contour, Encoding encoding, const QByteArray &bytes, StorageInfo context)
    {
        return readIntoWith(contour, encoding, bytes, context);
    }

    static bool readIntoWith(const mvContour &contour, Encoding encoding, const QByteArray &bytes, StorageInfo &context)
    {
        bool read = false;
        contourform::readOuterBlock(encoding, bytes, context,
                                    [&](BlockReader &reader) { read = contour.contourImpl()->readBlock(reader); });
        return read;
    }
};

TEST_F(ContourBlocks, JsonWritesTextEntriesAndNoOpenTagWhenClosed)
{
    const mvContour contour = sample();
    const QByteArray json = contourform::jsonBlock([&](BlockWriter &w) { contour.contourImpl()->writeBlock(w); });
    EXPECT_TRUE(json.contains("\"nodes\":[\"0 0 s\",\"100 0 150 50 150.5 100 {n:'top'}\",\"0 100 o\"]"))
        << json.toStdString();
    EXPECT_FALSE(json.contains("\"open\""));
    EXPECT_FALSE(json.contains("\"closed\""));
    contour.contourImpl()->closed = false;
    const QByteArray open = contourform::jsonBlock([&](BlockWriter &w) { contour.contourImpl()->writeBlock(w); });
    EXPECT_TRUE(open.contains("\"open\":true")) << open.toStdString();
}

TEST_F(ContourBlocks, ParsedRadiusMakesASmartCorner)
{
    mvContour contour = mvContour::create();
    ASSERT_TRUE(parseNodesText(*contour.contourImpl(), QStringLiteral("10 20 {r:15}")));
    ASSERT_EQ(contour.nodesCount(), 1);
    const mvNode node = contour.at(0);
    EXPECT_EQ(node.nodeState(), 0x4001);
    EXPECT_EQ(node.smartAngleR(), 15);
    double validated = 0;
    EXPECT_TRUE(node.getProperty(QStringLiteral("validated_radius"), validated));
    EXPECT_EQ(validated, 15);
    EXPECT_EQ(node.contour(), contour);
    EXPECT_EQ(node.index(), 0);
}

TEST_F(ContourBlocks, ClosedFlagByWriterAndContext)
{
    const struct {
        bool closed;
        Encoding encoding;
        bool hasClosedTag;
        bool hasOpenTag;
    } cases[] = {
        {true, Encoding::xqc, true, false},
        {false, Encoding::xqc, false, false},
        {true, Encoding::jsonTokens, false, false},
        {false, Encoding::jsonTokens, false, true},
        {false, Encoding::jsonDocument, false, true},
    };
    for (const auto &c : cases) {
        mvContour contour = sample();
        contour.contourImpl()->closed = c.closed;
        const auto write = [&](BlockWriter &w) { contour.contourImpl()->writeBlock(w); };
        const bool json = c.encoding != Encoding::xqc;
        const QByteArray bytes = json ? contourform::jsonBlock(write) : contourform::xqcBlock(write);
        if (json) {
            EXPECT_EQ(bytes.contains("\"open\""), c.hasOpenTag);
            EXPECT_FALSE(bytes.contains("\"closed\""));
        }
        mvContour back = mvContour::create();
        EXPECT_TRUE(readInto(back, c.encoding, bytes,
                             StorageInfo(json ? StorageInfo::formatJSON : StorageInfo::formatBinary)));
        EXPECT_EQ(back.closed(), c.closed) << int(c.encoding) << " " << c.closed;
        EXPECT_EQ(back.nodesCount(), 5);
    }
}

TEST_F(ContourBlocks, BlockWithoutClosedTagsReadsOpenOutsideJsonPackages)
{
    const QByteArray bytes = contourform::xqcBlock([](BlockWriter &w) { w.writeBytesAlways(tagName, "c"); });
    mvContour contour = mvContour::create();
    EXPECT_TRUE(readInto(contour, Encoding::xqc, bytes, StorageInfo(StorageInfo::formatBinary)));
    EXPECT_FALSE(contour.closed());
    EXPECT_TRUE(readInto(contour, Encoding::xqc, bytes, StorageInfo(StorageInfo::formatJSON)));
    EXPECT_TRUE(contour.closed());
}

TEST_F(ContourBlocks, NamesListOnlyForNamedNodes)
{
    mvContour unnamed(mvNodeList{mvNode(0, 0, NodeType::On), mvNode(10, 0, NodeType::On)}, false);
    const QByteArray bytes = contourform::xqcBlock([&](BlockWriter &w) { unnamed.contourImpl()->writeBlock(w); });
    const QByteArray withoutNames = contourform::xqcBlock([&](BlockWriter &w) {
        w.writeBytes(tagNodesData, writePackedNodes({{0, 0, 1, 0}, {10, 0, 1, 0}}));
    });
    EXPECT_EQ(bytes, withoutNames);
}

TEST_F(ContourBlocks, ObjectNameAndTransformRoundTrip)
{
    mvContour contour = sample();
    contour.setName(QStringLiteral("outer"));
    contour.contourImpl()->transform = QTransform(1, 0, 0.25, 1, 10, -20);
    const QByteArray bytes = contourform::xqcBlock([&](BlockWriter &w) { contour.contourImpl()->writeBlock(w); });
    mvContour back = mvContour::create();
    back.setName(QStringLiteral("stale"));
    ASSERT_TRUE(readInto(back, Encoding::xqc, bytes, StorageInfo(StorageInfo::formatBinary)));
    EXPECT_EQ(back.name(), QStringLiteral("outer"));
    EXPECT_EQ(back.contourImpl()->transform, contour.contourImpl()->transform);
    EXPECT_EQ(back.at(3).name(), QStringLiteral("top"));
}

TEST_F(ContourBlocks, SnapshotsCarryNodesAsObjects)
{
    mvContour contour = sample();
    contour.at(0).setSelected(true);
    contour.at(3).setSmartAngleR(6);
    StorageInfo context = StorageInfo::identityContext();
    const QByteArray bytes =
        contourform::xqcBlockIn(context, [&](BlockWriter &w) { contour.contourImpl()->writeBlock(w); });
    EXPECT_FALSE(bytes.contains(QByteArray("100 0")));
    mvContour back = mvContour::create();
    ASSERT_TRUE(readIntoWith(back, Encoding::xqc, bytes, context));
    ASSERT_EQ(back.nodesCount(), 5);
    EXPECT_TRUE(back.at(0).selected()) << "snapshots keep the selection";
    EXPECT_EQ(back.at(3).smartAngleR(), 6);
    EXPECT_EQ(back.at(3).name(), QStringLiteral("top"));
    EXPECT_TRUE(back.closed());
}

TEST_F(ContourBlocks, RefusesBadInputWithAMessage)
{
    const struct {
        const char *what;
        std::function<void(BlockWriter &)> write;
        Encoding encoding;
    } cases[] = {
        {"unknown tag", [](BlockWriter &w) { w.writeIntAlways(tagState, 3); }, Encoding::xqc},
        {"truncated packed nodes", [](BlockWriter &w) { w.writeBytes(tagNodesData, writePackedNodes({{0, 0, 1, 0}, {1.5, 2, 1, 0}}).left(4)); }, Encoding::xqc},
        {"huge coordinate", [](BlockWriter &w) {
             w.beginArray(tagNodes, 1);
             w.writeStringAlways(noBlockTag, QStringLiteral("1e300 0"));
             w.endArray();
         }, Encoding::jsonTokens},
    };
    for (const auto &c : cases) {
        const bool json = c.encoding != Encoding::xqc;
        const QByteArray bytes = json ? contourform::jsonBlock(c.write) : contourform::xqcBlock(c.write);
        mvContour contour = mvContour::create();
        EXPECT_FALSE(readInto(contour, c.encoding, bytes,
                              StorageInfo(json ? StorageInfo::formatJSON : StorageInfo::formatBinary)))
            << c.what;
    }
}

TEST_F(ContourBlocks, TooManyTextNodesAreRefused)
{
    const QByteArray bytes = contourform::jsonBlock([](BlockWriter &w) {
        w.beginArray(tagNodes, 1);
        w.writeStringAlways(noBlockTag, QStringLiteral("1 1 ").repeated(kMaxContourNodes + 1));
        w.endArray();
    });
    mvContour contour = mvContour::create();
    EXPECT_FALSE(readInto(contour, Encoding::jsonTokens, bytes, StorageInfo(StorageInfo::formatJSON)));
    EXPECT_LE(contour.nodesCount(), kMaxContourNodes);
}

// Truncations and byte flips of real blocks: the reader answers, never crashes or hangs.
TEST_F(ContourBlocks, DamagedBlocksNeverCrash)
{
    mvContour contour = sample();
    contour.at(3).setSmartAngleR(4.5);
    contour.contourImpl()->transform = QTransform::fromTranslate(3, 4);
    const auto write = [&](BlockWriter &w) { contour.contourImpl()->writeBlock(w); };
    const QByteArray xqc = contourform::xqcBlock(write);
    const QByteArray json = contourform::jsonBlock(write, true);
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    std::mt19937 random(99);
    for (int round = 0; round < 4000; ++round) {
        const bool useJson = round % 2 == 1;
        QByteArray bytes = useJson ? json : xqc;
        bytes.truncate(int(random() % unsigned(bytes.size() + 1)));
        for (int flips = int(random() % 4); flips > 0 && !bytes.isEmpty(); --flips)
            bytes[int(random() % unsigned(bytes.size()))] = char(random());
        mvContour back = mvContour::create();
        readInto(back, useJson ? Encoding::jsonTokens : Encoding::xqc, bytes,
                 StorageInfo(useJson ? StorageInfo::formatJSON : StorageInfo::formatBinary));
        EXPECT_LE(back.nodesCount(), kMaxContourNodes);
        for (int i = 0; i < back.nodesCount(); ++i)
            EXPECT_TRUE(std::isfinite(back.at(i).x()) && std::isfinite(back.at(i).y()));
    }
    qInstallMessageHandler(previous);
}

} // namespace
