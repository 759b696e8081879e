#include "JsonTestSupport.h"

#include "model/storage/BlockTags.h"

#include <gtest/gtest.h>

#include <QBrush>
#include <QImage>
#include <QPen>
#include <QTransform>
#include <QVariant>

namespace {

using jsontest::isValidJson;
using jsontest::jsonMembers;
using jsontest::jsonText;
using Write = std::function<void(BlockWriter &)>;

class JsonWriter : public ::testing::Test {
protected:
    void SetUp() override { jsontest::installProbeFactory(); }
};

TEST_F(JsonWriter, CompactAndPrettyLayout)
{
    const Write write = [](BlockWriter &w) {
        w.writeIntAlways(tagVersion, 8);
        w.beginBlock(tagFont);
        w.writeString(tagName, "Sans", QString());
        if (w.beginArray(tagGlyphs, 1)) {
            w.beginBlock(noBlockTag);
            w.writeInt(tagIndex, 3, 0);
            w.endBlock();
            w.endArray();
        }
        w.endBlock();
    };
    EXPECT_EQ(jsonText(write), "{\"version\":8,\"font\":{\"name\":\"Sans\",\"glyphs\":[{\"index\":3}]}\n}\n");
    EXPECT_EQ(jsonText(write, true), "{\n"
                                     "  \"version\":8,\n"
                                     "  \"font\":{\n"
                                     "    \"name\":\"Sans\",\n"
                                     "    \"glyphs\":[\n"
                                     "      {\n"
                                     "        \"index\":3\n"
                                     "      }\n"
                                     "    ]\n"
                                     "  }\n"
                                     "}\n");
}

TEST_F(JsonWriter, DefaultsLeaveNoTraceAndNoStrayComma)
{
    const Write defaults = [](BlockWriter &w) {
        w.writeInt(tagIndex, 5, 5);
        w.writeString(tagName, QString(), "x");
        w.writeReal(tagAdvanceWidth, 1.0000005, 1);
        w.beginArray(tagGlyphs, 0);
        w.writeInt(tagObjectType, 0, 0xFFFFFF);
        w.writeInt(tagElementDataType, 4, 0);
    };
    EXPECT_EQ(jsonText(defaults), "{\n}\n");
    EXPECT_EQ(jsonText(defaults, true), "{\n}\n");
    EXPECT_EQ(jsonMembers([](BlockWriter &w) {
                  w.writeInt(tagIndex, 1, 0);
                  w.beginArray(tagGlyphs, 0);
                  w.writeInt(tagPosition, 2, 0);
              }),
              "\"index\":1,\"position\":2");
}

TEST_F(JsonWriter, AttributeForms)
{
    struct Case {
        const char *what;
        Write write;
        const char *members;
    } cases[] = {
        {"forced int", [](BlockWriter &w) { w.writeInt(tagIndex, 7, 0xFFFFFF); }, "\"index\":7"},
        {"forced int at its default", [](BlockWriter &w) { w.writeInt(tagIndex, 0xFFFFFF, 0xFFFFFF); },
         "\"index\":16777215"},
        {"minus one is no marker", [](BlockWriter &w) { w.writeInt(tagIndex, -1, -1); }, ""},
        {"objectType", [](BlockWriter &w) { w.writeInt(tagObjectType, 62, 0xFFFFFF); }, "\"objectType\":62"},
        {"int64 unsigned", [](BlockWriter &w) { w.writeInt64Always(tagIndex, -1); },
         "\"index\":18446744073709551615"},
        {"uint", [](BlockWriter &w) { w.writeUInt(tagIndex, 4000000000u, 0); }, "\"index\":4000000000"},
        {"real", [](BlockWriter &w) { w.writeReal(tagAdvanceWidth, 1.000002, 1); }, "\"advanceWidth\":1"},
        {"forced real", [](BlockWriter &w) { w.writeReal(tagAdvanceWidth, 16777215.0, 16777215.0); },
         "\"advanceWidth\":16777215"},
        {"tiny real", [](BlockWriter &w) { w.writeRealAlways(tagAdvanceWidth, 1e-9); }, "\"advanceWidth\":0"},
        {"bool", [](BlockWriter &w) { w.writeBool(tagLocked, true, false); }, "\"locked\":true"},
        {"bool always", [](BlockWriter &w) { w.writeBoolAlways(tagLocked, false); }, "\"locked\":false"},
        {"char quote", [](BlockWriter &w) { w.writeChar(tagMark, '"', 0); }, "\"mark\":\"\\\"\""},
        {"char backslash", [](BlockWriter &w) { w.writeUChar(tagMark, '\\', 0); }, "\"mark\":\"\\\\\""},
        {"char latin-1", [](BlockWriter &w) { w.writeUChar(tagMark, 0xE9, 0); }, "\"mark\":\"\xC3\xA9\""},
        {"string always empty", [](BlockWriter &w) { w.writeStringAlways(tagName, QString()); }, "\"name\":\"\""},
        {"bytes as text", [](BlockWriter &w) { w.writeBytes(tagId, "g1"); }, "\"id\":\"g1\""},
        {"invalid UTF-8 bytes", [](BlockWriter &w) { w.writeBytesAlways(tagId, "a\xFF"); },
         "\"id\":\"a\xEF\xBF\xBD\""},
        {"data", [](BlockWriter &w) { w.writeData(tagXml, "\x01\xAB", 2); }, "\"xml\":\"01ab\""},
        {"no data", [](BlockWriter &w) { w.writeData(tagXml, "x", 0); }, ""},
        {"point", [](BlockWriter &w) { w.writePoint(tagPosition, QPointF(0.00000005, 12.5), QPointF()); },
         "\"position\":\"0 12.5\""},
        {"fuzzy point", [](BlockWriter &w) { w.writePoint(tagPosition, QPointF(1e-13, 0), QPointF()); }, ""},
        {"rect", [](BlockWriter &w) { w.writeRect(tagBrect, QRectF(1, 2, 3, 4), QRectF()); }, "\"brect\":\"1 2 3 4\""},
        {"colour", [](BlockWriter &w) { w.writeColor(tagColor, QColor(255, 0, 0, 128), Qt::black); },
         "\"color\":\"#80ff0000\""},
        {"colour at default", [](BlockWriter &w) { w.writeColor(tagColor, Qt::black, Qt::black); }, ""},
        {"unknown tag", [](BlockWriter &w) { w.writeIntAlways(-5555, 1); }, "\"undefined_tag_-5555\":1"},
        {"transform", [](BlockWriter &w) { w.writeTransform(tagTransform, QTransform::fromTranslate(10, 20)); },
         "\"transform\":{\"xOffset\":10,\"yOffset\":20}"},
        {"identity transform", [](BlockWriter &w) { w.writeTransform(tagTransform, QTransform()); }, ""},
        {"raw values", [](BlockWriter &w) {
             w.beginArray(tagIndexed, 4);
             w.writeRawInt(-4);
             w.writeRawFloat(0.25f);
             w.writeRawString("a\nb");
             w.writeRawBytes("\x0f");
             w.endArray();
         },
         "\"indexed\":[-4,0.25,\"a\\nb\",\"0f\"]"},
    };
    for (const Case &c : cases) {
        const QString text = jsonText(c.write);
        EXPECT_EQ(jsonMembers(c.write).toStdString(), c.members) << c.what;
        EXPECT_TRUE(isValidJson(text)) << c.what << ": " << text.toStdString();
    }
}

TEST_F(JsonWriter, RealsFollowTheContextPrecision)
{
    const Write write = [](BlockWriter &w) { w.writeRealAlways(tagAdvanceWidth, 2.123456789012); };
    EXPECT_EQ(jsonMembers(write, 4), "\"advanceWidth\":2.1235");
    EXPECT_EQ(jsonMembers(write, 8), "\"advanceWidth\":2.12345679");
    EXPECT_EQ(jsonMembers(write, 16), "\"advanceWidth\":2.123456789");
}

TEST_F(JsonWriter, KeyedMembersInsideArraysAreWrapped)
{
    const Write write = [](BlockWriter &w) {
        w.beginArray(tagGlyphs, 4);
        w.beginBlock(tagGlyph);
        w.writeIntAlways(tagIndex, 1);
        w.endBlock();
        w.writeIntAlways(tagIndex, 2);
        w.beginArray(tagLayers, 1);
        w.writeRawInt(3);
        w.endArray();
        w.beginBlock(noBlockTag);
        w.endBlock();
        w.endArray();
    };
    const QString text = jsonText(write);
    EXPECT_EQ(jsonMembers(write),
              "\"glyphs\":[{\"glyph\":{\"index\":1}},{\"index\":2},{\"layers\":[3]},{}]");
    EXPECT_TRUE(isValidJson(text)) << text.toStdString();
    EXPECT_TRUE(isValidJson(jsonText(write, true)));
}

TEST_F(JsonWriter, UnkeyedMembersOfAnObjectGetAnEmptyKey)
{
    const Write write = [](BlockWriter &w) {
        w.writeRawInt(1);
        w.beginBlock(noBlockTag);
        w.endBlock();
    };
    EXPECT_EQ(jsonMembers(write), "\"\":1,\"\":{}");
    EXPECT_TRUE(isValidJson(jsonText(write)));
}

TEST_F(JsonWriter, Variants)
{
    struct Case {
        QVariant value;
        const char *members;
    } cases[] = {
        {QVariant("12"), "\"v\":12"},
        {QVariant("1.50"), "\"v\":1.5"},
        {QVariant("-3"), "\"v\":-3"},
        {QVariant(true), "\"v\":true"},
        {QVariant(2.5), "\"v\":2.5"},
        {QVariant("12abc"), "\"v\":\"12abc\""},
        {QVariant("007"), "\"v\":\"007\""},
        {QVariant("+5"), "\"v\":\"+5\""},
        {QVariant(QVariantList()), ""},
        {QVariant(QVariantMap()), ""},
        {QVariant(), ""},
        {QVariant(QVariantList{1, "a", QVariantList{2}, QVariantMap{{"k", 3}}}), "\"v\":[1,\"a\",[2],{\"k\":3}]"},
        {QVariant(QVariantMap{{"b", 1}, {"a", QVariantMap{{"id", "x"}, {"", 2}}}}),
         "\"v\":{\"a\":{\"\":2,\"id\":\"x\"},\"b\":1}"},
    };
    for (const Case &c : cases) {
        const Write write = [&c](BlockWriter &w) { w.writeVariant("v", c.value); };
        EXPECT_EQ(jsonMembers(write).toStdString(), c.members) << c.value.toString().toStdString();
        EXPECT_TRUE(isValidJson(jsonText(write)));
    }
    EXPECT_EQ(jsonMembers([](BlockWriter &w) { w.writeVariantMap(tagGradient, QVariantMap{{"type", 1}}); }),
              "\"gradient\":{\"type\":1}");
    EXPECT_EQ(jsonMembers([](BlockWriter &w) { w.writeVariantMap(tagGradient, QVariant(3)); }), "");
}

TEST_F(JsonWriter, PensAndBrushes)
{
    struct Case {
        const char *what;
        Write write;
        const char *members;
    } cases[] = {
        {"solid black brush", [](BlockWriter &w) { w.writeBrush(tagBrush, QBrush(Qt::black), false); }, ""},
        {"no brush", [](BlockWriter &w) { w.writeBrush(tagBrush, QBrush(), false); }, ""},
        {"forced no brush", [](BlockWriter &w) { w.writeBrush(tagBrush, QBrush(), true); },
         "\"brush\":{\"style\":0}"},
        {"red brush", [](BlockWriter &w) { w.writeBrush(tagBrush, QBrush(Qt::red), false); },
         "\"brush\":{\"color\":\"red\"}"},
        {"pattern", [](BlockWriter &w) { w.writeBrush(tagBrush, QBrush(Qt::red, Qt::Dense4Pattern), false); },
         "\"brush\":{\"style\":5}"},
        {"no pen", [](BlockWriter &w) { w.writePen(tagPen, QPen(Qt::NoPen), false); }, ""},
        {"wide pen", [](BlockWriter &w) { w.writePen(tagPen, QPen(Qt::black, 2.5), false); },
         "\"pen\":{\"penWidth\":2.5}"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(jsonMembers(c.write).toStdString(), c.members) << c.what;
}

TEST_F(JsonWriter, AnObjectWrittenTwiceIsItsIdOrItsPlaceTheSecondTime)
{
    const mvObject named = jsontest::makeProbe(ModelType::Glyph, "n");
    named.impl()->setAttribute(QStringLiteral("id"), QStringLiteral("g7"));
    const mvObject anonymous = jsontest::makeProbe(ModelType::Glyph, "a");
    const Write write = [&](BlockWriter &w) {
        w.writeObject(tagGlyph, named);
        w.writeObject(tagGlyph, named);
        w.writeObject(tagGlyph, anonymous);
        w.writeObject(tagGlyph, anonymous);
        w.beginArray(tagGlyphs, 2);
        w.writeObject(noBlockTag, anonymous);
        w.writeObject(noBlockTag, named);
        w.endArray();
    };
    EXPECT_EQ(jsonMembers(write), "\"glyph\":{\"id\":\"g7\",\"name\":\"n\"},\"glyph\":\"g7\","
                                  "\"glyph\":{\"name\":\"a\"},\"glyph\":{\"href\":\"1\"},"
                                  "\"glyphs\":[{\"href\":\"1\"},\"g7\"]");

    BlockWriterJSON::ReferenceIds ids;
    ids.insert(anonymous.impl(), QStringLiteral("r1"));
    const QString withIds = jsonText(
        [&](BlockWriter &w) {
            w.writeObject(tagLayer, anonymous);
            w.writeObject(tagLayer, anonymous);
        },
        false, 4, ids);
    EXPECT_EQ(withIds, "{\"layer\":{\"objectType\":62,\"id\":\"r1\",\"name\":\"a\"},\"layer\":\"r1\"\n}\n");
}

TEST_F(JsonWriter, NullAndReleasedObjectsWriteNothing)
{
    const mvObject released = jsontest::makeProbe(ModelType::Glyph, "r");
    released.impl()->release();
    EXPECT_EQ(jsonMembers([&](BlockWriter &w) {
                  w.writeObject(tagGlyph, mvObject());
                  w.writeObject(tagGlyph, released);
              }),
              "");
}

TEST_F(JsonWriter, ImagesArePngInHexadecimal)
{
    QImage image(2, 1, QImage::Format_ARGB32);
    image.fill(Qt::red);
    const QString text = jsonText([&](BlockWriter &w) { w.writeImage(tagImage, image); });
    EXPECT_TRUE(text.startsWith("{\"image\":{\"PNG\":\"89504e47")) << text.toStdString();
    StorageInfo context(StorageInfo::formatJSON);
    BlockReaderQJSON reader(text.toUtf8(), &context);
    ASSERT_TRUE(reader.beginBlock());
    int tag = 0;
    ASSERT_TRUE(reader.nextTag(tag));
    QImage back;
    reader.readImage(back);
    EXPECT_EQ(back.convertToFormat(QImage::Format_ARGB32), image);
}

TEST_F(JsonWriter, OutputIsDeterministic)
{
    const Write write = [](BlockWriter &w) {
        w.writeVariant("v", QVariantHash{{"z", 1}, {"a", 2}, {"m", QVariantList{1.25, "x"}}});
        w.writeColor(tagColor, QColor("#808080"), Qt::black);
    };
    const QString first = jsonText(write, true);
    EXPECT_EQ(first, jsonText(write, true));
    EXPECT_TRUE(first.contains("\"grey\"")) << first.toStdString();
}

} // namespace
