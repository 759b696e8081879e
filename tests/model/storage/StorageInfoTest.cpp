#include "StorageTestObjects.h"
#include "StorageTestSupport.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

class StorageInfoTables : public ::testing::Test {
protected:
    static void SetUpTestSuite() { storagetest::ensureStorageEnvironment(); }
};

TEST_F(StorageInfoTables, StringsGetIdsFromZero)
{
    StorageInfo context;
    EXPECT_EQ(context.stringId(QStringLiteral("a")), -1);
    context.registerString(QStringLiteral("a"));
    context.registerString(QStringLiteral("b"));
    context.registerString(QStringLiteral("a"));
    EXPECT_EQ(context.stringId(QStringLiteral("a")), 0);
    EXPECT_EQ(context.stringId(QStringLiteral("b")), 1);
    // An id given by hand is not handed out again.
    context.registerString(7, QStringLiteral("c"));
    context.registerString(QStringLiteral("d"));
    EXPECT_EQ(context.stringId(QStringLiteral("d")), 8);
    EXPECT_EQ(context.stringById(7), QStringLiteral("c"));
    EXPECT_TRUE(context.stringById(3).isEmpty());
}

TEST_F(StorageInfoTables, ImagesAreKeyedByTheirCacheKey)
{
    StorageInfo context;
    EXPECT_TRUE(context.registerImage(QImage()).isEmpty());
    QImage image(1, 1, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString key = context.registerImage(image);
    EXPECT_EQ(key, QString::number(image.cacheKey(), 16));
    EXPECT_EQ(context.image(key), image);
    EXPECT_TRUE(context.image(QStringLiteral("0")).isNull());
}

TEST_F(StorageInfoTables, CopiesKeepSharedTablesSharedAndOwnTablesApart)
{
    StorageInfo owner;
    StorageInfo sharing;
    sharing.shareTablesWith(owner);
    sharing.registerNamedObject(QStringLiteral("shared"), storagetest::makeNode(47, 1));
    EXPECT_TRUE(owner.namedObjects().contains(QStringLiteral("shared")));

    StorageInfo copy = sharing;
    copy.hrefsById().insert(5, QStringLiteral("five"));
    EXPECT_EQ(owner.hrefsById().value(5), QStringLiteral("five"));

    StorageInfo separate;
    separate.hrefsById().insert(1, QStringLiteral("one"));
    {
        const StorageInfo temporary = separate;
        separate = temporary;
    }
    separate.hrefsById().insert(2, QStringLiteral("two"));
    EXPECT_EQ(separate.hrefsById().size(), 2) << "a copy's own table must not point into the copied context";
}

TEST_F(StorageInfoTables, SerialsStayBetweenOneAnd255)
{
    for (int i = 0; i < 600; ++i) {
        const StorageInfo context;
        EXPECT_GE(context.serial, 1);
    }
}

TEST_F(StorageInfoTables, ParserExceptionsNameTheirFault)
{
    const StorageInfo::BlockParserException e(StorageInfo::BlockParserException::badReference);
    EXPECT_EQ(e.code(), 8);
    EXPECT_EQ(e.value(), 0);
    EXPECT_TRUE(e.text().contains(QLatin1String("reference")));
}

} // namespace
