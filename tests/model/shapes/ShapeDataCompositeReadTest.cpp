#include "ShapeTestSupport.h"

#include "model/core/Model.h"
#include "model/shapes/builders/AutoShapeBuilder.h"
#include "model/shapes/builders/CompositeShapesBuilder.h"
#include "model/shapes/builders/GroupShapesBuilder.h"
#include "model/shapes/builders/MergerShapeBuilder.h"
#include "model/shapes/builders/ShapeBuilderFactory.h"
#include "model/storage/BlockReaderXQC.h"
#include "model/storage/BlockTags.h"
#include "model/storage/BlockWriterXQC.h"
#include "model/storage/LegacyStreamReader.h"
#include "model/storage/ObjectBlocks.h"
#include "model/storage/StorageInfo.h"

#include <QDataStream>

#include <functional>

namespace {

// Shapes come with a data of their own, builders of the kinds this build makes.
class CompositeFactory : public IObjectFactory {
public:
    mvObject createObject(int type, bool &ok) override
    {
        mvObject made = type == ModelType::Shape       ? mvShape::createInstance()
                        : type == ModelType::ShapeData ? mvShapeData()
                                                       : mvObject(createShapeBuilder(type));
        ok = !made.isNull();
        return made;
    }
};

class CompositeReadTest : public shapetest::ShapeTest {
protected:
    void SetUp() override
    {
        ShapeTest::SetUp();
        registerBlockTags();
        mvModel::instance()->setFactory(new CompositeFactory);
    }
    void TearDown() override
    {
        mvModel::instance()->setFactory(nullptr);
        keptObjects().clear();
        ShapeTest::TearDown();
    }

    // The "composite" block with the body the writer function puts into it.
    static QByteArray compositeBlock(const std::function<void(BlockWriter &)> &body)
    {
        QByteArray bytes;
        StorageInfo context(StorageInfo::formatBinary);
        BlockWriterXQC writer(&bytes, &context);
        writer.beginBlock(tagComposite);
        body(writer);
        writer.endBlock();
        return bytes;
    }

    static void read(ShapeDataImpl &data, const QByteArray &bytes, bool oldLayout)
    {
        StorageInfo context(StorageInfo::formatBinary);
        BlockReaderXQC reader(bytes, &context);
        int tag = 0;
        ASSERT_TRUE(reader.nextTag(tag));
        ASSERT_EQ(tag, tagComposite);
        oldLayout ? data.readCompositeBlockV7(reader) : data.readCompositeBlock(reader);
    }

    // Written objects stay alive: the writer knows objects by address. Elements of an
    // array are blocks without a tag of their own.
    static void writeShapes(BlockWriter &writer, int tag, int count)
    {
        for (int i = 0; i < count; ++i)
            writeKept(writer, mvShape::createInstance(), tag);
    }

    static QList<mvObject> &keptObjects()
    {
        static QList<mvObject> kept;
        return kept;
    }

    static void writeKept(BlockWriter &writer, const mvObject &object, int tag)
    {
        keptObjects().append(object);
        writeObjectBlock(object, tag, writer);
    }

    static void writeIncludes(BlockWriter &writer, int count)
    {
        writer.beginArray(tagIncludes, count);
        writeShapes(writer, noBlockTag, count);
        writer.endArray();
    }

    static void writeBuilder(BlockWriter &writer, const mvShapeBuilder &builder, int kindTag)
    {
        writer.beginBlock(tagBuilder);
        writeKept(writer, builder, kindTag);
        writer.endBlock();
    }

    static QList<int> ownerCodes(const ShapeDataImpl &data)
    {
        QList<int> codes;
        for (const mvShape &member : data.includes.shapes())
            codes.append(member.shapeImpl()->ownerCode);
        return codes;
    }
};

TEST_F(CompositeReadTest, MembersWithoutBuilderMakeAGroup)
{
    const mvShapeData data;
    read(*data.shapeDataImpl(), compositeBlock([](BlockWriter &w) { writeIncludes(w, 3); }), false);
    EXPECT_EQ(data.shapeDataImpl()->builder.typeId(), ModelType::ShapeBuilderGroup);
    EXPECT_TRUE(data.shapeDataImpl()->builderActive);
    EXPECT_EQ(ownerCodes(*data.shapeDataImpl()), (QList<int>{303, 303, 303}));
}

TEST_F(CompositeReadTest, BuilderIsAttachedWhenItIsAComponentOrHasMembers)
{
    struct Case {
        const char *name;
        mvShapeBuilder builder;
        int kindTag;
        int members;
        int expectedType;
    } cases[] = {
        {"component alone", mvCompositeShapesBuilder(), tagComponent, 0, ModelType::ShapeBuilderComposite},
        {"merger with members", mvMergerShapeBuilder(), tagBuilderMerger, 2, ModelType::ShapeBuilderMerger},
        {"merger alone", mvMergerShapeBuilder(), tagBuilderMerger, 0, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const mvShapeData data;
        read(*data.shapeDataImpl(), compositeBlock([&](BlockWriter &w) {
                 writeBuilder(w, c.builder, c.kindTag);
                 writeIncludes(w, c.members);
             }),
             false);
        EXPECT_EQ(data.shapeDataImpl()->builder.typeId(), c.expectedType);
        EXPECT_EQ(data.includesList().size(), c.members);
    }
}

TEST_F(CompositeReadTest, CountedListIsIncludedAgainstThePresentBuilder)
{
    const mvShapeData data;
    read(*data.shapeDataImpl(), compositeBlock([](BlockWriter &w) {
             w.beginArray(1002, 2);
             writeShapes(w, tagElement, 2);
             w.endArray();
             w.beginBlock(900);
             w.writeInt(-13, 5, 0);
             w.endBlock();
         }),
         false);
    EXPECT_EQ(ownerCodes(*data.shapeDataImpl()), (QList<int>{303, 303}));
    EXPECT_TRUE(data.shapeDataImpl()->builder.isNull()) << "no group for members read at once";
}

TEST_F(CompositeReadTest, OldLayoutReadsEveryMemberAndBuilderTag)
{
    const mvShapeData data;
    read(*data.shapeDataImpl(), compositeBlock([](BlockWriter &w) {
             writeShapes(w, tagElement, 1);
             writeKept(w, mvGroupShapesBuilder(), tagBuilderGroup);
             writeKept(w, mvMergerShapeBuilder(), tagBuilderMerger);
             writeShapes(w, tagInclude, 1);
             w.writeIntAlways(1002, 2);
             for (int i = 0; i < 2; ++i) {
                 w.beginBlock(noBlockTag);
                 writeShapes(w, tagElement, 1);
                 w.endBlock();
             }
         }),
         true);
    EXPECT_EQ(data.shapeDataImpl()->builder.typeId(), ModelType::ShapeBuilderMerger);
    EXPECT_EQ(data.includesList().size(), 4);
}

mvShape automaticShape()
{
    const mvShape shape = mvShape::createInstance();
    ShapeDataImpl &data = *shape.shapeData().shapeDataImpl();
    data.setBuilder(mvAutoShapeBuilder());
    data.includeWithCode(mvShape::createInstance(), 0);
    return shape;
}

TEST_F(CompositeReadTest, AutomaticShapeLivesOnlyInAMerger)
{
    const mvShapeData grouped;
    grouped.shapeDataImpl()->setBuilder(mvGroupShapesBuilder());
    grouped.shapeDataImpl()->includeReadShape(automaticShape());
    EXPECT_TRUE(grouped.includesList().isEmpty());

    const mvShapeData merged;
    merged.shapeDataImpl()->setBuilder(mvMergerShapeBuilder());
    const mvShape automatic = automaticShape();
    merged.shapeDataImpl()->includeReadShape(automatic);
    EXPECT_EQ(ownerCodes(*merged.shapeDataImpl()), QList<int>{203});
    const auto *builder =
        static_cast<AutoShapeBuilderImpl *>(automatic.shapeData().shapeDataImpl()->builder.builderImpl());
    EXPECT_EQ(builder->destShape, automatic);

    merged.shapeDataImpl()->includeReadShape(mvShape(new ShapeImpl(false)));
    merged.shapeDataImpl()->includeReadShape(mvShape());
    EXPECT_EQ(merged.includesList().size(), 1) << "shapes without data are skipped";
}

TEST_F(CompositeReadTest, DamagedBlocksEndTheReadCleanly)
{
    const QByteArray whole = compositeBlock([](BlockWriter &w) {
        writeBuilder(w, mvMergerShapeBuilder(), tagBuilderMerger);
        writeIncludes(w, 3);
    });
    for (int length = 1; length < whole.size(); ++length) {
        const mvShapeData data;
        StorageInfo context(StorageInfo::formatBinary);
        BlockReaderXQC reader(whole.left(length), &context);
        int tag = 0;
        if (!reader.nextTag(tag))
            continue;
        try {
            data.shapeDataImpl()->readCompositeBlock(reader);
        } catch (const StorageInfo::BlockParserException &) {
        }
        EXPECT_LE(data.includesList().size(), 3);
    }
}

// The legacy integers: one byte up to 63, else a length byte and little-endian bytes.
void putLegacyInt(QByteArray &out, int value)
{
    const quint32 magnitude = quint32(value < 0 ? -value : value);
    const char sign = value < 0 ? char(0x80) : 0;
    if (magnitude < 64) {
        out.append(char(sign | char(magnitude)));
        return;
    }
    out.append(char(sign | 0x40 | 0x10));
    out.append(char(magnitude & 0xFF));
    out.append(char(magnitude >> 8));
}

QByteArray legacyBytes(const QList<int> &values)
{
    QByteArray bytes;
    for (int value : values)
        putLegacyInt(bytes, value);
    return bytes;
}

TEST_F(CompositeReadTest, LegacyChildrenGiveBuilderAndMembers)
{
    struct Case {
        const char *name;
        QList<int> stream;
        bool answer;
        int members;
    } cases[] = {
        {"builder and two members", {11, 0, -2, 72, 0, 12, 2, 5, 0, -2, 59, 0, 5, 0, -2, 59, 0, 0, 0}, true, 2},
        {"list cut by another record", {12, 2, 5, 0, -2, 59, 0, 7, 0, -2, 59, 0, 0, 0}, false, 1},
        {"unknown record", {9, 0, 0}, false, 0},
        {"stream ends early", {12, 2, 5, 0, -2}, false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const mvShapeData data;
        const QByteArray bytes = legacyBytes(c.stream);
        QDataStream in(bytes);
        StorageInfo context;
        LegacyStreamReader reader(&in, &context);
        EXPECT_EQ(data.shapeDataImpl()->readLegacyChildren(reader), c.answer);
        EXPECT_EQ(data.includesList().size(), c.members);
        for (int code : ownerCodes(*data.shapeDataImpl()))
            EXPECT_EQ(code, 403);
    }
}

} // namespace
