#pragma once

#include "tests/model/contours/ContourFormTestSupport.h"

#include "model/core/ChangesController.h"
#include "model/geometry/CoordinateRounding.h"
#include "model/guides/PinPoint.h"

#include <gtest/gtest.h>

namespace pintest {

// Notifications go to the changes controller; each test starts with it empty and with
// coordinates left unrounded unless it asks otherwise.
class PinTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        contourform::ensureFormEnvironment();
        mvChangesController::instance()->flushChanges();
    }
    void TearDown() override { mvChangesController::instance()->flushChanges(); }

    static bool notified(const mvObject &object) { return mvChangesController::instance()->isListed(object); }
    static void forgetChanges() { mvChangesController::instance()->flushChanges(); }

    const CoordinateRoundingGuard exact{false};
};

inline mvPinPoint namedPin(const QString &name, const QPointF &point = QPointF())
{
    mvPinPoint pin(point, FreePosition);
    pin.setName(name);
    return pin;
}

} // namespace pintest
