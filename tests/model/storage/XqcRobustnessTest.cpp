#include "StorageTestObjects.h"
#include "StorageTestSupport.h"

#include "model/storage/BlockReaderXQC.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPen>
#include <QVariant>

#include <random>

namespace {

using storagetest::makeNode;
using storagetest::node;
using storagetest::xqcBytes;

// A stream with every kind of item: an object graph with shared objects, values, a
// pen, a variant tree, an image and counted data.
QByteArray sampleStream()
{
    const mvObject root = makeNode(61, 7);
    const mvObject shared = makeNode(47, 8);
    node(root).children = {shared, makeNode(47, 9), shared};
    node(root).link = makeNode(62, 10);
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::green);
    return xqcBytes([&](BlockWriter &w) {
        w.beginBlock(1);
        w.writeObject(tagLayer, root);
        w.writeStringAlways(-5, QStringLiteral("text"));
        w.writeRealAlways(-6, 12.3456);
        w.writePen(2, QPen(Qt::red, 3), false);
        w.writeVariantMap(3, QVariantMap{{QStringLiteral("k"), QVariantList{1, QStringLiteral("v")}}});
        w.writeImage(4, image);
        w.writeData(-7, "counted", 7);
        w.endBlock();
    });
}

// Reads the sample as its writer wrote it; true when all of it came back. Object
// reads may throw.
bool readSample(BlockReader &r)
{
    int tag = 0;
    if (!r.nextTag(tag) || tag != 1 || !r.beginBlock())
        return false;
    mvObject root;
    QString text;
    double real = 0;
    QPen pen;
    QVariant variant;
    QImage image;
    QByteArray data;
    while (r.nextTag(tag)) {
        switch (tag) {
        case tagLayer: r.readObject(root); break;
        case -5: r.readString(text); break;
        case -6: r.readReal(real); break;
        case 2:
            if (r.beginBlock()) {
                r.readPen(pen);
                r.endBlock();
            }
            break;
        case 3: r.readVariantMap(variant); break;
        case 4: r.readImage(image); break;
        case -7: r.readData(data); break;
        default: return false;
        }
    }
    r.endBlock();
    return !r.hasErrors() && !root.isNull() && node(root).children.size() == 3 &&
           node(root).children[0] == node(root).children[2] && text == QLatin1String("text") &&
           pen.widthF() == 3 && !image.isNull() && data == "counted" &&
           variant.toMap().value(QStringLiteral("k")).toList().size() == 2;
}

class XqcRobustness : public ::testing::Test {
protected:
    static void SetUpTestSuite() { storagetest::ensureStorageEnvironment(); }
    void SetUp() override { mvModel::instance()->setFactory(new storagetest::NodeFactory(&made)); }
    void TearDown() override { mvModel::instance()->setFactory(nullptr); }

    // Whether the bytes read as the complete sample; failed reads must say so.
    bool readsAsSample(const QByteArray &bytes, bool *reportedFailure = nullptr)
    {
        StorageInfo context(StorageInfo::formatBinary);
        BlockReaderXQC reader(bytes, &context);
        bool complete = false;
        bool threw = false;
        try {
            complete = readSample(reader);
        } catch (const StorageInfo::BlockParserException &) {
            threw = true;
        }
        if (reportedFailure)
            *reportedFailure = threw || reader.hasErrors();
        // Damaged references can make nodes refer to each other in a ring.
        for (const mvObject &object : context.readObjects) {
            if (!object.isNull()) {
                node(object).children.clear();
                node(object).link = mvObject();
            }
        }
        return complete;
    }

    int made = 0;
};

TEST_F(XqcRobustness, TheSampleReadsBackWhole)
{
    EXPECT_TRUE(readsAsSample(sampleStream()));
}

TEST_F(XqcRobustness, EveryTruncationFailsTheRead)
{
    const QByteArray sample = sampleStream();
    for (int length = 1; length < sample.size(); ++length) {
        bool reported = false;
        EXPECT_FALSE(readsAsSample(sample.left(length), &reported)) << length;
        EXPECT_TRUE(reported) << "a read of " << length << " bytes ended silently";
    }
}

TEST_F(XqcRobustness, FlippedBitsNeverCrashOrHang)
{
    const QByteArray sample = sampleStream();
    std::mt19937 random(20261217);
    std::uniform_int_distribution<int> position(0, sample.size() * 8 - 1);
    std::uniform_int_distribution<int> flips(1, 4);
    for (int trial = 0; trial < 3000; ++trial) {
        QByteArray damaged = sample;
        for (int i = flips(random); i > 0; --i) {
            const int bit = position(random);
            damaged[bit / 8] = char(damaged[bit / 8] ^ (1 << (bit % 8)));
        }
        readsAsSample(damaged);
    }
}

TEST_F(XqcRobustness, CountsAndLengthsAreBoundedByTheBlock)
{
    const struct {
        const char *name;
        const char *bytes;
        std::function<void(BlockReaderXQC &)> read;
    } cases[] = {
        {"block longer than the input", "79 ff 7f ff ff ff 78", [](BlockReaderXQC &r) { r.beginBlock(); }},
        {"negative block length", "79 77 78", [](BlockReaderXQC &r) { r.beginBlock(); }},
        {"text longer than its block", "79 7d ff ff ff f0 00",
         [](BlockReaderXQC &r) { r.beginBlock(); int t; r.nextTag(t); QString s; r.readString(s); }},
        {"text of odd length", "79 00 00 00 03 00 41 00", [](BlockReaderXQC &r) { QString s; r.readString(s); }},
        {"bytes past the end", "79 00 00 01 00 41", [](BlockReaderXQC &r) { QByteArray b; r.readBytes(b); }},
        {"huge data count", "79 ff 7f ff ff ff 41", [](BlockReaderXQC &r) { QByteArray b; r.readData(b); }},
        {"negative data count", "79 77 41", [](BlockReaderXQC &r) { QByteArray b; r.readData(b); }},
        {"number cut short", "79 ff 00", [](BlockReaderXQC &r) { int v; r.readInt(v); }},
        {"real cut short", "79 70 00 00", [](BlockReaderXQC &r) { double v; r.readReal(v); }},
        {"tag without a value", "79", [](BlockReaderXQC &r) { int t; r.nextTag(t); }},
        {"value read past its block", "79 79 79 7a",
         [](BlockReaderXQC &r) { r.beginBlock(); int v; r.readInt(v); r.readInt(v); }},
    };
    for (const auto &c : cases) {
        StorageInfo context;
        BlockReaderXQC reader(QByteArray::fromHex(QByteArray(c.bytes).replace(' ', "")), &context);
        int tag = 0;
        if (QByteArray(c.name) != "tag without a value")
            reader.nextTag(tag);
        c.read(reader);
        EXPECT_TRUE(reader.hasErrors()) << c.name;
        int next = 0;
        EXPECT_FALSE(reader.nextTag(next)) << c.name << ": a failed reader stops";
        EXPECT_TRUE(reader.atBlockEnd()) << c.name;
    }
}

TEST_F(XqcRobustness, ImagesTooLargeForMemoryAreRefused)
{
    // A PNG header claiming 100000 by 100000 pixels, behind the stream's non-null marker.
    const QByteArray png = QByteArray::fromHex("89504e470d0a1a0a0000000d49484452000186a0000186a00806000000a8520bc8");
    // Tag 4, the body length, then the body.
    QByteArray stream = QByteArray::fromHex("7c");
    stream += char(120 + 4 + png.size());
    stream += QByteArray::fromHex("00000001") + png;
    StorageInfo context;
    BlockReaderXQC reader(stream, &context);
    int tag = 0;
    reader.nextTag(tag);
    QImage image(1, 1, QImage::Format_RGB32);
    reader.readImage(image);
    ASSERT_TRUE(reader.hasErrors());
    EXPECT_TRUE(reader.errors().first().contains(QLatin1String("too large")));
    EXPECT_EQ(image.size(), QSize(1, 1));
}

TEST_F(XqcRobustness, NestingIsLimited)
{
    const int levels = BlockReaderXQC::maxDepth + 50;
    const QByteArray bytes = xqcBytes([&](BlockWriter &w) {
        for (int i = 0; i < levels; ++i)
            w.beginBlock(1);
        w.writeIntAlways(-1, 1);
        for (int i = 0; i < levels; ++i)
            w.endBlock();
    });
    StorageInfo context;
    BlockReaderXQC reader(bytes, &context);
    int opened = 0;
    int tag = 0;
    while (reader.nextTag(tag) && reader.beginBlock())
        ++opened;
    EXPECT_EQ(opened, BlockReaderXQC::maxDepth);
    EXPECT_TRUE(reader.hasErrors());
}

TEST_F(XqcRobustness, DeeplyNestedVariantsStopAtTheLimit)
{
    QVariant nested = 1;
    for (int i = 0; i < BlockReaderXQC::maxDepth + 10; ++i)
        nested = QVariantList{nested};
    const QByteArray bytes = xqcBytes([&](BlockWriter &w) { w.writeVariantMap(3, QVariantMap{{QStringLiteral("k"), nested}}); });
    StorageInfo context;
    BlockReaderXQC reader(bytes, &context);
    int tag = 0;
    reader.nextTag(tag);
    QVariant read;
    EXPECT_FALSE(reader.readVariantMap(read));
    EXPECT_TRUE(reader.hasErrors());
}

} // namespace
