#pragma once

#include <cstdint>

namespace bm {

// Font embedding permissions, as the style and the OS/2 table keep them.
struct EmbeddingRights {
    std::int32_t level = 2; // 0 installable, 1 restricted, 2 preview and print, 3 editable
    bool noSubsetting = false;
    bool bitmapOnly = false;
};

} // namespace bm
