#pragma once

#include <cstdint>

namespace bm {

// The fsSelection word of the OS/2 table: member i stands for bit i.
struct FsSelection {
    bool italic = false;
    bool underscore = false;
    bool negative = false;
    bool outlined = false;
    bool strikeout = false;
    bool bold = false;
    bool regular = false;
    bool useTypoMetrics = false;
    bool wws = false;
    bool oblique = false;

    FsSelection() = default;
    explicit FsSelection(std::uint16_t bits) { setFromBits(bits); }

    // A style's selection: nothing but the typographic metrics in use.
    void setDefaults();
    void setFromBits(std::uint16_t bits);
    std::uint16_t toBits() const;
};

} // namespace bm
