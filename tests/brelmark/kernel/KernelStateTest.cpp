#include "KernelTestPaths.h"

#include "brelmark/geometry/kernel/KernelBuffer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <thread>
#include <vector>

namespace {

// Every test starts and ends with a clean kernel on its thread.
class KernelState : public ::testing::Test {
protected:
    void SetUp() override
    {
        bm_path_freeAll();
        bm::pathTakeError();
    }
    void TearDown() override
    {
        bm_setAllocFailureAfter(-1);
        bm_setCancelCallback(nullptr);
        bm_path_freeAll();
        bm::pathTakeError();
    }
};

bm::PathPtr twoSquaresAndACircle()
{
    bm::PathPtr path(bm_path_new());
    kerneltest::addRect(path.get(), 0, 0, 100, 100, true);
    kerneltest::addRect(path.get(), 50, 50, 150, 150, true);
    kerneltest::addCircle(path.get(), 100, 0, 40, 6, true);
    return path;
}

} // namespace

TEST_F(KernelState, FreedPathFailsTheHandleCheck)
{
    bm_path *path = bm_path_new();
    bm_path_free(path);
    EXPECT_EQ(bm_error(), 0);
    EXPECT_FALSE(bm_path_check(path));
    EXPECT_EQ(bm::pathTakeError(), bm_errBadHandle);
    bm_path_free(path); // a second free touches nothing
    EXPECT_EQ(bm::pathTakeError(), bm_errBadHandle);
}

TEST_F(KernelState, ForeignPointerFailsWithoutBeingRead)
{
    // Bytes that look like a live path: only membership in the live set may decide.
    alignas(bm_path) unsigned char bytes[sizeof(bm_path)] = {};
    auto *fake = reinterpret_cast<bm_path *>(bytes);
    fake->magic = bm_pathMagic;
    bm_path_moveTo(fake, {1, 2});
    EXPECT_EQ(bm::pathTakeError(), bm_errBadHandle);
    EXPECT_EQ(fake->contours, nullptr);
    EXPECT_FALSE(bm_path_check(nullptr));
    EXPECT_EQ(bm::pathTakeError(), bm_errBadHandle);
}

TEST_F(KernelState, NewPathNeverTakesTheAddressOfAFreedOne)
{
    std::vector<bm_path *> freed;
    for (int i = 0; i < 200; ++i) {
        bm_path *path = bm_path_new();
        for (bm_path *old : freed)
            ASSERT_NE(path, old);
        freed.push_back(path);
        bm_path_free(path);
    }
    bm::PathPtr fresh(bm_path_new());
    bm_path_free(freed.back());
    EXPECT_EQ(bm::pathTakeError(), bm_errBadHandle);
    EXPECT_TRUE(bm_path_check(fresh.get()));
}

TEST_F(KernelState, HandlesBelongToTheirThread)
{
    bm::PathPtr path(bm_path_new());
    bool checked = true;
    int otherError = 0;
    std::thread other([&] {
        checked = bm_path_check(path.get());
        otherError = bm::pathTakeError();
    });
    other.join();
    EXPECT_FALSE(checked);
    EXPECT_EQ(otherError, bm_errBadHandle);
    EXPECT_EQ(bm_error(), 0);
    EXPECT_TRUE(bm_path_check(path.get()));
}

TEST_F(KernelState, FirstErrorSticksUntilTaken)
{
    bm::PathPtr path(bm_path_new());
    bm_path_check(nullptr);
    bm_setError(bm_errAborted);
    EXPECT_EQ(bm_error(), bm_errBadHandle);
    EXPECT_EQ(bm_path_new(), nullptr);
    bm_path_moveTo(path.get(), {0, 0});
    EXPECT_EQ(path->contourCount, 0);
    EXPECT_EQ(bm::pathTakeError(), bm_errBadHandle);
    EXPECT_EQ(bm::pathTakeError(), 0);
    bm_path_moveTo(path.get(), {0, 0});
    EXPECT_EQ(path->contourCount, 1);
}

TEST_F(KernelState, FreeWorksWhileAnErrorIsPending)
{
    const long before = bm_allocCount();
    bm_path *path = bm_path_new();
    kerneltest::addRect(path, 0, 0, 10, 10, true);
    bm_setError(bm_errAborted);
    bm_path_free(path);
    EXPECT_EQ(bm_allocCount(), before);
    EXPECT_EQ(bm::pathTakeError(), bm_errAborted);
}

TEST_F(KernelState, CountedAllocation)
{
    const long before = bm_allocCount();
    EXPECT_EQ(bm_alloc(0), nullptr);
    bm_free(nullptr);
    EXPECT_EQ(bm_allocCount(), before);
    void *block = bm_alloc(24);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(bm_allocCount(), before + 1);
    block = bm_realloc(block, 4096);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(bm_allocCount(), before + 1);
    bm_free(block);
    EXPECT_EQ(bm_allocCount(), before);
    EXPECT_EQ(bm_error(), 0);
}

// A buffer that cannot grow keeps what it had, sets the error and says so.
TEST_F(KernelState, FailedBufferGrowthKeepsTheItemsAndStops)
{
    bm::kernel::Buffer<int> buffer;
    for (int i = 0; i < 16; ++i)
        ASSERT_TRUE(buffer.push(i));
    bm_setAllocFailureAfter(0);
    EXPECT_FALSE(buffer.push(99));
    bm_setAllocFailureAfter(-1);
    EXPECT_EQ(buffer.size(), 16u);
    EXPECT_EQ(buffer.back(), 15);
    EXPECT_EQ(bm::pathTakeError(), bm_errNoMemory);
    EXPECT_TRUE(buffer.push(99));
    EXPECT_EQ(buffer.back(), 99);
}

TEST_F(KernelState, FreeAllReleasesEveryPathAndStructure)
{
    const long before = bm_allocCount();
    bm_path *a = bm_path_new();
    kerneltest::addRect(a, 0, 0, 10, 10, true);
    bm_path *b = bm_path_new();
    kerneltest::addCircle(b, 0, 0, 5, 4, true);
    bm_overlapGraph_fromPath(a);
    bm_path_nest(b, 0);
    EXPECT_TRUE(bm_path_freeAll());
    EXPECT_EQ(bm_allocCount(), before);
    EXPECT_EQ(bm_graphEdgeCount(), 0);
    EXPECT_EQ(bm_nestNodeCount(), 0);
    EXPECT_FALSE(bm_path_check(a));
    EXPECT_EQ(bm::pathTakeError(), bm_errBadHandle);
}

TEST_F(KernelState, CancelStopsTheResolutionAndTheKernelRecovers)
{
    bm::PathPtr path = twoSquaresAndACircle();
    bm_setCancelCallback([] { return true; });
    EXPECT_EQ(bm_path_resolve(path.get(), 0), nullptr);
    EXPECT_EQ(bm::pathTakeError(), bm_errAborted);
    bm_setCancelCallback([] { return false; });
    bm::PathPtr result(bm_path_resolve(path.get(), 0));
    EXPECT_NE(result, nullptr);
    EXPECT_EQ(bm::pathTakeError(), 0);
}

// Every allocation of a resolution fails in turn: each run either succeeds with the right outline
// or stops with the allocation error, and nothing leaks.
TEST_F(KernelState, FailedAllocationsStopWithoutWrongGeometry)
{
    bm::PathPtr path = twoSquaresAndACircle();
    bm::PathPtr reference(bm_path_resolve(path.get(), 0));
    ASSERT_NE(reference, nullptr);
    const double area = kerneltest::signedArea(reference.get());
    const long before = bm_allocCount();
    int failures = 0;
    bool succeeded = false;
    for (long budget = 0; budget < 4000 && !succeeded; ++budget) {
        bm_setAllocFailureAfter(budget);
        bm::PathPtr result(bm_path_resolve(path.get(), 0));
        bm_setAllocFailureAfter(-1);
        const int error = bm::pathTakeError();
        if (error == 0) {
            ASSERT_NE(result, nullptr) << budget;
            EXPECT_NEAR(kerneltest::signedArea(result.get()), area, 1e-6) << budget;
            succeeded = true;
            continue;
        }
        ++failures;
        EXPECT_EQ(error, bm_errNoMemory) << budget;
        EXPECT_EQ(result, nullptr) << budget;
        EXPECT_EQ(bm_allocCount(), before) << budget;
        EXPECT_EQ(bm_graphEdgeCount(), 0) << budget;
        EXPECT_EQ(bm_nestNodeCount(), 0) << budget;
    }
    EXPECT_TRUE(succeeded);
    EXPECT_GT(failures, 10);
}
