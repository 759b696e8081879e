#pragma once

#include <cstddef>
#include <memory>

namespace bm {

// Storage of outline nodes. A font holds hundreds of thousands of them, made and dropped
// in bursts (import, curve conversion, editing); taking each from the general heap costs
// a block header apiece and a trip through the allocator's locks and bins. Blocks of one
// size come instead from slabs kept for the life of the process: each thread takes from and
// gives back to a cache of its own, which trades batches with a shared list. Memory freed
// here is reused here, never returned to the system.
namespace nodestorage {

constexpr std::size_t kLargestBlock = 256;

void *allocateBlock(std::size_t size);
void freeBlock(void *block, std::size_t size) noexcept;

// Address checking sees each block as its own heap allocation.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

} // namespace nodestorage

// A standard allocator that takes single objects from the node storage.
template <typename T>
class PooledAllocator {
public:
    using value_type = T;

    PooledAllocator() noexcept = default;
    template <typename U>
    PooledAllocator(const PooledAllocator<U> &) noexcept
    {
    }

    T *allocate(std::size_t count)
    {
        if (pooled(count))
            return static_cast<T *>(nodestorage::allocateBlock(sizeof(T)));
        return std::allocator<T>().allocate(count);
    }
    void deallocate(T *object, std::size_t count) noexcept
    {
        if (pooled(count))
            nodestorage::freeBlock(object, sizeof(T));
        else
            std::allocator<T>().deallocate(object, count);
    }

    friend bool operator==(const PooledAllocator &, const PooledAllocator &) { return true; }
    friend bool operator!=(const PooledAllocator &, const PooledAllocator &) { return false; }

private:
    static constexpr bool pooled(std::size_t count)
    {
        return nodestorage::kPooled && count == 1 && sizeof(T) <= nodestorage::kLargestBlock && alignof(T) <= 16;
    }
};

} // namespace bm
