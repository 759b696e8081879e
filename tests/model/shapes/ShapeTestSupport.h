#pragma once

#include "model/core/ChangesController.h"
#include "model/shapes/Shape.h"
#include "model/shapes/ShapeData.h"
#include "model/shapes/ShapeDataImpl.h"
#include "model/shapes/ShapeImpl.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace shapetest {

inline void ensureApplication()
{
    static int argc = 1;
    static char name[] = "model_shapes_tests";
    static char *argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

// Notifications go to the changes controller; each test starts and ends with it empty.
class ShapeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApplication();
        mvChangesController::instance()->flushChanges();
    }
    void TearDown() override { mvChangesController::instance()->flushChanges(); }
};

// A closed square of on-curve nodes with its top-left corner at (x, y).
inline mvContour square(double x, double y, double side)
{
    return mvContour(QRectF(x, y, side, side));
}

// A new shape over new data holding square(x, y, side).
inline mvShape squareShape(double x, double y, double side)
{
    mvShape shape = mvShape::createInstance();
    shape.addContour(square(x, y, side));
    return shape;
}

inline mvContour singleNode()
{
    mvNodeList nodes{mvNode(QPointF(1, 1), NodeType::On)};
    return mvContour(nodes, false);
}

} // namespace shapetest
