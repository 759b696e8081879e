#pragma once

#include "model/contours/NodeImpl.h"
#include "model/core/ChangesController.h"
#include "model/guides/GuideLine.h"
#include "model/guides/GuideLineImpl.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace guidetest {

inline void ensureApplication()
{
    static int argc = 1;
    static char name[] = "model_guides_tests";
    static char *argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

// Notifications go to the changes controller; each test starts and ends with it empty.
class GuideTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApplication();
        mvChangesController::instance()->flushChanges();
    }
    void TearDown() override { mvChangesController::instance()->flushChanges(); }
};

// A guide that counts the change notifications it sends.
class CountingGuideImpl : public GuideLineImpl {
public:
    using GuideLineImpl::GuideLineImpl;
    void notifyChanged() override
    {
        ++notifications;
        GuideLineImpl::notifyChanged();
    }
    int notifications = 0;
};

// A node that follows other objects, as sum nodes do; it stops being usable when its
// target goes.
class FollowingNodeImpl : public ConcreteNodeImpl {
public:
    using ConcreteNodeImpl::ConcreteNodeImpl;
    int typeId() const override { return ModelType::SumNode; }
    bool isValid() const override { return targetAlive; }
    bool targetAlive = true;
};

// A horizontal guide through the point, counting its notifications.
inline CountingGuideImpl *countingHorizontal(const QPointF &base, uint flags = mvSnaps::Horizontal)
{
    return new CountingGuideImpl(base, base + QPointF(100, 0), flags, gsPageGuideline);
}

} // namespace guidetest
