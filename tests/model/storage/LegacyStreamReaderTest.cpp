#include "StorageTestObjects.h"
#include "StorageTestSupport.h"

#include "model/storage/LegacyStreamReader.h"

#include <gtest/gtest.h>

#include <QBrush>
#include <QDataStream>
#include <QPen>
#include <QTransform>

namespace {

class LegacyStream : public ::testing::Test {
protected:
    static void SetUpTestSuite() { storagetest::ensureStorageEnvironment(); }
    void SetUp() override { mvModel::instance()->setFactory(new storagetest::NodeFactory(&made)); }
    void TearDown() override { mvModel::instance()->setFactory(nullptr); }

    // A reader over the hexadecimal bytes, kept alive with its stream.
    LegacyStreamReader &over(const char *hexBytes)
    {
        bytes = QByteArray::fromHex(QByteArray(hexBytes));
        stream = std::make_unique<QDataStream>(bytes);
        reader = std::make_unique<LegacyStreamReader>(stream.get(), &context);
        return *reader;
    }

    int made = 0;
    QByteArray bytes;
    StorageInfo context{StorageInfo::formatBinary};
    std::unique_ptr<QDataStream> stream;
    std::unique_ptr<LegacyStreamReader> reader;
};

TEST_F(LegacyStream, NumbersReadInTheirOlderForms)
{
    const struct {
        const char *bytes;
        int value;
    } integers[] = {
        {"05", 5}, {"85", -5}, {"3f", 63}, {"41ff", 255}, {"503412", 0x1234}, {"e0010203", -0x030201},
        {"7078563412", 0x12345678},
    };
    for (const auto &c : integers) {
        EXPECT_EQ(over(c.bytes).readInt(), c.value) << c.bytes;
        EXPECT_FALSE(reader->failed()) << c.bytes;
    }
    const struct {
        const char *bytes;
        double value;
    } reals[] = {
        {"05", 5}, {"85", -5}, {"4405", 0.5}, {"643039", 1.2345}, {"7101e240", 12345.6}, {"f101e240", -12345.6},
    };
    for (const auto &c : reals)
        EXPECT_DOUBLE_EQ(over(c.bytes).readReal(), c.value) << c.bytes;
}

TEST_F(LegacyStream, RecordsOfPensBrushesAndTransforms)
{
    // Width 2.5, a brush record with style 0, cap style 0x20, end.
    const QPen pen = over("c0 51 44 19 c0 43 89 00 00 8a 20 00").readPen();
    EXPECT_EQ(pen.widthF(), 2.5);
    EXPECT_EQ(pen.brush().style(), Qt::NoBrush);
    EXPECT_EQ(pen.capStyle(), Qt::RoundCap);
    const QBrush brush = over("c0 41 41 ff 89 01 00").readBrush();
    EXPECT_EQ(brush, QBrush(QColor(0, 0, 255), Qt::SolidPattern));
    EXPECT_EQ(over("9c 0a 9d 14 00").readTransform(), QTransform::fromTranslate(10, 20));
}

TEST_F(LegacyStream, ObjectRecordsMakeObjectsThroughTheFactory)
{
    const mvObject object = over("82 2f 81 05 83 00 00").readObject();
    ASSERT_FALSE(object.isNull());
    EXPECT_EQ(object.typeId(), 47);
    EXPECT_TRUE(over("82 50 e7 03 00").readObject().isNull()) << "unknown type";
}

TEST_F(LegacyStream, DamagedInputFailsTheReader)
{
    EXPECT_EQ(over("5034").readInt(), 0);
    EXPECT_TRUE(reader->failed());
    // A record without its end tag.
    over("9c 0a 9d").readTransform();
    EXPECT_TRUE(reader->failed());
    // An unbounded string length.
    EXPECT_TRUE(over("7ffffff0 0041").readString().isEmpty());
    EXPECT_TRUE(reader->failed());
}

TEST_F(LegacyStream, NestedObjectRecordsAreLimited)
{
    QByteArray nested;
    for (int i = 0; i < LegacyStreamReader::maxDepth + 20; ++i)
        nested += "822f83";
    nested += QByteArray(2 * (LegacyStreamReader::maxDepth + 20), '0');
    over(nested.constData()).readObject();
    EXPECT_TRUE(reader->failed());
    EXPECT_FALSE(reader->errors().isEmpty());
}

} // namespace
