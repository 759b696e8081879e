#include "model/elements/Transform.h"

#include "tests/model/storage/JsonTestSupport.h"
#include "tests/model/storage/StorageTestSupport.h"

#include "model/core/Model.h"
#include "model/storage/BlockReaderXQC.h"
#include "model/storage/ObjectBlocks.h"

#include <gtest/gtest.h>

namespace {

class TransformFactory : public IObjectFactory {
public:
    mvObject createObject(int type, bool &ok) override
    {
        ok = type == ModelType::Transform;
        return ok ? mvTransform::create() : mvObject();
    }
};

class TransformElement : public ::testing::Test {
protected:
    void SetUp() override
    {
        storagetest::ensureStorageEnvironment();
        mvModel::instance()->setFactory(new TransformFactory);
    }
    void TearDown() override { mvModel::instance()->setFactory(nullptr); }

    static QByteArray fields(const QTransform &transform)
    {
        return storagetest::xqcBytes(
            [&](BlockWriter &writer) { mvTransform(transform).transformImpl()->writeBlock(writer); });
    }
};

const QTransform kProjective(1.5, 0.25, 0.001, -0.5, 2, 0.002, 10, -20, 1.25);

// The binary form reads reals back in single precision.
void expectNearTransform(const QTransform &actual, const QTransform &expected)
{
    const double a[] = {actual.m11(), actual.m12(), actual.m13(), actual.m21(), actual.m22(),
                        actual.m23(), actual.m31(), actual.m32(), actual.m33()};
    const double e[] = {expected.m11(), expected.m12(), expected.m13(), expected.m21(), expected.m22(),
                        expected.m23(), expected.m31(), expected.m32(), expected.m33()};
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(a[i], e[i], 1e-6) << "term " << i;
}

} // namespace

TEST_F(TransformElement, HandleOperations)
{
    mvTransform transform(QTransform::fromScale(2, 3));
    EXPECT_EQ(transform.typeId(), ModelType::Transform);
    EXPECT_EQ(transform.transform(), QTransform::fromScale(2, 3));
    transform.setTransform(kProjective);
    EXPECT_EQ(transform.transform(), kProjective);
    EXPECT_FALSE(transform.isChanged()); // setting announces nothing

    EXPECT_TRUE(mvTransform(mvObject(new ObjectImpl)).isNull()); // not a transformation
    mvTransform none;
    none.setTransform(kProjective);
    EXPECT_TRUE(none.transform().isIdentity());
    EXPECT_TRUE(mvTransform::create().transformImpl()->update());
    EXPECT_DOUBLE_EQ(mvTransform::scale(QTransform(3, 4, 0, 1, 9, 9)), 5);
}

TEST_F(TransformElement, BlockFormLeavesOutIdentityTerms)
{
    EXPECT_TRUE(fields(QTransform()).isEmpty());
    const QByteArray translation = fields(QTransform::fromTranslate(10, 20));
    BlockReaderXQC reader(translation, nullptr);
    QList<int> tags;
    int tag = 0;
    while (reader.nextTag(tag)) {
        tags.append(tag);
        double ignored = 0;
        reader.readReal(ignored);
    }
    EXPECT_EQ(tags, (QList<int>{tagXOffset, tagYOffset}));
}

TEST_F(TransformElement, ObjectBlocksKeepProjectiveTerms)
{
    StorageInfo context;
    const QByteArray bytes = storagetest::xqcBytes(
        [&](BlockWriter &writer) { writeObjectBlock(mvTransform(kProjective), tagTransform, writer); });
    BlockReaderXQC reader(bytes, &context);
    int tag = 0;
    ASSERT_TRUE(reader.nextTag(tag));
    const mvTransform back(readObject(reader));
    ASSERT_FALSE(back.isNull());
    expectNearTransform(back.transform(), kProjective);
    EXPECT_EQ(back.transform().type(), QTransform::TxProject);
}

TEST_F(TransformElement, JsonFormKeepsProjectiveTerms)
{
    const QString text = jsontest::jsonText(
        [&](BlockWriter &writer) { mvTransform(kProjective).transformImpl()->writeBlock(writer); });
    EXPECT_TRUE(text.contains("\"xProjection\"")) << text.toStdString();
    for (auto kind : {jsontest::ReaderKind::Document, jsontest::ReaderKind::Tokens}) {
        StorageInfo context(StorageInfo::formatJSON);
        jsontest::AnyJsonReader reader(kind, text.toUtf8(), &context);
        ASSERT_TRUE(reader->beginBlock());
        mvTransform back = mvTransform::create();
        EXPECT_TRUE(back.transformImpl()->readBlock(*reader));
        EXPECT_EQ(back.transform(), kProjective);
    }
}

TEST_F(TransformElement, ReadsTheEarlierTagIds)
{
    const QByteArray bytes = storagetest::xqcBytes([](BlockWriter &writer) {
        writer.writeRealAlways(-3, 2);  // m11
        writer.writeRealAlways(-7, 15); // dx
        writer.writeRealAlways(-99, 4); // unknown: passed over
    });
    BlockReaderXQC reader(bytes, nullptr);
    mvTransform back = mvTransform::create();
    EXPECT_TRUE(back.transformImpl()->readBlock(reader));
    EXPECT_EQ(back.transform(), QTransform(2, 0, 0, 1, 15, 0));
}
