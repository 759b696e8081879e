#include "brelmark/parallel/WorkerPool.h"

#include "brelmark/parallel/ThreadHeap.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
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

// Helper threads started once and kept waiting between calls: starting threads for every
// call cost more than the work of a small font. One call at a time runs on them; a call
// made meanwhile (from a helper, or from another thread) runs on its own thread alone.
class HelperThreads {
public:
    ~HelperThreads()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread &thread : threads_)
            thread.join();
    }

    // Runs the queue on the caller and on up to `helpers` helper threads; false when the
    // helpers are busy with another call.
    bool run(RangeQueue &queue, std::size_t helpers)
    {
        if (insideCall)
            return false;
        std::unique_lock<std::mutex> busy(busy_, std::try_to_lock);
        if (!busy.owns_lock())
            return false;
        insideCall = true;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            startUpTo(helpers);
            queue_ = &queue;
            wanted_ = std::min(helpers, threads_.size());
            working_ = wanted_;
            ++generation_;
        }
        wake_.notify_all();
        queue.drain();
        std::unique_lock<std::mutex> lock(mutex_);
        done_.wait(lock, [this] { return working_ == 0; });
        queue_ = nullptr;
        insideCall = false;
        return true;
    }

private:
    // Set on helpers, and on a caller while its call runs: a call made there runs alone.
    static thread_local bool insideCall;

    // Called with mutex_ held.
    void startUpTo(std::size_t helpers)
    {
        try {
            while (threads_.size() < helpers)
                threads_.emplace_back([this, index = threads_.size()] { serve(index); });
        } catch (const std::system_error &) {
            // Fewer helpers than asked: the caller and those started do the work.
        }
    }

    void serve(std::size_t index)
    {
        insideCall = true;
        reserveThreadHeap();
        std::uint64_t seen = 0;
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
            if (stopping_)
                return;
            seen = generation_;
            if (index >= wanted_)
                continue;
            RangeQueue *queue = queue_;
            lock.unlock();
            queue->drain();
            lock.lock();
            if (--working_ == 0)
                done_.notify_one();
        }
    }

    std::mutex busy_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::vector<std::thread> threads_;
    RangeQueue *queue_ = nullptr;
    std::size_t wanted_ = 0;
    std::size_t working_ = 0;
    std::uint64_t generation_ = 0;
    bool stopping_ = false;
};

thread_local bool HelperThreads::insideCall = false;

HelperThreads &helperThreads()
{
    static HelperThreads threads;
    return threads;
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
    const std::size_t step = std::max<std::size_t>(grain, 1);
    const std::size_t ranges = (count + step - 1) / step;
    const std::size_t helpers = std::min(workerThreadCount(), ranges) - 1;
    reserveThreadHeap();
    if (helpers == 0 || !helperThreads().run(queue, helpers))
        queue.drain();
    queue.rethrowError();
}

} // namespace bm
