#include "brelmark/outlines/tracer/TraceList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

struct Item : tracer::ListItem<Item> {
    char name;
    int *destroyed;
    Item(char name_, int *destroyed_) : name(name_), destroyed(destroyed_) {}
    ~Item() override { ++*destroyed; }
};

struct Fixture {
    int destroyed = 0;
    tracer::List<Item> list;

    Item *add(char name) { return list.append(std::make_unique<Item>(name, &destroyed)); }
    std::unique_ptr<Item> make(char name) { return std::make_unique<Item>(name, &destroyed); }

    std::string forward() const
    {
        std::string s;
        for (const Item *i = list.first(); i; i = i->next())
            s += i->name;
        return s;
    }

    std::string backward() const
    {
        std::string s;
        for (const Item *i = list.last(); i; i = i->previous())
            s += i->name;
        return s;
    }
};

} // namespace

TEST(TraceList, EditsKeepBothDirectionsInStep)
{
    Fixture f;
    EXPECT_TRUE(f.list.empty());
    EXPECT_EQ(f.list.first(), nullptr);
    Item *a = f.add('a');
    Item *c = f.add('c');
    f.list.insertBefore(c, f.make('b'));
    f.list.insertAfter(c, f.make('d'));
    EXPECT_EQ(f.forward(), "abcd");
    EXPECT_EQ(f.backward(), "dcba");
    EXPECT_EQ(f.list.size(), 4);

    f.list.rotate();
    EXPECT_EQ(f.forward(), "bcda");
    f.list.moveToEnd(c);
    EXPECT_EQ(f.forward(), "bdac");
    EXPECT_EQ(f.backward(), "cadb");
    f.list.remove(a);
    EXPECT_EQ(f.forward(), "bdc");
    EXPECT_EQ(f.destroyed, 1);
}

TEST(TraceList, WrappingStepsOverTheHead)
{
    Fixture f;
    Item *only = f.add('a');
    EXPECT_EQ(only->next(), nullptr);
    EXPECT_EQ(only->nextWrap(), only);
    EXPECT_EQ(only->previousWrap(), only);

    Item *last = f.add('b');
    EXPECT_EQ(last->next(), nullptr);
    EXPECT_EQ(last->nextWrap(), only);
    EXPECT_EQ(only->previous(), nullptr);
    EXPECT_EQ(only->previousWrap(), last);
}

TEST(TraceList, DestroyingAnItemTakesItOutAndClearingDestroysAll)
{
    Fixture f;
    f.add('a');
    Item *b = f.add('b');
    f.add('c');
    delete b;
    EXPECT_EQ(f.forward(), "ac");
    EXPECT_EQ(f.backward(), "ca");
    f.list.clear();
    EXPECT_TRUE(f.list.empty());
    EXPECT_EQ(f.destroyed, 3);
    f.add('d');
    EXPECT_EQ(f.forward(), "d");
}
