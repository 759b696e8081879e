#include "brelmark/parallel/WorkerPool.h"

#include "brelmark/parallel/ThreadHeap.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include <sched.h>

namespace bm {

namespace {

std::atomic<std::size_t> configuredThreads{0};

// The shared state of one forEachRange call.
class RangeQueue {
public:
    RangeQueue(std::size_t count, std::size_t grain, const std::function<void(std::size_t, std::size_t)> &work)
        : count_(count), grain_(std::max<std::size_t>(grain, 1)), work_(work)
    {
    }

    // Takes ranges until none is left or one has failed.
    void drain()
    {
        for (;;) {
            const std::size_t begin = next_.fetch_add(grain_);
            if (begin >= count_ || failed_.load())
                return;
            try {
                work_(begin, std::min(count_, begin + grain_));
            } catch (...) {
                keepFirstError(std::current_exception());
            }
        }
    }

    void rethrowError()
    {
        if (error_)
            std::rethrow_exception(error_);
    }

private:
    void keepFirstError(std::exception_ptr error)
    {
        const std::lock_guard<std::mutex> lock(errorMutex_);
        if (!error_)
            error_ = error;
        failed_.store(true);
    }

    const std::size_t count_;
    const std::size_t grain_;
    const std::function<void(std::size_t, std::size_t)> &work_;
    std::atomic<std::size_t> next_{0};
    std::atomic<bool> failed_{false};
    std::mutex errorMutex_;
    std::exception_ptr error_;
};

// The processors this process may run on (a restricted affinity counts), at least one.
std::size_t usableProcessors()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
        return static_cast<std::size_t>(CPU_COUNT(&set));
    return std::max<std::size_t>(1, std::thread::hardware_concurrency());
}

} // namespace

std::size_t workerThreadCount()
{
    if (const std::size_t configured = configuredThreads.load())
        return configured;
    static const std::size_t processors = usableProcessors();
    return processors;
}

void setWorkerThreadCount(std::size_t count) { configuredThreads.store(count); }

void forEachRange(std::size_t count, std::size_t grain, const std::function<void(std::size_t, std::size_t)> &work)
{
    if (count == 0)
        return;
    RangeQueue queue(count, grain, work);
    const std::size_t ranges = (count + std::max<std::size_t>(grain, 1) - 1) / std::max<std::size_t>(grain, 1);
    const std::size_t helpers = std::min(workerThreadCount(), ranges) - 1;
    std::vector<std::thread> threads;
    threads.reserve(helpers);
    try {
        for (std::size_t i = 0; i < helpers; ++i)
            threads.emplace_back([&queue] {
                reserveThreadHeap();
                queue.drain();
            });
    } catch (const std::system_error &) {
        // Fewer helpers than asked: the calling thread and those started do the work.
    }
    reserveThreadHeap();
    queue.drain();
    for (std::thread &thread : threads)
        thread.join();
    queue.rethrowError();
}

} // namespace bm
