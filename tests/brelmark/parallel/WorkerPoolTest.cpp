#include "brelmark/parallel/WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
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

// A call made from inside a range, or from two threads at once, runs to its end (on its
// own thread when the helpers are taken) instead of waiting for helpers that wait for it.
TEST_P(WorkerPool, CallsFromRangesAndFromOtherThreadsFinish)
{
    const auto sumOfIndices = [](std::size_t count) {
        std::atomic<std::size_t> sum{0};
        bm::forEachRange(count, 4, [&](std::size_t begin, std::size_t end) {
            for (std::size_t i = begin; i < end; ++i)
                sum += i;
        });
        return sum.load();
    };
    std::atomic<std::size_t> nested{0};
    bm::forEachRange(64, 1, [&](std::size_t, std::size_t) { nested += sumOfIndices(100); });
    EXPECT_EQ(nested.load(), 64u * 4950u);

    std::vector<std::size_t> sums(4);
    std::vector<std::thread> callers;
    for (std::size_t k = 0; k < sums.size(); ++k)
        callers.emplace_back([&, k] {
            for (int round = 0; round < 50; ++round)
                sums[k] += sumOfIndices(1000);
        });
    for (std::thread &caller : callers)
        caller.join();
    for (const std::size_t sum : sums)
        EXPECT_EQ(sum, 50u * 499500u);
}

INSTANTIATE_TEST_SUITE_P(ThreadCounts, WorkerPool, ::testing::Values(1u, 2u, 8u, 0u));

} // namespace
