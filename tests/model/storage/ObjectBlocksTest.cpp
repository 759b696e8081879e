#include "StorageTestObjects.h"
#include "StorageTestSupport.h"

#include "model/storage/BlockReaderXQC.h"
#include "model/storage/ObjectBlocks.h"

#include <gtest/gtest.h>

namespace {

using storagetest::hex;
using storagetest::makeNode;
using storagetest::node;
using storagetest::xqcBytes;
using Exception = StorageInfo::BlockParserException;

class ObjectBlocks : public ::testing::Test {
protected:
    static void SetUpTestSuite() { storagetest::ensureStorageEnvironment(); }
    void SetUp() override { mvModel::instance()->setFactory(new storagetest::NodeFactory(&made)); }
    void TearDown() override { mvModel::instance()->setFactory(nullptr); }

    // Reads one object from the bytes, which begin with the tag of its block.
    mvObject readOne(const QByteArray &bytes, StorageInfo &context, int type = -1)
    {
        BlockReaderXQC reader(bytes, &context);
        int tag = 0;
        reader.nextTag(tag);
        mvObject object;
        if (type < 0)
            reader.readObject(object);
        else
            reader.readTypedObject(object, type);
        return object;
    }

    // The code a read of one object throws, or -1.
    int codeOf(const QByteArray &bytes, int type = -1, int objectsRead = 0)
    {
        StorageInfo context(StorageInfo::formatBinary);
        for (int i = 0; i < objectsRead; ++i)
            context.readObjects.append(makeNode(47, i));
        try {
            readOne(bytes, context, type);
        } catch (const Exception &e) {
            return e.code();
        }
        return -1;
    }

    int made = 0;
};

TEST_F(ObjectBlocks, TheTypeIsLeftOutWhenTheTagImpliesIt)
{
    const mvObject glyph = makeNode(62, 0);
    const mvObject contour = makeNode(47, 0);
    EXPECT_EQ(hex(xqcBytes([&](BlockWriter &w) { w.writeObject(tagGlyph, glyph); })), "83 7a 76 78");
    EXPECT_EQ(hex(xqcBytes([&](BlockWriter &w) { w.writeObject(0, contour); })), "7a 76 a7");
    EXPECT_EQ(hex(xqcBytes([&](BlockWriter &w) { w.writeObject(tagGlyph, contour); })), "83 7a 76 a7");

    StorageInfo context(StorageInfo::formatBinary);
    const mvObject read = readOne(QByteArray::fromHex("837a7678"), context);
    ASSERT_FALSE(read.isNull());
    EXPECT_EQ(read.typeId(), 62);
}

TEST_F(ObjectBlocks, AnObjectWrittenTwiceIsAReferenceTheSecondTime)
{
    const mvObject contour = makeNode(47, 0);
    const mvObject released = makeNode(47, 0);
    released.impl()->release();
    const QByteArray bytes = xqcBytes([&](BlockWriter &w) {
        w.writeObject(0, contour);
        w.writeObject(0, mvObject());
        w.writeObject(0, released);
        w.writeObject(0, contour);
    });
    EXPECT_EQ(hex(bytes), "7a 76 a7 7a 77 78");
}

TEST_F(ObjectBlocks, SharedObjectsReadBackAsOneObject)
{
    const mvObject root = makeNode(61, 1);
    const mvObject a = makeNode(47, 2);
    node(root).children = {a, makeNode(47, 3)};
    node(root).link = a;
    const QByteArray bytes = xqcBytes([&](BlockWriter &w) { w.writeObject(tagLayer, root); });

    StorageInfo context(StorageInfo::formatBinary);
    const mvObject read = readOne(bytes, context);
    ASSERT_FALSE(read.isNull());
    EXPECT_EQ(made, 3);
    ASSERT_EQ(node(read).children.size(), 2);
    EXPECT_EQ(node(read).link, node(read).children[0]);
    EXPECT_EQ(node(node(read).children[1]).value, 3);
    EXPECT_EQ(read.typeId(), 61);
    EXPECT_EQ(context.readObjects.size(), 3);
}

TEST_F(ObjectBlocks, MalformedObjectBlocksThrowTheirCode)
{
    const struct {
        const char *name;
        const char *bytes;
        int type;
        int objectsRead;
        int code;
    } cases[] = {
        {"first attribute is neither type nor reference", "7d 7a 6f 78", -1, 0, Exception::badFirstTag},
        {"the same, typed", "7d 7a 6f 78", 47, 0, Exception::badFirstTag},
        {"reference past the objects read", "7d 7a 77 7d", -1, 3, Exception::badReference},
        {"negative reference", "7d 7a 77 77", -1, 3, Exception::badReference},
        {"unknown type", "7d 7b 76 fb 6f", -1, 0, Exception::unknownType},
        {"unknown type, typed", "7d 7a 76 78", 950, 0, Exception::unknownType},
        {"fields fail to read, typed", "7d 7c 76 a7 63 79", 47, 0, Exception::readFailed},
        {"reference in range", "7d 7a 77 79", -1, 3, -1},
        {"reference past the objects read makes a new typed object", "7d 7a 77 7d", 47, 3, -1},
        {"empty block", "7d 78", -1, 0, -1},
        {"fields fail to read", "7d 7c 76 a7 63 79", -1, 0, -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(codeOf(QByteArray::fromHex(c.bytes), c.type, c.objectsRead), c.code) << c.name;
}

TEST_F(ObjectBlocks, ReadResultsOfTheLenientCases)
{
    StorageInfo context(StorageInfo::formatBinary);
    EXPECT_TRUE(readOne(QByteArray::fromHex("7d78"), context).isNull());
    EXPECT_TRUE(readOne(QByteArray::fromHex("7d7c76a76379"), context).isNull());
    EXPECT_EQ(context.readObjects.size(), 1) << "a failed object keeps its entry, so later indices hold";
    const mvObject fresh = readOne(QByteArray::fromHex("7d7a777d"), context, 51);
    ASSERT_FALSE(fresh.isNull());
    EXPECT_EQ(fresh.typeId(), 51);
}

TEST_F(ObjectBlocks, PeekingGivesTheTypeWithoutMakingTheObject)
{
    StorageInfo context(StorageInfo::formatBinary);
    context.readObjects = {makeNode(51, 0), mvObject()};
    const auto peek = [&](const char *bytes) {
        BlockReaderXQC reader(QByteArray::fromHex(bytes), &context);
        int tag = 0;
        reader.nextTag(tag);
        return reader.readObjectType();
    };
    EXPECT_EQ(peek("837a7678"), 62);
    EXPECT_EQ(peek("7d7a76a7"), 47);
    EXPECT_EQ(peek("7d7a7778"), 51);
    EXPECT_EQ(peek("7d7a7779"), -1);
    EXPECT_EQ(peek("7d7a777c"), 0);
    EXPECT_EQ(made, 0);
    try {
        peek("7d78");
        ADD_FAILURE() << "an empty block has no type";
    } catch (const Exception &e) {
        EXPECT_EQ(e.code(), Exception::noBlock);
    }
}

TEST_F(ObjectBlocks, SnapshotsRefillTheObjectsTheyWereMadeFrom)
{
    const mvObject root = makeNode(61, 1);
    const mvObject a = makeNode(47, 2);
    node(root).children = {a};
    node(root).link = a;
    StorageInfo context = StorageInfo::identityContext();
    QByteArray bytes;
    {
        BlockWriterXQC writer(&bytes, &context);
        writer.writeObject(tagHistorySnapshot, root);
    }
    EXPECT_EQ(context.identities.size(), 2);
    node(root).value = 10;
    node(a).value = 20;
    node(root).children.clear();

    const mvObject read = readOne(bytes, context);
    EXPECT_EQ(read, root);
    EXPECT_EQ(made, 0);
    EXPECT_EQ(node(root).value, 1);
    EXPECT_EQ(node(a).value, 2);
    ASSERT_EQ(node(root).children.size(), 1);
    EXPECT_EQ(node(root).children[0], a);
}

TEST_F(ObjectBlocks, IdentityReferencesResolveOnlyInTheProgramsOwnContexts)
{
    const mvObject a = makeNode(47, 2);
    StorageInfo writing = StorageInfo::identityContext();
    QByteArray bytes;
    {
        BlockWriterXQC writer(&bytes, &writing);
        writer.writeObject(tagGlyph, a);
    }
    const auto codeReading = [&](StorageInfo context) {
        try {
            readOne(bytes, context);
        } catch (const Exception &e) {
            return e.code();
        }
        return -1;
    };
    EXPECT_EQ(codeReading(writing), -1);
    EXPECT_EQ(codeReading(StorageInfo::identityContext()), Exception::badReference) << "unknown id";
    StorageInfo fromFile(StorageInfo::formatIdentity);
    fromFile.identities = writing.identities;
    EXPECT_EQ(codeReading(fromFile), Exception::badReference) << "kind 3 set by hand";
    StorageInfo copied = writing;
    EXPECT_TRUE(copied.acceptsIdentities());
}

} // namespace
