#pragma once

#include "brelmark/style/FsSelection.h"
#include "brelmark/style/HeadFlags.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace bm {

class Transfer;

// Style linking, head and OS/2 flags and the embedding rights of a style.
struct StyleFlagBlock {
    bool bold = false;
    bool italic = false;
    bool monospaced = false;
    HeadFlags headFlags;
    FsSelection fsSelection;
    std::int32_t embedding = 2; // 0 installable, 1 restricted, 2 preview and print, 3 editable
    bool noSubsetting = false;
    bool bitmapOnly = false;
    std::map<std::string, bool> flags;
    std::vector<std::int32_t> values; // carried for readers and writers

    StyleFlagBlock() { fsSelection.setDefaults(); }

    // Head flags and values stay.
    void reset();
    // The OS/2 fsType word of the embedding level and the two booleans.
    std::uint16_t fsType() const;
    void transferTo(Transfer &pen) const;
};

} // namespace bm
