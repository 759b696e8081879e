#pragma once

#include <cstdint>

namespace bm {

// Bounds on what an archive may unpack to. An archive over a bound is refused whole:
// nothing of it is imported.
struct ArchiveLimits {
    std::uint64_t maxEntries = 10000;
    std::uint64_t maxTotalBytes = std::uint64_t(1) << 30; // uncompressed, all entries together
    std::int32_t maxNesting = 3;                          // archives inside archives
};

} // namespace bm
