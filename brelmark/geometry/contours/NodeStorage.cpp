#include "brelmark/geometry/contours/NodeStorage.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <new>
#include <vector>

#include <sys/mman.h>

namespace bm::nodestorage {

namespace {

constexpr std::size_t kGranule = 16;
constexpr std::size_t kClassCount = kLargestBlock / kGranule;
constexpr std::size_t kSlabBytes = 64 * 1024;
constexpr std::size_t kBatch = 256; // blocks a thread takes or gives back at once
constexpr std::size_t kHugePageBytes = 2 * 1024 * 1024;
constexpr std::size_t kChunkBytes = 2 * kHugePageBytes;

struct FreeBlock {
    FreeBlock *next;
};

// A singly linked list of free blocks of one size, with its length.
struct FreeList {
    FreeBlock *head = nullptr;
    std::size_t count = 0;

    void push(void *block) noexcept
    {
        auto *free = static_cast<FreeBlock *>(block);
        free->next = head;
        head = free;
        ++count;
    }
    void *pop() noexcept
    {
        FreeBlock *block = head;
        head = block->next;
        --count;
        return block;
    }
    // Moves up to `limit` blocks to the other list.
    void moveTo(FreeList &other, std::size_t limit) noexcept
    {
        for (std::size_t i = 0; i < limit && head; ++i)
            other.push(pop());
    }
};

// Shared by all threads; made once and never destroyed, so that threads ending after the
// static objects still have somewhere to give their blocks back.
struct SharedStorage {
    std::mutex mutex;
    std::array<FreeList, kClassCount> free;

    static SharedStorage &instance()
    {
        static SharedStorage *storage = new SharedStorage;
        return *storage;
    }

    // Fills the thread's list with a batch of blocks of the class.
    void refill(std::size_t sizeClass, FreeList &local)
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (free[sizeClass].head) {
            free[sizeClass].moveTo(local, kBatch);
            return;
        }
        const std::size_t blockBytes = (sizeClass + 1) * kGranule;
        unsigned char *slab = newSlab();
        for (std::size_t at = 0; at + blockBytes <= kSlabBytes; at += blockBytes)
            local.push(slab + at);
    }

    // Slabs are cut from chunks the system may back with huge pages: a fresh page costs a
    // fault each, and faults of one process do not run side by side.
    unsigned char *newSlab()
    {
        if (chunkUsed + kSlabBytes > kChunkBytes) {
            chunk = allocateChunk();
            chunkUsed = 0;
        }
        unsigned char *slab = chunk + chunkUsed;
        chunkUsed += kSlabBytes;
        return slab;
    }

    unsigned char *allocateChunk()
    {
        void *memory = ::mmap(nullptr, kChunkBytes + kHugePageBytes, PROT_READ | PROT_WRITE,
                              MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            throw std::bad_alloc();
        chunks.push_back(memory);
        // Aligned to the huge page size, so that the whole chunk can be backed by them.
        const auto address = reinterpret_cast<std::uintptr_t>(memory);
        auto *aligned = reinterpret_cast<unsigned char *>((address + kHugePageBytes - 1) & ~(kHugePageBytes - 1));
        ::madvise(aligned, kChunkBytes, MADV_HUGEPAGE);
        return aligned;
    }

    unsigned char *chunk = nullptr;
    std::size_t chunkUsed = kChunkBytes;
    std::vector<void *> chunks; // every chunk ever made, held for the life of the process

    void takeBack(std::size_t sizeClass, FreeList &local, std::size_t limit) noexcept
    {
        const std::lock_guard<std::mutex> lock(mutex);
        local.moveTo(free[sizeClass], limit);
    }
};

// One thread's free blocks; given back to the shared lists when the thread ends.
struct ThreadCache {
    std::array<FreeList, kClassCount> free;

    ~ThreadCache()
    {
        for (std::size_t c = 0; c < kClassCount; ++c)
            SharedStorage::instance().takeBack(c, free[c], free[c].count);
    }
};

thread_local ThreadCache cache;

std::size_t sizeClassOf(std::size_t size) { return (size + kGranule - 1) / kGranule - 1; }

} // namespace

void *allocateBlock(std::size_t size)
{
    const std::size_t sizeClass = sizeClassOf(size);
    FreeList &local = cache.free[sizeClass];
    if (!local.head)
        SharedStorage::instance().refill(sizeClass, local);
    return local.pop();
}

void freeBlock(void *block, std::size_t size) noexcept
{
    const std::size_t sizeClass = sizeClassOf(size);
    FreeList &local = cache.free[sizeClass];
    local.push(block);
    if (local.count > 4 * kBatch)
        SharedStorage::instance().takeBack(sizeClass, local, 2 * kBatch);
}

} // namespace bm::nodestorage
