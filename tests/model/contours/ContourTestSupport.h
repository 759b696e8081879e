#pragma once

#include "model/contours/Contour.h"
#include "model/core/ChangesController.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace contourtest {

inline void ensureApplication()
{
    static int argc = 1;
    static char name[] = "model_contours_tests";
    static char *argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

// Notifications go to the changes controller; each test starts and ends with it empty.
class ContourTest : public ::testing::Test {
protected:
    void SetUp() override { ensureApplication(); }
    void TearDown() override { mvChangesController::instance()->flushChanges(); }
};

inline QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(static_cast<char>(v));
    return out;
}

// Node types in list order, for compact expectations.
inline std::vector<int> typesOf(const mvContour &contour)
{
    std::vector<int> types;
    for (const mvNode &node : contour.nodes())
        types.push_back(node.nodeType());
    return types;
}

} // namespace contourtest
