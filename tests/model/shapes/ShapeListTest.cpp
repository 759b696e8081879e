#include "ShapeTestSupport.h"

namespace {

using shapetest::ShapeTest;

class ShapeListTest : public ShapeTest {
protected:
    void SetUp() override
    {
        ShapeTest::SetUp();
        rebuild();
    }
    // A new data including three new shapes.
    void rebuild()
    {
        data = mvShapeData();
        for (mvShape &member : members) {
            member = mvShape::createInstance();
            data.shapeDataImpl()->includes.listImpl()->append(member);
        }
    }
    QList<mvShape> order(std::initializer_list<int> indexes) const
    {
        QList<mvShape> out;
        for (int i : indexes)
            out << members[i];
        return out;
    }

    mvShapeData data;
    mvShape members[3];
};

TEST_F(ShapeListTest, ReorderingMovesOrRefusesAtTheEnds)
{
    struct Case {
        const char *name;
        bool (mvShapeData::*move)(const mvShape &);
        int member;
        bool moved;
        std::initializer_list<int> after;
    };
    const Case cases[] = {
        {"up", &mvShapeData::goUp, 0, true, {1, 0, 2}},
        {"up last", &mvShapeData::goUp, 2, false, {0, 1, 2}},
        {"down", &mvShapeData::goDown, 2, true, {0, 2, 1}},
        {"down first", &mvShapeData::goDown, 0, false, {0, 1, 2}},
        {"front", &mvShapeData::sendToFront, 0, true, {1, 2, 0}},
        {"front last", &mvShapeData::sendToFront, 2, false, {0, 1, 2}},
        {"back", &mvShapeData::sendToBack, 2, true, {2, 0, 1}},
        {"back first", &mvShapeData::sendToBack, 0, false, {0, 1, 2}},
    };
    for (const Case &c : cases) {
        rebuild();
        mvChangesController::instance()->flushChanges();
        EXPECT_EQ((data.*c.move)(members[c.member]), c.moved) << c.name;
        EXPECT_EQ(data.includesList(), order(c.after)) << c.name;
        EXPECT_EQ(data.isChanged(), c.moved) << c.name;
        EXPECT_FALSE((data.*c.move)(mvShape::createInstance())) << c.name;
    }
}

TEST_F(ShapeListTest, ClearUnlinksMembers)
{
    ShapeListImpl *list = data.shapeDataImpl()->includes.listImpl();
    EXPECT_TRUE(list->refersTo(members[1].impl()));
    list->clear();
    EXPECT_EQ(list->size(), 0);
    EXPECT_FALSE(list->refersTo(members[1].impl()));
}

TEST_F(ShapeListTest, DisposingTheListDisposesEveryMemberOnce)
{
    mvShapeList list = data.includes();
    list.release();
    for (const mvShape &member : members)
        EXPECT_TRUE(member.isReleased());
    EXPECT_EQ(list.listImpl()->size(), 3);
    EXPECT_TRUE(list.shapes().isEmpty());
}

} // namespace
