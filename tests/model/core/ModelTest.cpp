#include "CoreTestObjects.h"

#include "model/core/Model.h"
#include "model/core/ModelType.h"

#include <gtest/gtest.h>

namespace {

TEST(ModelRegistry, NamesOfTypeIds)
{
    const std::pair<int, const char *> cases[] = {
        {62, "Glyph"},  {59, "Element"}, {27, "Pin"},       {7, "undef: 7"}, {-1, "undef: -1"},
        {-9, "HistoryController"}, {1022, "ElementItem"}, {15, "ObjectList"}, {86, "BuilderInterpolate"},
    };
    for (const auto &[id, name] : cases)
        EXPECT_EQ(mvModel::typeToStr(id), QString::fromLatin1(name)) << id;
    EXPECT_EQ(mvModel::typeToStr(mvObject()), "undef: -1");
}

TEST(ModelRegistry, TypeIdsOfNames)
{
    struct Case {
        const char *name;
        int def;
        int id;
    };
    const Case cases[] = {
        {"Shape", -1, ModelType::Shape}, {"Element", -1, 59}, {"ElementData", 0, 60}, {"Producer", 5, 5},
        {"glyph", -1, -1},               {"Pin", 0, 27},      {"PinPoint", 0, 0},     {"ShapeItem", 0, 1022},
        {"ObjectList", 0, 15},           {"Project", 0, 69},  {"Glyph", 0, 62},
    };
    for (const Case &c : cases)
        EXPECT_EQ(mvModel::instance()->strToType(QString::fromLatin1(c.name), c.def), c.id) << c.name;
}

class GlyphsOnly : public IObjectFactory {
public:
    explicit GlyphsOnly(bool *deleted) : deleted_(deleted) {}
    ~GlyphsOnly() override { *deleted_ = true; }
    mvObject createObject(int type, bool &ok) override
    {
        ok = type == ModelType::Glyph;
        return ok ? coretest::makeProbe("glyph", nullptr, type) : mvObject();
    }

private:
    bool *deleted_;
};

TEST(ModelRegistry, CreatesObjectsThroughTheInstalledFactory)
{
    mvModel *model = mvModel::instance();
    bool firstDeleted = false, secondDeleted = false;
    model->setFactory(new GlyphsOnly(&firstDeleted));
    model->setFactory(new GlyphsOnly(&secondDeleted));
    EXPECT_TRUE(firstDeleted);

    mvObject made = coretest::makeProbe("old");
    EXPECT_FALSE(model->createObject(9999, made));
    EXPECT_TRUE(made.isNull());
    EXPECT_TRUE(model->createObject(62, made));
    EXPECT_EQ(made.typeId(), 62);
    model->setFactory(nullptr);
    EXPECT_TRUE(secondDeleted);
    EXPECT_FALSE(model->createObject(62, made));
}

TEST(ModelRegistry, MessagesSkipEmptyTexts)
{
    coretest::ensureApplication();
    QStringList received;
    auto connection = QObject::connect(mvModel::instance(), &mvModel::signalError,
                                       [&received](const QString &text) { received << text; });
    mvModel::error(QString());
    mvModel::error("bad expression");
    QObject::disconnect(connection);
    EXPECT_EQ(received, QStringList{"bad expression"});
}

} // namespace
