#include "brelmark/geometry/kernel/PathShelf.h"

#include <cstring>
#include <new>

#if defined(_WIN32)
#include <windows.h>
#else
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace bm::kernel {

namespace {

constexpr std::size_t kShelfRegionBytes = std::size_t(1) << 30;

std::size_t shelfPageBytes()
{
#if defined(_WIN32)
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    static const std::size_t bytes = info.dwPageSize;
#else
    static const std::size_t bytes = std::size_t(sysconf(_SC_PAGESIZE));
#endif
    return bytes;
}

constexpr std::size_t shelfSlotBytes()
{
    constexpr std::size_t align = alignof(std::max_align_t);
    return (sizeof(bm_path) + align - 1) / align * align;
}

char *shelfReserve(std::size_t bytes)
{
#if defined(_WIN32)
    return static_cast<char *>(VirtualAlloc(nullptr, bytes, MEM_RESERVE, PAGE_NOACCESS));
#else
    void *p = mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    return p == MAP_FAILED ? nullptr : static_cast<char *>(p);
#endif
}

bool shelfCommit(char *page, std::size_t bytes)
{
#if defined(_WIN32)
    return VirtualAlloc(page, bytes, MEM_COMMIT, PAGE_READWRITE) != nullptr;
#else
    return mprotect(page, bytes, PROT_READ | PROT_WRITE) == 0;
#endif
}

// Gives the memory back; the addresses stay reserved and inaccessible.
void shelfDecommit(char *page, std::size_t bytes)
{
#if defined(_WIN32)
    VirtualFree(page, bytes, MEM_DECOMMIT);
#else
    madvise(page, bytes, MADV_DONTNEED);
    mprotect(page, bytes, PROT_NONE);
#endif
}

} // namespace

PathShelf::~PathShelf()
{
    const std::size_t pageBytes = shelfPageBytes();
    for (const auto &entry : liveByPage_)
        shelfDecommit(reinterpret_cast<char *>(entry.first), pageBytes);
}

bool PathShelf::startPage()
{
    const std::size_t pageBytes = shelfPageBytes();
    if (!region_ || regionUsed_ + pageBytes > kShelfRegionBytes) {
        char *region = shelfReserve(kShelfRegionBytes);
        if (!region)
            return false;
        region_ = region;
        regionUsed_ = 0;
    }
    char *page = region_ + regionUsed_;
    if (!shelfCommit(page, pageBytes))
        return false;
    try {
        liveByPage_.emplace(reinterpret_cast<std::uintptr_t>(page), 0);
    } catch (const std::bad_alloc &) {
        shelfDecommit(page, pageBytes);
        return false;
    }
    regionUsed_ += pageBytes;
    char *previous = page_;
    page_ = page;
    slotsUsed_ = 0;
    if (previous)
        releasePageIfEmpty(reinterpret_cast<std::uintptr_t>(previous));
    return true;
}

bm_path *PathShelf::take()
{
    const std::size_t perPage = shelfPageBytes() / shelfSlotBytes();
    if ((!page_ || slotsUsed_ == perPage) && !startPage())
        return nullptr;
    char *slot = page_ + slotsUsed_ * shelfSlotBytes();
    ++slotsUsed_;
    ++liveByPage_[reinterpret_cast<std::uintptr_t>(page_)];
    std::memset(slot, 0, sizeof(bm_path));
    return reinterpret_cast<bm_path *>(slot);
}

void PathShelf::retire(bm_path *path)
{
    const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(path);
    const std::uintptr_t page = address - address % shelfPageBytes();
    auto it = liveByPage_.find(page);
    if (it == liveByPage_.end())
        return;
    --it->second;
    releasePageIfEmpty(page);
}

void PathShelf::releasePageIfEmpty(std::uintptr_t page)
{
    if (reinterpret_cast<char *>(page) == page_)
        return; // still being filled
    auto it = liveByPage_.find(page);
    if (it == liveByPage_.end() || it->second > 0)
        return;
    shelfDecommit(reinterpret_cast<char *>(page), shelfPageBytes());
    liveByPage_.erase(it);
}

} // namespace bm::kernel
