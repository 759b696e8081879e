#include "JsonTestSupport.h"

#include "model/storage/BlockTags.h"

#include <gtest/gtest.h>

#include <QBrush>
#include <QPen>
#include <QVariant>

#include <random>

namespace {

using jsontest::AnyJsonReader;
using jsontest::ReaderKind;

// Reads whatever the text holds the way objects do: objects under "glyph", arrays of
// layers, nested blocks, variants and scalars. Answers whether the read failed visibly.
class Walker {
public:
    explicit Walker(BlockReader &reader) : reader_(reader) {}

    bool failed()
    {
        try {
            if (reader_.beginBlock()) {
                walkBlock();
                reader_.endBlock();
            }
        } catch (const StorageInfo::BlockParserException &) {
            return true;
        }
        return reader_.hasErrors();
    }

private:
    void walkBlock()
    {
        int tag = 0;
        while (reader_.nextTag(tag)) {
            mvObject object;
            QVariant variant;
            if (tag == tagGlyph) {
                reader_.readObject(object);
            } else if (tag == tagLib) {
                reader_.readVariant(variant);
            } else if (tag == tagPen && reader_.beginBlock()) {
                QPen pen;
                reader_.readPen(pen);
                reader_.endBlock();
            } else if (reader_.beginBlock()) {
                walkBlock();
                reader_.endBlock();
            } else if (reader_.beginArray()) {
                while (!reader_.atBlockEnd())
                    reader_.readTypedObject(object, ModelType::Layer);
                reader_.endArray();
            }
        }
    }

    BlockReader &reader_;
};

QByteArray sampleDocument()
{
    mvObject glyph = jsontest::makeProbe(ModelType::Glyph, QString::fromUtf8("gl\"yph é"));
    mvObject shared = jsontest::makeProbe(ModelType::Layer, "shared");
    shared.impl()->setAttribute(QStringLiteral("id"), QStringLiteral("L1"));
    jsontest::ProbeImpl *a = jsontest::probe(glyph);
    a->width = -12.375;
    a->link = jsontest::makeProbe(ModelType::Glyph, "B");
    a->parts = {shared, jsontest::makeProbe(ModelType::Layer, "plain"), shared};
    a->partTag = tagLayer;
    return jsontest::jsonText(
               [&](BlockWriter &w) {
                   w.writeIntAlways(tagVersion, 8);
                   w.writeObject(tagGlyph, glyph);
                   w.writeVariant("lib", QVariantMap{{"k", QVariantList{1, "two", 3.5, true}}});
                   w.writePen(tagPen, QPen(Qt::red, 2), false);
                   w.beginBlock(tagMeta);
                   w.writeInt64Always(tagIndex, -5);
                   w.writePoint(tagPosition, QPointF(1, 2), QPointF());
                   w.endBlock();
               },
               true)
        .toUtf8();
}

class JsonDamagedInput : public ::testing::TestWithParam<ReaderKind> {
protected:
    void SetUp() override { jsontest::installProbeFactory(); }

    bool readFails(const QByteArray &text)
    {
        StorageInfo context(StorageInfo::formatJSON);
        AnyJsonReader reader(GetParam(), text, &context);
        return Walker(*reader).failed();
    }
};

TEST_P(JsonDamagedInput, TheSampleReadsCleanly)
{
    EXPECT_FALSE(readFails(sampleDocument()));
}

TEST_P(JsonDamagedInput, EveryCutBeforeTheLastBraceFails)
{
    const QByteArray text = sampleDocument();
    const int lastBrace = text.lastIndexOf('}');
    for (int length = 0; length <= lastBrace; ++length)
        EXPECT_TRUE(readFails(text.left(length))) << length;
}

TEST_P(JsonDamagedInput, FlippedBitsNeverCrashOrHang)
{
    const QByteArray text = sampleDocument();
    std::mt19937 random(20261217);
    std::uniform_int_distribution<int> position(0, text.size() - 1);
    std::uniform_int_distribution<int> bit(0, 7);
    std::uniform_int_distribution<int> flips(1, 4);
    int failures = 0;
    for (int round = 0; round < 10000; ++round) {
        QByteArray damaged = text;
        for (int i = flips(random); i > 0; --i)
            damaged[position(random)] = static_cast<char>(damaged[position(random)] ^ (1 << bit(random)));
        failures += readFails(damaged) ? 1 : 0;
    }
    EXPECT_GT(failures, 0);
}

TEST_P(JsonDamagedInput, DeepNestingIsRefused)
{
    const QByteArray arrays = "{\"lib\":" + QByteArray(100000, '[') + QByteArray(100000, ']') + "}";
    EXPECT_TRUE(readFails(arrays));
    QByteArray objects = "{";
    for (int i = 0; i < 20000; ++i)
        objects += "\"meta\":{";
    objects += QByteArray(20001, '}');
    EXPECT_TRUE(readFails(objects));
}

INSTANTIATE_TEST_SUITE_P(BothReaders, JsonDamagedInput, ::testing::Values(ReaderKind::Document, ReaderKind::Tokens),
                         [](const auto &info) { return std::string(jsontest::readerName(info.param)); });

} // namespace
