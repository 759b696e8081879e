#include "CoreTestObjects.h"

#include "model/core/Visitor.h"

#include <gtest/gtest.h>

namespace {

using coretest::makeProbe;
using coretest::probe;

// Records labels; stops or skips at chosen labels.
class LabelVisitor : public Visitor {
public:
    void visit(mvObject &object) override
    {
        const QString label = probe(object).label;
        seen.append(label);
        stop = label == stopAt;
        skipChildren = label == skipAt;
    }

    QStringList seen;
    QString stopAt;
    QString skipAt;
};

class Visiting : public ::testing::Test {
protected:
    // root { g1 { l1, l2 }, g2 { l3 } }, released { hidden }
    void SetUp() override
    {
        coretest::ensureApplication();
        root = makeProbe("root");
        probe(root).children = {makeProbe("g1"), makeProbe("g2"), makeProbe("released")};
        probe(probe(root).children[0]).children = {makeProbe("l1"), makeProbe("l2")};
        probe(probe(root).children[1]).children = {makeProbe("l3")};
        probe(probe(root).children[2]).children = {makeProbe("hidden")};
        probe(root).children[2].release();
    }

    QStringList walk(const QString &stopAt, const QString &skipAt)
    {
        LabelVisitor visitor;
        visitor.stopAt = stopAt;
        visitor.skipAt = skipAt;
        root.accept(visitor);
        EXPECT_FALSE(visitor.skipChildren);
        return visitor.seen;
    }

    mvObject root;
};

TEST_F(Visiting, WalksInChildOrderAndObeysStopAndSkip)
{
    EXPECT_EQ(walk("", ""), (QStringList{"root", "g1", "l1", "l2", "g2", "l3"}));
    EXPECT_EQ(walk("root", ""), (QStringList{"root"}));
    EXPECT_EQ(walk("l1", ""), (QStringList{"root", "g1", "l1"}));
    EXPECT_EQ(walk("", "g1"), (QStringList{"root", "g1", "g2", "l3"}));
}

} // namespace
