#include "ContourFormTestSupport.h"

#include "model/contours/CurveEx.h"
#include "model/contours/CurveExBlocks.h"

#include <gtest/gtest.h>

namespace {

class CurveExBlocks : public ::testing::Test {
protected:
    void SetUp() override { contourform::ensureFormEnvironment(); }

    static bool readBack(contourform::Encoding encoding, const QByteArray &bytes, CurveEx &curve)
    {
        StorageInfo context(encoding == contourform::Encoding::xqc ? StorageInfo::formatBinary : StorageInfo::formatJSON);
        bool read = false;
        contourform::readOuterBlock(encoding, bytes, context, [&](BlockReader &r) { read = readCurveExBlock(curve, r); });
        return read;
    }
};

TEST_F(CurveExBlocks, RoundTripsInBothEncodings)
{
    CurveEx segment;
    segment.countPoints = 4;
    segment.points[0] = QPointF(0, 0);
    segment.points[1] = QPointF(10, 5);
    segment.points[2] = QPointF(20, 5);
    segment.points[3] = QPointF(30, 0);
    segment.contourIx = 2;
    segment.leftIdx = 3;
    segment.rightIdx = 6;
    segment.paramT = 1;
    segment.brect = QRectF(0, 0, 30, 5);
    const auto write = [&](BlockWriter &w) { writeCurveExBlock(segment, w); };
    for (auto encoding : {contourform::Encoding::xqc, contourform::Encoding::jsonTokens}) {
        const QByteArray bytes = encoding == contourform::Encoding::xqc ? contourform::xqcBlock(write)
                                                                        : contourform::jsonBlock(write);
        CurveEx back;
        ASSERT_TRUE(readBack(encoding, bytes, back)) << bytes.toStdString();
        EXPECT_EQ(back.countPoints, 4);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(back.points[i], segment.points[i]);
        EXPECT_EQ(back.contourIx, 2);
        EXPECT_EQ(back.leftIdx, 3);
        EXPECT_EQ(back.rightIdx, 6);
        EXPECT_EQ(back.paramT, 1);
        EXPECT_EQ(back.brect, segment.brect);
    }
}

TEST_F(CurveExBlocks, ZeroFieldsAreLeftOutAndKeepTheReadersValues)
{
    CurveEx line;
    line.countPoints = 2;
    line.points[1] = QPointF(100, 0);
    line.contourIx = 0;
    line.paramT = 0;
    const QByteArray bytes = contourform::xqcBlock([&](BlockWriter &w) { writeCurveExBlock(line, w); });
    CurveEx fresh;
    fresh.contourIx = 9;
    ASSERT_TRUE(readBack(contourform::Encoding::xqc, bytes, fresh));
    EXPECT_EQ(fresh.contourIx, 9);
    EXPECT_EQ(fresh.countPoints, 2);
    EXPECT_EQ(fresh.points[1], QPointF(100, 0));
}

TEST_F(CurveExBlocks, RefusesForeignTagsAndImpossibleCounts)
{
    const QByteArray foreign = contourform::xqcBlock([](BlockWriter &w) { w.writeIntAlways(tagState, 1); });
    const QByteArray count = contourform::xqcBlock([](BlockWriter &w) { w.writeIntAlways(tagPointsCount, 9); });
    const QByteArray extraPoints = contourform::xqcBlock([](BlockWriter &w) {
        w.beginArray(tagPoints, 6);
        for (int i = 0; i < 6; ++i)
            w.writePointAlways(tagPoint, QPointF(i, i));
        w.endArray();
    });
    CurveEx curve;
    EXPECT_FALSE(readBack(contourform::Encoding::xqc, foreign, curve));
    EXPECT_FALSE(readBack(contourform::Encoding::xqc, count, curve));
    EXPECT_TRUE(readBack(contourform::Encoding::xqc, extraPoints, curve));
    EXPECT_EQ(curve.points[3], QPointF(3, 3)) << "points past the fourth are ignored";
}

} // namespace
