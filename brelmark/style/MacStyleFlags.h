#pragma once

#include <cstdint>
#include <iosfwd>

namespace bm {

// The style word of the head table (macStyle): member i stands for bit i.
struct MacStyleFlags {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool outline = false;
    bool shadow = false;
    bool condensed = false;
    bool extended = false;

    void setFromBits(std::uint16_t bits);
    std::uint16_t toBits() const;

    // The style byte of a Mac font-family resource: bold, italic, outline, shadow,
    // condensed and extended in bits 0 to 5; underline is not carried, and extended
    // only when not condensed.
    void fromFondStyle(std::uint8_t style);
    std::uint8_t toFondStyle() const;

    // "Bold ", "Italic ", ... for each set member, in member order.
    void writeText(std::ostream &out) const;
};

bool operator==(const MacStyleFlags &a, const MacStyleFlags &b);
bool operator!=(const MacStyleFlags &a, const MacStyleFlags &b);
// By bit word: the order of the style entries of a Mac font family.
bool operator<(const MacStyleFlags &a, const MacStyleFlags &b);

} // namespace bm
