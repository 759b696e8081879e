#include "JsonTestSupport.h"

#include "model/storage/BlockTags.h"

#include <gtest/gtest.h>

#include <QBrush>
#include <QLinearGradient>
#include <QPen>
#include <QTransform>
#include <QVariant>

namespace {

using jsontest::AnyJsonReader;
using jsontest::ReaderKind;

// What both JSON readers must agree on, run once with each.
class JsonReaders : public ::testing::TestWithParam<ReaderKind> {
protected:
    void SetUp() override { jsontest::installProbeFactory(); }

    AnyJsonReader reader(const QByteArray &text) { return AnyJsonReader(GetParam(), text, &context); }

    // Reads the root's "glyph" member as an object.
    mvObject readRootGlyph(const QByteArray &text, QStringList *errors = nullptr)
    {
        AnyJsonReader r = reader(text);
        mvObject glyph;
        EXPECT_TRUE(r->beginBlock());
        int tag = 0;
        while (r->nextTag(tag)) {
            if (tag == tagGlyph)
                r->readObject(glyph);
        }
        r->endBlock();
        if (errors)
            *errors = r->errors();
        else
            EXPECT_FALSE(r->hasErrors()) << r->errors().join("; ").toStdString();
        return glyph;
    }

    StorageInfo context{StorageInfo::formatJSON};
};

struct ProbeGraph {
    mvObject glyph = jsontest::makeProbe(ModelType::Glyph, "A");
    mvObject shared = jsontest::makeProbe(ModelType::Layer, "shared");

    explicit ProbeGraph(int partTag)
    {
        shared.impl()->setAttribute(QStringLiteral("id"), QStringLiteral("L1"));
        jsontest::ProbeImpl *a = jsontest::probe(glyph);
        a->width = 500.5;
        a->link = jsontest::makeProbe(ModelType::Glyph, "B");
        a->parts = {shared, jsontest::makeProbe(ModelType::Layer, "plain"), shared};
        a->partTag = partTag;
    }

    QByteArray text(bool pretty) const
    {
        return jsontest::jsonText([this](BlockWriter &w) { w.writeObject(tagGlyph, glyph); }, pretty).toUtf8();
    }
};

TEST_P(JsonReaders, ReadBackWhatTheWriterWrote)
{
    for (const int partTag : {int(noBlockTag), int(tagLayer)}) {
        for (const bool pretty : {false, true}) {
            const ProbeGraph graph(partTag);
            context = StorageInfo(StorageInfo::formatJSON);
            const mvObject glyph = readRootGlyph(graph.text(pretty));
            SCOPED_TRACE(graph.text(pretty).toStdString());
            ASSERT_FALSE(glyph.isNull());
            const jsontest::ProbeImpl *a = jsontest::probe(glyph);
            EXPECT_EQ(glyph.typeId(), ModelType::Glyph);
            EXPECT_EQ(a->label, "A");
            EXPECT_EQ(a->width, 500.5);
            ASSERT_FALSE(a->link.isNull());
            EXPECT_EQ(jsontest::probe(a->link)->label, "B");
            ASSERT_EQ(a->parts.size(), 3);
            ASSERT_FALSE(a->parts[0].isNull());
            EXPECT_EQ(a->parts[0].typeId(), ModelType::Layer);
            EXPECT_EQ(jsontest::probe(a->parts[0])->label, "shared");
            EXPECT_EQ(jsontest::probe(a->parts[1])->label, "plain");
            EXPECT_EQ(a->parts[2], a->parts[0]);
        }
    }
}

TEST_P(JsonReaders, ScalarValues)
{
    struct Case {
        const char *text;
        std::function<std::string(BlockReader &)> read;
        std::string expected;
    } cases[] = {
        {"{\"position\":\"1 2.5\"}", [](BlockReader &r) { QPointF p(9, 9); r.readPoint(p); return QString("%1,%2").arg(p.x()).arg(p.y()).toStdString(); }, "1,2.5"},
        {"{\"position\":\"1 2 3\"}", [](BlockReader &r) { QPointF p(9, 9); r.readPoint(p); return QString("%1,%2").arg(p.x()).arg(p.y()).toStdString(); }, "9,9"},
        {"{\"position\":\"1  2\"}", [](BlockReader &r) { QPointF p(9, 9); r.readPoint(p); return QString("%1,%2").arg(p.x()).arg(p.y()).toStdString(); }, "9,9"},
        {"{\"brect\":\"1 2 3 4\"}", [](BlockReader &r) { QRectF q; r.readRect(q); return QString("%1 %2").arg(q.width()).arg(q.height()).toStdString(); }, "3 4"},
        {"{\"index\":2.5}", [](BlockReader &r) { int i = 7; r.readInt(i); return std::to_string(i); }, "0"},
        {"{\"index\":2.5}", [](BlockReader &r) { double d = 0; r.readReal(d); return std::to_string(d); }, "2.500000"},
        {"{\"index\":-7}", [](BlockReader &r) { int i = 0; r.readInt(i); return std::to_string(i); }, "-7"},
        {"{\"index\":4000000000}", [](BlockReader &r) { uint u = 0; r.readUInt(u); return std::to_string(u); }, "4000000000"},
        {"{\"index\":9223372036854775808}", [](BlockReader &r) { quint64 u = 0; r.readUInt64(u); return std::to_string(u); }, "9223372036854775808"},
        {"{\"index\":18446744073709551615}", [](BlockReader &r) { quint64 u = 0; r.readUInt64(u); return std::to_string(u); }, "18446744073709551615"},
        {"{\"index\":12}", [](BlockReader &r) { quint64 u = 0; r.readUInt64(u); return std::to_string(u); }, "12"},
        {"{\"locked\":true}", [](BlockReader &r) { bool b = false; r.readBool(b); return std::to_string(b); }, "1"},
        {"{\"mark\":\"\\\"\"}", [](BlockReader &r) { char c = 0; r.readChar(c); return std::string(1, c); }, "\""},
        {"{\"mark\":\"\xC3\xA9\"}", [](BlockReader &r) { uchar c = 0; r.readUChar(c); return std::to_string(c); }, "233"},
        {"{\"color\":\"#80ff0000\"}", [](BlockReader &r) { QColor c; r.readColor(c); return c.name(QColor::HexArgb).toStdString(); }, "#80ff0000"},
        {"{\"color\":\"cyan\"}", [](BlockReader &r) { QColor c; r.readColor(c); return c.name().toStdString(); }, "#00ffff"},
        {"{\"name\":\"a\\u0001\\/\\\"\"}", [](BlockReader &r) { QString s; r.readString(s); return s.toStdString(); }, "a\x01/\""},
        {"{\"name\":\"_{\"}", [](BlockReader &r) { QString s; r.readString(s); return s.toStdString(); }, "_{"},
        {"{\"id\":\"g\xC3\xA9\"}", [](BlockReader &r) { QByteArray b; r.readBytes(b); return b.toStdString(); }, "g\xC3\xA9"},
        {"{\"xml\":\"01ab\"}", [](BlockReader &r) { QByteArray b; r.readData(b); return b.toHex().toStdString(); }, "01ab"},
    };
    for (const Case &c : cases) {
        AnyJsonReader r = reader(c.text);
        ASSERT_TRUE(r->beginBlock()) << c.text;
        int tag = 0;
        ASSERT_TRUE(r->nextTag(tag)) << c.text;
        EXPECT_EQ(c.read(*r), c.expected) << c.text;
        EXPECT_FALSE(r->nextTag(tag)) << c.text;
        r->endBlock();
        EXPECT_FALSE(r->hasErrors()) << c.text;
    }
}

TEST_P(JsonReaders, UnknownKeysAndUnreadValuesArePassedOver)
{
    AnyJsonReader r = reader("{\"zzz\":{\"a\":[1,{\"b\":2}]},\"name\":\"x\",\"qqq\":3,\"transform\":{\"xOffset\":1},"
                             "\"advanceWidth\":2}");
    ASSERT_TRUE(r->beginBlock());
    QList<int> tags;
    int tag = 0;
    while (r->nextTag(tag))
        tags.append(tag); // no value is read: each is passed over by the next nextTag
    r->endBlock();
    EXPECT_EQ(tags, (QList<int>{tagName, tagTransform, tagAdvanceWidth}));
    EXPECT_FALSE(r->hasErrors());
}

TEST_P(JsonReaders, AValueThatIsNoBlockOrArrayStaysForTheNextTag)
{
    AnyJsonReader r = reader("{\"font\":5,\"note\":\"n\"}");
    ASSERT_TRUE(r->beginBlock());
    int tag = 0;
    ASSERT_TRUE(r->nextTag(tag));
    EXPECT_EQ(tag, tagFont);
    EXPECT_FALSE(r->beginBlock());
    EXPECT_FALSE(r->beginArray());
    ASSERT_TRUE(r->nextTag(tag));
    EXPECT_EQ(tag, tagNote);
    QString name;
    r->readString(name);
    EXPECT_EQ(name, "n");
    EXPECT_FALSE(r->nextTag(tag));
    r->endBlock();
    EXPECT_FALSE(r->hasErrors());
}

TEST_P(JsonReaders, VariantsKeepTheirKeysAsWritten)
{
    AnyJsonReader r = reader("{\"lib\":{\"id\":\"x\",\"label\":\"y\",\"objectType\":3,\"zzz\":[1,true,\"s\"]},"
                             "\"gradient\":{\"a\":null},\"name\":\"n\"}");
    ASSERT_TRUE(r->beginBlock());
    int tag = 0;
    QVariant lib, broken;
    QString name;
    while (r->nextTag(tag)) {
        if (tag == tagLib)
            EXPECT_TRUE(r->readVariant(lib));
        else if (tag == tagGradient)
            EXPECT_FALSE(r->readVariantMap(broken));
        else if (tag == tagName)
            r->readString(name);
    }
    r->endBlock();
    const QVariantMap expected{{"id", "x"}, {"label", "y"}, {"objectType", 3.0}, {"zzz", QVariantList{1.0, true, "s"}}};
    EXPECT_EQ(lib.toMap(), expected);
    EXPECT_EQ(name, "n");
}

TEST_P(JsonReaders, ReferencesToUnknownObjectsAreNullWithAnError)
{
    AnyJsonReader r = reader("{\"glyphs\":[{\"objectType\":62,\"name\":\"a\"},{\"href\":\"0\"},{\"href\":0},"
                             "{\"href\":\"7\"},{\"href\":\"nope\"}]}");
    ASSERT_TRUE(r->beginBlock());
    int tag = 0;
    ASSERT_TRUE(r->nextTag(tag));
    ASSERT_TRUE(r->beginArray());
    QList<mvObject> glyphs;
    while (!r->atBlockEnd()) {
        glyphs.append(mvObject());
        r->readTypedObject(glyphs.last(), ModelType::Glyph);
    }
    r->endArray();
    r->endBlock();
    ASSERT_EQ(glyphs.size(), 5);
    ASSERT_FALSE(glyphs[0].isNull());
    EXPECT_EQ(glyphs[1], glyphs[0]);
    EXPECT_EQ(glyphs[2], glyphs[0]);
    EXPECT_TRUE(glyphs[3].isNull());
    EXPECT_TRUE(glyphs[4].isNull());
    EXPECT_EQ(r->errors().size(), 2) << r->errors().join("; ").toStdString();
}

// An id in front of an object's fields does not hide the type its tag implies, and later
// references by that id find the object.
TEST_P(JsonReaders, AnIdInFrontKeepsTheImpliedTypeAndNamesTheObject)
{
    AnyJsonReader r = reader("{\"glyph\":{\"id\":\"r1\",\"name\":\"a\"}}");
    mvObject glyph;
    ASSERT_TRUE(r->beginBlock());
    int tag = 0;
    ASSERT_TRUE(r->nextTag(tag));
    r->readObject(glyph);
    r->endBlock();
    ASSERT_FALSE(glyph.isNull());
    EXPECT_EQ(glyph.typeId(), ModelType::Glyph);
    EXPECT_EQ(jsontest::probe(glyph)->label, "a");

    AnyJsonReader elements = reader("{\"glyphs\":[{\"id\":\"r2\",\"name\":\"b\"},\"r2\"]}");
    ASSERT_TRUE(elements->beginBlock());
    ASSERT_TRUE(elements->nextTag(tag));
    ASSERT_TRUE(elements->beginArray());
    mvObject first, second;
    elements->readTypedObject(first, ModelType::Glyph);
    elements->readTypedObject(second, ModelType::Glyph);
    elements->endArray();
    elements->endBlock();
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(jsontest::probe(first)->label, "b");
    EXPECT_EQ(second, first);
    EXPECT_FALSE(r->hasErrors() || elements->hasErrors());
}

TEST_P(JsonReaders, PensBrushesAndTransforms)
{
    QLinearGradient gradient(0, 0, 10, 0);
    gradient.setColorAt(0, Qt::red);
    gradient.setColorAt(1, Qt::blue);
    const QByteArray text = jsontest::jsonText([&](BlockWriter &w) {
                                w.writePen(tagPen, QPen(Qt::red, 2.5), false);
                                w.writeBrush(tagBrush, QBrush(gradient), false);
                                w.writeBrush(tagMeta, QBrush(), true);
                                w.writeTransform(tagTransform, QTransform::fromTranslate(10, 20));
                            }).toUtf8();
    AnyJsonReader r = reader(text);
    ASSERT_TRUE(r->beginBlock());
    QPen pen;
    QBrush brush, fill(Qt::red);
    QTransform transform;
    int tag = 0;
    while (r->nextTag(tag)) {
        if (!r->beginBlock())
            continue;
        if (tag == tagPen)
            r->readPen(pen);
        else if (tag == tagBrush)
            r->readBrush(brush);
        else if (tag == tagMeta)
            r->readBrush(fill);
        else if (tag == tagTransform)
            r->readTransform(transform);
        r->endBlock();
    }
    r->endBlock();
    SCOPED_TRACE(text.toStdString());
    EXPECT_EQ(pen.widthF(), 2.5);
    EXPECT_EQ(pen.color(), QColor(Qt::red));
    EXPECT_EQ(brush.style(), Qt::LinearGradientPattern);
    EXPECT_EQ(fill.style(), Qt::NoBrush);
    EXPECT_EQ(transform, QTransform::fromTranslate(10, 20));
    EXPECT_FALSE(r->hasErrors());
}

INSTANTIATE_TEST_SUITE_P(BothReaders, JsonReaders, ::testing::Values(ReaderKind::Document, ReaderKind::Tokens),
                         [](const auto &info) { return std::string(jsontest::readerName(info.param)); });

class JsonDocumentReader : public ::testing::Test {
protected:
    void SetUp() override { jsontest::installProbeFactory(); }

    QList<int> tagsOfFirstBlock(const QByteArray &text, int underTag = noBlockTag)
    {
        BlockReaderQJSON reader(text, &context);
        reader.beginBlock();
        int tag = 0;
        if (underTag != noBlockTag)
            while (reader.nextTag(tag) && tag != underTag) {
            }
        QList<int> tags;
        if (!reader.beginBlock() && !reader.beginArray())
            return tags;
        while (reader.nextTag(tag)) {
            tags.append(tag);
            if (tag == tagId)
                ids.append(QString());
            if (tag == tagId)
                reader.readString(ids.last());
        }
        return tags;
    }

    StorageInfo context{StorageInfo::formatJSON};
    QStringList ids;
};

TEST_F(JsonDocumentReader, MembersAreReadInWeightOrder)
{
    EXPECT_EQ(tagsOfFirstBlock("{\"a\":{\"name\":\"n\",\"zz\":1,\"objectType\":62,\"id\":\"i\",\"brush\":{},\"pen\":{}}}"),
              (QList<int>{tagId, tagObjectType, tagName, tagPen, tagBrush}));
    EXPECT_EQ(ids, QStringList{"i"});
}

TEST_F(JsonDocumentReader, LabelIsAnotherKeyForTheId)
{
    EXPECT_EQ(tagsOfFirstBlock("{\"a\":{\"label\":\"l\",\"id\":\"i\"}}"), (QList<int>{tagId}));
    EXPECT_EQ(ids, QStringList{"l"});
}

TEST_F(JsonDocumentReader, TheTagSuppliesAMissingObjectType)
{
    EXPECT_EQ(tagsOfFirstBlock("{\"glyph\":{\"name\":\"n\"}}", tagGlyph), (QList<int>{tagObjectType, tagName}));
    ASSERT_LT(blockTagToObjectType(tagMeta), 0);
    EXPECT_EQ(tagsOfFirstBlock("{\"meta\":{\"xOffset\":1}}", tagMeta), (QList<int>{tagXOffset}));
    EXPECT_EQ(tagsOfFirstBlock("{\"glyph\":{\"href\":\"1\"}}", tagGlyph), (QList<int>{tagHref}));
}

TEST_F(JsonDocumentReader, ElementsOfTypedArraysReadObjectTypeZero)
{
    BlockReaderQJSON reader(QByteArray("{\"contours\":[{\"name\":\"c\"}],\"lib\":[{\"name\":\"d\"}]}"), &context);
    ASSERT_TRUE(reader.beginBlock());
    int tag = 0;
    QList<QList<int>> elementTags;
    while (reader.nextTag(tag)) {
        ASSERT_TRUE(reader.beginArray());
        EXPECT_TRUE(reader.nextTag(tag));
        EXPECT_EQ(tag, 0);
        ASSERT_TRUE(reader.beginBlock());
        elementTags.append(QList<int>());
        while (reader.nextTag(tag))
            elementTags.last().append(tag);
        reader.endBlock();
        reader.endArray();
    }
    EXPECT_EQ(elementTags, (QList<QList<int>>{{tagObjectType, tagName}, {tagName}}));
}

TEST_F(JsonDocumentReader, AnEmptyArrayOpensAtItsEnd)
{
    BlockReaderQJSON reader(QByteArray("{\"glyphs\":[]}"), &context);
    ASSERT_TRUE(reader.beginBlock());
    int tag = 0;
    ASSERT_TRUE(reader.nextTag(tag));
    ASSERT_TRUE(reader.beginArray());
    EXPECT_TRUE(reader.atBlockEnd());
    reader.endArray();
    EXPECT_FALSE(reader.nextTag(tag));
    EXPECT_EQ(reader.progress(), 50);
}

TEST_F(JsonDocumentReader, TextThatIsNotJsonLeavesTheParseError)
{
    BlockReaderQJSON reader(QByteArray("{\"a\":"), &context);
    EXPECT_TRUE(reader.hasErrors());
    EXPECT_FALSE(reader.beginBlock());
    EXPECT_TRUE(reader.atBlockEnd());
    int tag = 0;
    EXPECT_FALSE(reader.nextTag(tag));
}

TEST_F(JsonDocumentReader, AnIdStringNoObjectWasReadUnderIsABadReference)
{
    BlockReaderQJSON reader(QByteArray("{\"glyphs\":[\"g9\"]}"), &context);
    ASSERT_TRUE(reader.beginBlock());
    int tag = 0;
    ASSERT_TRUE(reader.nextTag(tag));
    ASSERT_TRUE(reader.beginArray());
    mvObject glyph;
    try {
        reader.readTypedObject(glyph, ModelType::Glyph);
        FAIL() << "no exception";
    } catch (const StorageInfo::BlockParserException &e) {
        EXPECT_EQ(e.code(), StorageInfo::BlockParserException::badReference);
    }
}

} // namespace
