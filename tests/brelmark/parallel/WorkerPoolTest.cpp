#include "brelmark/parallel/WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace {

// Restores the hardware's thread count after each case.
class WorkerPool : public ::testing::TestWithParam<std::size_t> {
protected:
    void SetUp() override { bm::setWorkerThreadCount(GetParam()); }
    void TearDown() override { bm::setWorkerThreadCount(0); }
};

TEST_P(WorkerPool, EveryIndexIsVisitedOnceInRangesOfAtMostTheGrain)
{
    for (const std::size_t count : {0u, 1u, 7u, 16u, 1000u}) {
        std::vector<std::atomic<int>> visits(count);
        std::atomic<bool> rangeTooLong{false};
        bm::forEachRange(count, 16, [&](std::size_t begin, std::size_t end) {
            if (end <= begin || end - begin > 16)
                rangeTooLong = true;
            for (std::size_t i = begin; i < end; ++i)
                ++visits[i];
        });
        EXPECT_FALSE(rangeTooLong);
        for (std::size_t i = 0; i < count; ++i)
            ASSERT_EQ(visits[i].load(), 1) << "index " << i << " of " << count;
    }
}

TEST_P(WorkerPool, TheFirstErrorReachesTheCallerAfterTheOthersStop)
{
    std::atomic<int> running{0};
    EXPECT_THROW(bm::forEachRange(10000, 1,
                                  [&](std::size_t begin, std::size_t) {
                                      ++running;
                                      if (begin == 3)
                                          throw std::runtime_error("range 3");
                                      --running;
                                  }),
                 std::runtime_error);
    EXPECT_EQ(running.load(), 1); // only the failed range is unfinished: nobody runs on
}

TEST_P(WorkerPool, AZeroGrainStillCoversEveryIndex)
{
    std::atomic<std::size_t> sum{0};
    bm::forEachRange(100, 0, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i)
            sum += i;
    });
    EXPECT_EQ(sum.load(), 4950u);
}

INSTANTIATE_TEST_SUITE_P(ThreadCounts, WorkerPool, ::testing::Values(1u, 2u, 8u, 0u));

} // namespace
