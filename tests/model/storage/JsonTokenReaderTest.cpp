#include "JsonTestSupport.h"

#include "model/storage/BlockTags.h"

#include <gtest/gtest.h>

namespace {

class JsonTokenReader : public ::testing::Test {
protected:
    void SetUp() override { jsontest::installProbeFactory(); }

    // The root's members as "name=value" texts, read in text order with readString.
    QStringList members(const QByteArray &text, QStringList *errors = nullptr)
    {
        BlockReaderJSON &r = open(text);
        QStringList read;
        readBlockMembers(r, read);
        if (errors)
            *errors = r.errors();
        return read;
    }

    // Opens the next block and appends its members as "name=value" texts.
    static void readBlockMembers(BlockReader &r, QStringList &read)
    {
        if (!r.beginBlock())
            return;
        QString name;
        while (r.nextTagName(name)) {
            QString value;
            r.readString(value);
            read.append(name + "=" + value);
        }
        r.endBlock();
    }

    // A reader over the text, alive until the next call.
    BlockReaderJSON &open(const QByteArray &text)
    {
        current.reset();
        buffer.close();
        bytes = text;
        buffer.setBuffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        current.reset(new BlockReaderJSON(&buffer, &context));
        return *current;
    }

    StorageInfo context{StorageInfo::formatJSON};
    QByteArray bytes;
    QBuffer buffer;
    std::unique_ptr<BlockReaderJSON> current;
};

TEST_F(JsonTokenReader, IsLenientAboutSeparatorsAndLineEnds)
{
    const QStringList expected{"name=a", "note=b", "index=3"};
    EXPECT_EQ(members("{\"name\":\"a\",\"note\":\"b\",\"index\":3}"), expected);
    EXPECT_EQ(members("{\"name\":\"a\" \"note\":\"b\",\"index\":3}"), expected);
    EXPECT_EQ(members("{\r\n  \"name\" : \"a\",\r\n  \"note\":\"b\",\r\n\t\"index\":3\r\n}\r\n"), expected);
    EXPECT_EQ(members("{\"name\":\"a\\\"\\\\\",\"index\":3}"), (QStringList{"name=a\"\\", "index=3"}));
}

TEST_F(JsonTokenReader, BooleansReadInAnyCase)
{
    BlockReaderJSON &reader = open("{\"locked\":True,\"active\":TRUE,\"filled\":false}");
    ASSERT_TRUE(reader.beginBlock());
    int tag = 0;
    QList<bool> values;
    while (reader.nextTag(tag)) {
        bool value = false;
        reader.readBool(value);
        values.append(value);
    }
    EXPECT_EQ(values, (QList<bool>{true, true, false}));
}

TEST_F(JsonTokenReader, StructuralFaultsAreReported)
{
    struct Case {
        const char *text;
        const char *firstError;
    } cases[] = {
        {"{\"name\":\"a\"}}", nullptr},
        {"{\"name\":\"a\"", "Unexpected dict finished"},
        {"{\"name\":\"a", "The JSON text ends inside a string"},
        {"{\"glyphs\":[1}", "Error stack tag, expected blockArray"},
        {" \r\n", "The JSON text is empty"},
    };
    for (const Case &c : cases) {
        QStringList errors;
        members(c.text, &errors);
        if (c.firstError) {
            ASSERT_FALSE(errors.isEmpty()) << c.text;
            EXPECT_EQ(errors.first(), c.firstError) << c.text;
        } else {
            EXPECT_TRUE(errors.isEmpty()) << c.text;
        }
    }
}

TEST_F(JsonTokenReader, AClosingBraceWithNothingOpenIsAnEmptyStack)
{
    BlockReaderJSON &reader = open("}");
    EXPECT_EQ(reader.nextToken(), "");
    EXPECT_EQ(reader.errors(), QStringList{"Empty stack"});
}

TEST_F(JsonTokenReader, EndArrayBeforeTheEndReportsTheTokenAndTheStack)
{
    BlockReaderJSON &reader = open("{\"glyphs\":[5,6],\"index\":2}");
    ASSERT_TRUE(reader.beginBlock());
    int tag = 0;
    ASSERT_TRUE(reader.nextTag(tag));
    ASSERT_TRUE(reader.beginArray());
    reader.endArray();
    EXPECT_EQ(reader.errors(), (QStringList{"Unexpected array finish token: 5", "0", "undefined_tag_0", "1", "glyphs"}));
    ASSERT_TRUE(reader.nextTag(tag));
    EXPECT_EQ(tag, tagIndex);
    EXPECT_EQ(reader.rawInt(), 2);
}

TEST_F(JsonTokenReader, ElementObjectsOfTypedArraysReadObjectTypeZeroFirst)
{
    BlockReaderJSON &reader = open("{\"contours\":[{\"name\":\"c\"},{\"objectType\":47}],\"lib\":[{\"name\":\"d\"}]}");
    ASSERT_TRUE(reader.beginBlock());
    int tag = 0;
    QStringList read;
    while (reader.nextTag(tag)) {
        ASSERT_TRUE(reader.beginArray());
        while (!reader.atBlockEnd())
            readBlockMembers(reader, read);
        reader.endArray();
    }
    EXPECT_EQ(read, (QStringList{"objectType=0", "name=c", "objectType=47", "name=d"}));
    EXPECT_FALSE(reader.hasErrors());
}

TEST_F(JsonTokenReader, RawTokensAndProgress)
{
    BlockReaderJSON &reader = open("{\"version\":8,\"name\":\"_{\",\"glyphs\":[" + QByteArray("1,").repeated(5000) + "2]}");
    EXPECT_EQ(reader.progress(), 0);
    QStringList first;
    for (int i = 0; i < 6; ++i)
        first.append(reader.nextToken());
    EXPECT_EQ(first, (QStringList{"_{", "version", "8", "name", "_{", "glyphs"}));
    const int early = reader.progress();
    EXPECT_GT(early, 0);
    EXPECT_LT(early, 100);
    while (!reader.nextToken().isEmpty()) {
    }
    EXPECT_EQ(reader.progress(), 100);
    EXPECT_FALSE(reader.hasErrors());
}

} // namespace
