#include "StorageTestSupport.h"

#include "model/storage/BlockReaderXQC.h"

#include <gtest/gtest.h>

#include <QBrush>
#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPen>
#include <QTemporaryFile>
#include <QTransform>
#include <QVariant>

#include <cmath>
#include <limits>

namespace {

using storagetest::hex;
using storagetest::xqcBytes;

class XqcCodec : public ::testing::Test {
protected:
    static void SetUpTestSuite() { storagetest::ensureStorageEnvironment(); }
};

TEST_F(XqcCodec, CompactIntegersTakeTheShortestForm)
{
    const struct {
        int value;
        const char *bytes;
    } cases[] = {
        {0, "78"},
        {120, "f0"},
        {-120, "00"},
        {121, "f8 01"},
        {-121, "f1 01"},
        {1911, "fe ff"},
        {-1911, "f7 ff"},
        {1912, "ff 00 00 07 78"},
        {-1, "77"},
        {std::numeric_limits<int>::min(), "ff 80 00 00 00"},
        {std::numeric_limits<int>::max(), "ff 7f ff ff ff"},
    };
    for (const auto &c : cases) {
        const QByteArray bytes = xqcBytes([&](BlockWriter &w) { w.writeRawInt(c.value); });
        EXPECT_EQ(hex(bytes), c.bytes) << c.value;
        StorageInfo context;
        BlockReaderXQC reader(bytes, &context);
        EXPECT_EQ(reader.rawInt(), c.value);
        EXPECT_FALSE(reader.hasErrors());
    }
}

TEST_F(XqcCodec, CompactRealsAreWrittenWithFourDigitsAndReadAsFloats)
{
    const struct {
        double value;
        const char *bytes;
        float readBack;
    } cases[] = {
        {0, "00", 0.0f},
        {63, "3f", 63.0f},
        {64, "40 40", 64.0f},
        {-1, "81", -1.0f},
        {0.5, "44 05", 0.5f},
        {0.1, "44 01", 0.1f},
        {-0.1, "c4 01", -0.1f},
        {1.25, "48 7d", 1.25f},
        {750, "42 ee", 750.0f},
        {1.2345, "64 30 39", 1.2345f},
        {3.14159265, "64 7a b8", 3.1416f},
        {12.3456, "70 94 87 45 41", 12.3456f},
        {100000.5, "70 40 50 c3 47", 100000.5f},
    };
    for (const auto &c : cases) {
        const QByteArray bytes = xqcBytes([&](BlockWriter &w) { w.writeRealAlways(1, c.value); });
        EXPECT_EQ(hex(bytes), std::string("79 ") + c.bytes) << c.value;
        StorageInfo context;
        BlockReaderXQC reader(bytes, &context);
        int tag = 0;
        double read = 0;
        reader.nextTag(tag);
        reader.readReal(read);
        EXPECT_EQ(read, double(c.readBack)) << c.value;
    }
}

TEST_F(XqcCodec, LargeAndUnrepresentableRealsTakeTheFloatForm)
{
    for (double value : {300000.123, 1e12, -1e12, std::numeric_limits<double>::infinity()}) {
        const QByteArray bytes = xqcBytes([&](BlockWriter &w) { w.writeRawFloat(float(value)); });
        ASSERT_EQ(bytes.size(), 5) << value;
        EXPECT_EQ(uchar(bytes[0]) & 0x70, 0x70) << value;
        StorageInfo context;
        BlockReaderXQC reader(bytes, &context);
        double read = 0;
        reader.readReal(read);
        EXPECT_EQ(read, double(float(value)));
    }
}

TEST_F(XqcCodec, TheContextPrecisionGivesRealAttributesMoreDigits)
{
    const QByteArray bytes = xqcBytes([](BlockWriter &w) {
        w.context()->precision = 8;
        w.writeRealAlways(1, 0.039625);
    });
    EXPECT_EQ(hex(bytes), "79 70 " + hex(QByteArray::fromHex("d34d223d")));
}

TEST_F(XqcCodec, BlocksAreFramedByTagAndLength)
{
    const struct {
        const char *name;
        std::function<void(BlockWriter &)> write;
        const char *bytes;
    } cases[] = {
        {"empty block", [](BlockWriter &w) { w.beginBlock(5); w.endBlock(); }, "7d 78"},
        {"black brush", [](BlockWriter &w) { w.writeBrush(tagBrush, QBrush(Qt::black), false); }, "94 7a 6d 79"},
        {"translation", [](BlockWriter &w) { w.writeTransform(tagTx, QTransform::fromTranslate(10, 20)); },
         "89 7e f1 72 0a f1 73 14"},
        {"forced no brush keeps its style", [](BlockWriter &w) { w.writeBrush(tagBrush, QBrush(), true); },
         "94 7a 6d 78"},
        {"no brush unforced", [](BlockWriter &w) { w.writeBrush(tagBrush, QBrush(), false); }, ""},
        {"identity transform", [](BlockWriter &w) { w.writeTransform(tagTx, QTransform()); }, ""},
        {"empty array", [](BlockWriter &w) { EXPECT_FALSE(w.beginArray(1001, 0)); }, ""},
        {"array", [](BlockWriter &w) { w.beginArray(5, 2); w.writeRawInt(7); w.writeRawInt(8); w.endArray(); },
         "7d 7b 7a 7f 80"},
        {"negative tag writes no tag", [](BlockWriter &w) { w.beginBlock(-5); w.writeIntAlways(-1, 3); w.endBlock(); },
         "7a 77 7b"},
        {"nested", [](BlockWriter &w) { w.beginBlock(1); w.beginBlock(2); w.writeIntAlways(3, 4); w.endBlock(); w.endBlock(); },
         "79 7c 7a 7a 7b 7c"},
        {"int64", [](BlockWriter &w) { w.writeInt64Always(1, (qint64(2) << 32) | 5); }, "79 7d 7a"},
        {"bool", [](BlockWriter &w) { w.writeBoolAlways(1, true); }, "79 79"},
        {"uchar", [](BlockWriter &w) { w.writeUChar(1, 0xAB, 0); }, "79 ab"},
        {"colour", [](BlockWriter &w) { w.writeColorAlways(1, QColor(0, 0, 0, 0)); }, "79 78"},
        {"data", [](BlockWriter &w) { w.writeData(1, "ab", 2); }, "79 7a 61 62"},
        {"string", [](BlockWriter &w) { w.writeStringAlways(1, QStringLiteral("A")); }, "79 00 00 00 02 00 41"},
        {"raw string is UTF-8", [](BlockWriter &w) { w.writeRawString(QStringLiteral("\u00e9")); }, "00 00 00 02 c3 a9"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(hex(xqcBytes(c.write)), c.bytes) << c.name;
}

TEST_F(XqcCodec, AttributesEqualToTheirDefaultAreLeftOut)
{
    const struct {
        const char *name;
        std::function<void(BlockWriter &)> write;
        bool written;
    } cases[] = {
        {"int equal", [](BlockWriter &w) { w.writeInt(1, 5, 5); }, false},
        {"int -1 forces", [](BlockWriter &w) { w.writeInt(1, -1, -1); }, true},
        {"real -1 forces", [](BlockWriter &w) { w.writeReal(1, -1, -1); }, true},
        {"real NaN differs", [](BlockWriter &w) { w.writeReal(1, std::nan(""), std::nan("")); }, true},
        {"real equal", [](BlockWriter &w) { w.writeReal(1, 2.5, 2.5); }, false},
        {"uint -1 forces", [](BlockWriter &w) { w.writeUInt(1, uint(-1), uint(-1)); }, true},
        {"bool -1 does not force", [](BlockWriter &w) { w.writeBool(1, true, true); }, false},
        {"empty string never", [](BlockWriter &w) { w.writeString(1, QString(), QStringLiteral("x")); }, false},
        {"string equal", [](BlockWriter &w) { w.writeString(1, QStringLiteral("x"), QStringLiteral("x")); }, false},
        {"string differs", [](BlockWriter &w) { w.writeString(1, QStringLiteral("x"), QString()); }, true},
        {"empty bytes", [](BlockWriter &w) { w.writeBytes(1, QByteArray()); }, false},
        {"no data", [](BlockWriter &w) { w.writeData(1, "x", 0); }, false},
        {"point fuzzy equal", [](BlockWriter &w) { w.writePoint(1, QPointF(1, 2), QPointF(1, 2 + 1e-14)); }, false},
        {"rect differs", [](BlockWriter &w) { w.writeRect(1, QRectF(0, 0, 1, 1), QRectF()); }, true},
        {"colour equal", [](BlockWriter &w) { w.writeColor(1, QColor(Qt::red), QColor(Qt::red)); }, false},
        {"no pen", [](BlockWriter &w) { w.writePen(1, QPen(Qt::NoPen), false); }, false},
        {"forced no pen", [](BlockWriter &w) { w.writePen(1, QPen(Qt::NoPen), true); }, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(!xqcBytes(c.write).isEmpty(), c.written) << c.name;
}

// Writes with one writer, reads back with one reader over the same context kind.
class XqcRoundTrip : public XqcCodec {
protected:
    void write(const std::function<void(BlockWriter &)> &writes) { bytes = xqcBytes(writes); }
    BlockReaderXQC &reader()
    {
        reader_.reset(new BlockReaderXQC(bytes, &context));
        return *reader_;
    }
    // The next tag, which must be the expected one.
    void expectTag(BlockReader &r, int expected)
    {
        int tag = 0;
        EXPECT_TRUE(r.nextTag(tag));
        EXPECT_EQ(tag, expected);
    }

    // The next block, which must carry the tag, read with the reader's operation.
    template <class Value>
    void readBlock(BlockReader &r, int expectedTag, void (BlockReader::*read)(Value &), Value &value)
    {
        expectTag(r, expectedTag);
        ASSERT_TRUE(r.beginBlock());
        (r.*read)(value);
        r.endBlock();
    }

    QByteArray bytes;
    StorageInfo context{StorageInfo::formatBinary};
    std::unique_ptr<BlockReaderXQC> reader_;
};

TEST_F(XqcRoundTrip, ValuesOfEveryKindComeBack)
{
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(QColor(10, 20, 30, 40));
    const QColor colour(1, 2, 3, 4);
    write([&](BlockWriter &w) {
        w.beginBlock(1);
        w.writeInt(-20, -5000, 0);
        w.writeUInt(-21, 4000000000u, 0);
        w.writeInt64(-22, -(qint64(1) << 40) - 3, 0);
        w.writeBool(-23, true, false);
        w.writeChar(-24, 'q', 0);
        w.writeColorAlways(-25, colour);
        w.writePointAlways(-26, QPointF(1.5, -2.25));
        w.writeRect(-27, QRectF(1, 2, 3, 4.5), QRectF());
        w.writeStringAlways(-28, QStringLiteral("gr\u00fc\u00dfe \U0001F600"));
        w.writeBytesAlways(-29, QByteArray("\0\1\2", 3));
        w.writeData(-30, "data", 4);
        w.writeImage(31, image);
        w.writeImage(32, QImage());
        w.endBlock();
    });
    BlockReaderXQC &r = reader();
    expectTag(r, 1);
    ASSERT_TRUE(r.beginBlock());
    int i = 0;
    uint u = 0;
    quint64 u64 = 0;
    bool b = false;
    char ch = 0;
    QColor c;
    QPointF p;
    QRectF rect;
    QString s;
    QByteArray bytesRead, data;
    QImage img, nullImage(1, 1, QImage::Format_RGB32);
    expectTag(r, -20), r.readInt(i);
    expectTag(r, -21), r.readUInt(u);
    expectTag(r, -22), r.readUInt64(u64);
    expectTag(r, -23), r.readBool(b);
    expectTag(r, -24), r.readChar(ch);
    expectTag(r, -25), r.readColor(c);
    expectTag(r, -26), r.readPoint(p);
    expectTag(r, -27), r.readRect(rect);
    expectTag(r, -28), r.readString(s);
    expectTag(r, -29), r.readBytes(bytesRead);
    expectTag(r, -30), r.readData(data);
    expectTag(r, 31), r.readImage(img);
    expectTag(r, 32), r.readImage(nullImage);
    EXPECT_TRUE(r.atBlockEnd());
    r.endBlock();
    EXPECT_FALSE(r.hasErrors()) << r.errors().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(i, -5000);
    EXPECT_EQ(u, 4000000000u);
    EXPECT_EQ(qint64(u64), -(qint64(1) << 40) - 3);
    EXPECT_TRUE(b);
    EXPECT_EQ(ch, 'q');
    EXPECT_EQ(c, colour);
    EXPECT_EQ(p, QPointF(1.5, -2.25));
    EXPECT_EQ(rect, QRectF(1, 2, 3, 4.5));
    EXPECT_EQ(s, QStringLiteral("gr\u00fc\u00dfe \U0001F600"));
    EXPECT_EQ(bytesRead, QByteArray("\0\1\2", 3));
    EXPECT_EQ(data, QByteArray("data"));
    EXPECT_EQ(img.convertToFormat(QImage::Format_ARGB32), image);
    EXPECT_TRUE(nullImage.isNull());
}

TEST_F(XqcRoundTrip, AnEmptyBlockReadsAsAbsentAndUnreadContentIsSkipped)
{
    write([](BlockWriter &w) {
        w.beginBlock(5);
        w.endBlock();
        w.beginBlock(6);
        w.writeStringAlways(-1, QStringLiteral("never read"));
        w.writeIntAlways(-2, 1);
        w.endBlock();
        w.writeIntAlways(-3, 42);
    });
    BlockReaderXQC &r = reader();
    expectTag(r, 5);
    EXPECT_FALSE(r.beginBlock());
    expectTag(r, 6);
    ASSERT_TRUE(r.beginBlock());
    r.endBlock();
    expectTag(r, -3);
    int value = 0;
    r.readInt(value);
    EXPECT_EQ(value, 42);
    EXPECT_TRUE(r.atBlockEnd());
    EXPECT_FALSE(r.hasErrors());
}

TEST_F(XqcRoundTrip, PensBrushesAndTransformsComeBack)
{
    QPen pen(QColor(200, 10, 10), 2.5, Qt::DashLine, Qt::RoundCap, Qt::MiterJoin);
    pen.setCosmetic(true);
    const QTransform transform(2, 0.5, -0.25, 3, 10, -20);
    write([&](BlockWriter &w) {
        w.writePen(1, pen, false);
        w.writeBrush(2, QBrush(), true);
        w.writeBrush(3, QBrush(QColor(1, 2, 3), Qt::Dense4Pattern), false);
        w.writeTransform(4, transform);
    });
    BlockReaderXQC &r = reader();
    QPen penRead;
    QBrush noBrush(Qt::red), patterned;
    QTransform transformRead;
    readBlock(r, 1, &BlockReader::readPen, penRead);
    readBlock(r, 2, &BlockReader::readBrush, noBrush);
    readBlock(r, 3, &BlockReader::readBrush, patterned);
    readBlock(r, 4, &BlockReader::readTransform, transformRead);
    EXPECT_FALSE(r.hasErrors());
    EXPECT_EQ(penRead, pen);
    EXPECT_EQ(noBrush.style(), Qt::NoBrush);
    EXPECT_EQ(patterned.style(), Qt::Dense4Pattern);
    EXPECT_EQ(patterned.color(), QColor(0, 0, 0)) << "only solid brushes keep their colour";
    EXPECT_EQ(transformRead, transform);
}

TEST_F(XqcRoundTrip, PenAndBrushBlocksFillMissingFieldsWithDefaults)
{
    write([](BlockWriter &w) {
        w.beginBlock(1);
        w.writeRealAlways(tagPenWidth, 2.5);
        w.endBlock();
        w.beginBlock(2);
        w.writeColorAlways(tagColor, Qt::red);
        w.endBlock();
        w.beginBlock(3);
        w.writeRealAlways(-7, 10);
        w.writeRealAlways(-8, 20);
        w.endBlock();
    });
    BlockReaderXQC &r = reader();
    QPen pen;
    QBrush brush;
    QTransform transform;
    readBlock(r, 1, &BlockReader::readPen, pen);
    EXPECT_EQ(pen, QPen(QBrush(Qt::black), 2.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // Without a style a brush is solid.
    readBlock(r, 2, &BlockReader::readBrush, brush);
    EXPECT_EQ(brush, QBrush(Qt::red, Qt::SolidPattern));
    readBlock(r, 3, &BlockReader::readTransform, transform);
    EXPECT_EQ(transform, QTransform::fromTranslate(10, 20));
}

TEST_F(XqcRoundTrip, GradientBrushesKeepTheirGradient)
{
    QLinearGradient gradient(0, 0, 100, 50);
    gradient.setColorAt(0, Qt::red);
    gradient.setColorAt(1, Qt::blue);
    write([&](BlockWriter &w) { w.writeBrush(1, QBrush(gradient), false); });
    BlockReaderXQC &r = reader();
    QBrush brush;
    readBlock(r, 1, &BlockReader::readBrush, brush);
    ASSERT_NE(brush.gradient(), nullptr);
    EXPECT_EQ(brush.style(), Qt::LinearGradientPattern);
    const auto *linear = static_cast<const QLinearGradient *>(brush.gradient());
    EXPECT_EQ(linear->finalStop(), QPointF(100, 50));
    EXPECT_EQ(linear->stops(), gradient.stops());
}

TEST_F(XqcRoundTrip, VariantTreesComeBackTyped)
{
    const QVariantMap inner{{QStringLiteral("d"), QStringLiteral("text")}};
    const QVariantMap map{
        {QStringLiteral("a"), 1},
        {QStringLiteral("b"), QVariantList{true, QStringLiteral("x"), 2.5, QVariantList{-3}}},
        {QStringLiteral("c"), inner},
        {QStringLiteral("empty"), QVariantMap()},
    };
    write([&](BlockWriter &w) { w.writeVariantMap(7, map); });
    BlockReaderXQC &r = reader();
    expectTag(r, 7);
    QVariant read;
    EXPECT_TRUE(r.readVariantMap(read));
    EXPECT_FALSE(r.hasErrors());
    QVariantMap expected = map;
    expected.remove(QStringLiteral("empty"));
    EXPECT_EQ(read.toMap(), expected);
    EXPECT_EQ(read.toMap().value(QStringLiteral("a")).userType(), QMetaType::Int);
    EXPECT_EQ(read.toMap().value(QStringLiteral("b")).toList().value(0).userType(), QMetaType::Bool);
}

TEST_F(XqcRoundTrip, BlocksLeftOpenLeaveNothingBehind)
{
    QByteArray bytes("kept");
    {
        BlockWriterXQC writer(&bytes, &context);
        writer.writeIntAlways(1, 2);
        writer.beginBlock(-1);
        writer.writeStringAlways(3, QString(500, QLatin1Char('x')));
    }
    EXPECT_EQ(hex(bytes), hex(QByteArray("kept")) + " 79 7a");
}

// Package files frame the block data with items of their own before and after it.
TEST_F(XqcRoundTrip, StreamReadersLeaveTheDeviceJustAfterTheirData)
{
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    for (QIODevice *device : {static_cast<QIODevice *>(&file), static_cast<QIODevice *>(&buffer)}) {
        {
            QDataStream out(device);
            out << qint32(8);
            BlockWriterXQC writer(&out, &context);
            writer.writeIntAlways(1, 300);
            writer.beginBlock(2);
            writer.writeIntAlways(3, 4);
            writer.endBlock();
            out << qint32(-1);
        }
        device->seek(0);
        QDataStream in(device);
        qint32 version = 0, trailer = 0;
        in >> version;
        {
            BlockReaderXQC reader(&in, &context);
            int tag = 0, value = 0;
            reader.nextTag(tag);
            reader.readInt(value);
            EXPECT_EQ(value, 300);
            reader.nextTag(tag);
            EXPECT_TRUE(reader.beginBlock());
            reader.endBlock();
        }
        in >> trailer;
        EXPECT_EQ(version, 8);
        EXPECT_EQ(trailer, -1);
    }
}

} // namespace
