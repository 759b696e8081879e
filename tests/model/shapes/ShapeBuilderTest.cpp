#include "ShapeTestSupport.h"

#include "model/shapes/builders/AutoShapeBuilder.h"
#include "model/shapes/builders/CompositeShapesBuilder.h"
#include "model/shapes/builders/GroupShapesBuilder.h"
#include "model/shapes/builders/MergerShapeBuilder.h"
#include "model/shapes/builders/ShapeBuilderFactory.h"
#include "model/storage/BlockReader.h"
#include "model/storage/BlockWriter.h"
#include "model/storage/LegacyStreamReader.h"
#include "model/storage/StorageInfo.h"

#include "brelmark/xml/XmlTree.h"

#include <QDataStream>

namespace {

using shapetest::ShapeTest;

bool isListed(const mvObject &object)
{
    return mvChangesController::instance()->isListed(object);
}

// A builder with one parameter in its block form, and a record of what its XML reader got.
class ParameterBuilderImpl : public ShapeBuilderImpl {
public:
    int typeId() const override { return ModelType::ShapeBuilderStem; }
    void writeBlock(BlockWriter &writer) const override { writer.writeReal(-25, thickness, 0); }
    bool readBlock(BlockReader &reader) override
    {
        int tag = 0;
        while (reader.nextTag(tag))
            if (tag == -25)
                reader.readReal(thickness);
        return true;
    }
    bool readXml(const bm::XmlElement &element, ObjectIOContext &) override
    {
        xmlElementName = QString::fromStdString(element.name);
        return xmlAnswer;
    }

    double thickness = 0;
    QString xmlElementName = QStringLiteral("never read");
    bool xmlAnswer = true;

protected:
    ShapeBuilderImpl *newInstance() const override { return new ParameterBuilderImpl; }
};

struct BuilderKind {
    mvShapeBuilder builder;
    int type;
    const char *title;
    quint32 features;
    const char *tag;
};

TEST_F(ShapeTest, BuilderKindsAnswerTheirIdentity)
{
    const BuilderKind kinds[] = {
        {mvShapeBuilder(new ShapeBuilderImpl), 0, "Composite", 0, "object"},
        {mvMergerShapeBuilder(), 72, "Merger", 14, "BuilderMerger"},
        {mvAutoShapeBuilder(), 73, "Auto shape", 46, "BuilderGlue"},
        {mvGroupShapesBuilder(), 80, "Group", 78, "BuilderGroup"},
        {mvCompositeShapesBuilder(), 85, "Component", 68, "BuilderComposite"},
    };
    for (const BuilderKind &kind : kinds) {
        SCOPED_TRACE(kind.title);
        EXPECT_EQ(kind.builder.typeId(), kind.type);
        EXPECT_EQ(kind.builder.title(), QString::fromLatin1(kind.title));
        EXPECT_EQ(kind.builder.builderImpl()->features, kind.features);
        EXPECT_EQ(kind.builder.builderImpl()->tag(), QString::fromLatin1(kind.tag));
        EXPECT_EQ(kind.builder.locksContent(), kind.type == 85);
        EXPECT_FALSE(kind.builder.hasFeature(bfSmartAngle));
        EXPECT_TRUE(kind.builder.haveResult());
        EXPECT_TRUE(kind.builder.hasEffect());
        mvNodeList smartNodes;
        EXPECT_FALSE(kind.builder.getSmartNodes(smartNodes));
        EXPECT_TRUE(smartNodes.isEmpty());
        if (kind.type > 0) {
            EXPECT_EQ(createShapeBuilder(kind.type).typeId(), kind.type);
        }
    }
    EXPECT_TRUE(createShapeBuilder(ModelType::ShapeBuilderStem).isNull());
}

TEST_F(ShapeTest, BuilderHandlesOfOtherObjectsAreNull)
{
    const mvShapeBuilder group = mvGroupShapesBuilder();
    EXPECT_TRUE(mvShapeBuilder(mvObject(mvShapeData())).isNull());
    EXPECT_TRUE(mvCompositeShapesBuilder(group).isNull());
    EXPECT_EQ(mvGroupShapesBuilder(group), group);
    EXPECT_TRUE(mvShapeBuilder::isShapeBuilder(group));

    const mvShapeBuilder none;
    EXPECT_TRUE(none.title().isEmpty());
    EXPECT_TRUE(none.canUngroup());
    EXPECT_FALSE(none.haveResult());
    EXPECT_TRUE(none.cloneBuilder().isNull());

    mvShapeBuilder released = mvGroupShapesBuilder();
    released.release();
    EXPECT_EQ(released.builderImpl(), nullptr);
    EXPECT_FALSE(released.locksContent());
}

TEST_F(ShapeTest, BindingTheDestinationNotifiesUnbindingDoesNot)
{
    mvShapeBuilder builder(new ShapeBuilderImpl);
    const mvShapeData data;
    const mvShape member = mvShape::createInstance();
    data.shapeDataImpl()->includeWithCode(member, 0);

    builder.setDestShapeData(data);
    EXPECT_EQ(builder.builderImpl()->destShapeData, data);
    EXPECT_TRUE(isListed(builder));

    mvChangesController::instance()->flushChanges();
    builder.setDestShapeData(data);
    EXPECT_TRUE(isListed(builder)) << "the same data still notifies";
    EXPECT_EQ(member.owner(), mvObject(data)) << "the owner goes only when the data goes";

    mvChangesController::instance()->flushChanges();
    builder.setDestShapeData(mvNull());
    EXPECT_TRUE(builder.builderImpl()->destShapeData.isNull());
    EXPECT_FALSE(isListed(builder));
    EXPECT_TRUE(member.owner().isNull());
    EXPECT_EQ(member.shapeImpl()->ownerCode, 0);
}

TEST_F(ShapeTest, DisposedBuilderLetsGoOfItsData)
{
    mvShapeBuilder builder = mvGroupShapesBuilder();
    const mvShapeData data;
    const mvShape member = mvShape::createInstance();
    data.shapeDataImpl()->includeWithCode(member, 0);
    builder.setDestShapeData(data);
    const int held = data.refCnt();

    builder.release();
    EXPECT_EQ(data.refCnt(), held - 1);
    EXPECT_TRUE(member.owner().isNull());
}

TEST_F(ShapeTest, MergerUngroupsOnlyWithoutAutomaticMembers)
{
    const mvShapeBuilder merger = mvMergerShapeBuilder();
    EXPECT_FALSE(merger.canUngroup()) << "no destination";

    const mvShapeData data;
    data.shapeDataImpl()->setBuilder(merger);
    const mvShape plain = mvShape::createInstance();
    data.shapeDataImpl()->includeWithCode(plain, 0);
    EXPECT_TRUE(merger.canUngroup());

    const mvShape automatic = mvShape::createInstance();
    automatic.shapeData().shapeDataImpl()->setBuilder(mvAutoShapeBuilder());
    data.shapeDataImpl()->includeWithCode(automatic, 0);
    EXPECT_FALSE(merger.canUngroup());
}

TEST_F(ShapeTest, AutomaticShapeKeepsOneContextWeakly)
{
    const mvAutoShapeBuilder builder;
    auto *impl = static_cast<AutoShapeBuilderImpl *>(builder.builderImpl());
    mvShapeData data;
    const mvObject layer(mvShapeData{});

    builder.builderImpl()->setOwnerShapeData(data);
    EXPECT_EQ(impl->ownerShapeData, mvObject(data));
    builder.builderImpl()->setOwnerLayer(layer);
    EXPECT_EQ(impl->ownerLayer, layer);
    EXPECT_TRUE(impl->ownerShapeData.isNull());

    mvShape shape = mvShape::createInstance();
    builder.builderImpl()->setDestShape(shape);
    EXPECT_EQ(impl->destShape, shape);
    shape.reset();
    EXPECT_TRUE(impl->destShape.isNull()) << "the builder does not keep its shape alive";
}

TEST_F(ShapeTest, CloneIsARealCopyOfTheSameKind)
{
    auto *source = new ParameterBuilderImpl;
    source->thickness = 12.5;
    source->features = 0x80;
    source->setName(QStringLiteral("stem"));
    mvShapeBuilder builder(source);
    const mvShapeData data;
    data.shapeDataImpl()->setBuilder(builder);

    const mvShapeBuilder copy(builder.clone());
    ASSERT_FALSE(copy.isNull());
    EXPECT_NE(copy, builder);
    auto *target = dynamic_cast<ParameterBuilderImpl *>(copy.builderImpl());
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->thickness, 12.5);
    EXPECT_EQ(target->features, 0x80u);
    EXPECT_EQ(copy.name(), QStringLiteral("stem"));
    EXPECT_TRUE(target->destShapeData.isNull()) << "copies are unbound";

    source->thickness = 3;
    EXPECT_EQ(target->thickness, 12.5) << "nothing is shared";

    const mvShapeBuilder merger = mvMergerShapeBuilder().cloneBuilder();
    EXPECT_EQ(merger.typeId(), ModelType::ShapeBuilderMerger);
    EXPECT_EQ(merger.builderImpl()->features, 14u);
}

// The older stream keeps the builder's XML document as one string.
bool readLegacyText(ShapeBuilderImpl &builder, const QString &text)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << text;
    }
    QDataStream in(bytes);
    StorageInfo context;
    LegacyStreamReader reader(&in, &context);
    return builder.readLegacy(reader);
}

TEST_F(ShapeTest, LegacyBuilderReadsItsRootElement)
{
    struct Case {
        const char *text;
        const char *element;
        bool answer;
    } cases[] = {
        {"<root thickness=\"3\"/>", "root", true},
        {"<doc><other/><root/></doc>", "root", false},
        {"<doc><other/></doc>", "", true},
        {"not a document", "", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        ParameterBuilderImpl builder;
        builder.xmlAnswer = c.answer;
        EXPECT_EQ(readLegacyText(builder, QString::fromLatin1(c.text)), c.answer);
        EXPECT_EQ(builder.xmlElementName, QString::fromLatin1(c.element));
    }
    ShapeBuilderImpl plain;
    EXPECT_TRUE(readLegacyText(plain, QStringLiteral("<x/>")));
}

} // namespace
