#include "model/contours/Contour.h"
#include "model/contours/SmartCorners.h"
#include "model/storage/LegacyStreamReader.h"
#include "model/storage/StorageInfo.h"

#include <QBuffer>
#include <QDataStream>

#include <gtest/gtest.h>

namespace {

bool readLegacyInto(const mvContour &contour, const QByteArray &bytes)
{
    QByteArray held = bytes;
    QBuffer buffer(&held);
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    StorageInfo context(StorageInfo::formatBinary);
    LegacyStreamReader reader(&stream, &context);
    return contour.contourImpl()->readLegacy(reader);
}

// Node stream of three nodes, then the closed flag:
//   on at (10, 20); a curve handle +5 in x with a radius of 12.5; a record without a type
//   code (the previous type carries on), smooth, -3 in y.
const QByteArray legacyContour = QByteArray::fromHex("b6" "03"
                                                     "0d" "0a" "14"
                                                     "87" "01" "447d" "05"
                                                     "18" "83"
                                                     "94" "01"
                                                     "00");

TEST(ContourLegacy, ReadsTheNodeStreamAndClosedFlag)
{
    mvContour contour = mvContour::create();
    ASSERT_TRUE(readLegacyInto(contour, legacyContour));
    ASSERT_EQ(contour.nodesCount(), 3);
    EXPECT_TRUE(contour.closed());
    EXPECT_EQ(contour.at(0).position(), QPointF(10, 20));
    EXPECT_EQ(contour.at(0).nodeState(), NodeType::On);
    EXPECT_EQ(contour.at(1).position(), QPointF(15, 20));
    EXPECT_EQ(contour.at(1).nodeState(), NodeType::Curve | NodeKind::SmartAngle);
    EXPECT_EQ(radiusProperty(contour.at(1)).value(), 12.5);
    EXPECT_EQ(contour.at(2).position(), QPointF(15, 17));
    EXPECT_EQ(contour.at(2).nodeState(), NodeType::Curve | NodeKind::Smooth);
    EXPECT_EQ(contour.at(2).index(), 2);
}

TEST(ContourLegacy, TruncatedOrOversizedStreamsChangeNothing)
{
    for (const QByteArray &bytes : {legacyContour.left(7), QByteArray::fromHex("b6" "7f" "ffff0000")}) {
        mvContour contour(mvNodeList{mvNode(1, 1, NodeType::On)}, false);
        EXPECT_FALSE(readLegacyInto(contour, bytes));
        ASSERT_EQ(contour.nodesCount(), 1);
        EXPECT_EQ(contour.at(0).position(), QPointF(1, 1));
    }
}

TEST(ContourLegacy, TagNamesForMessages)
{
    EXPECT_EQ(debugTagName(-20), QStringLiteral("Closed"));
    EXPECT_EQ(debugTagName(99), QStringLiteral("HistoryState"));
    EXPECT_EQ(debugTagName(18), QStringLiteral("tag: 18"));
}

} // namespace
