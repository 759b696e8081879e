#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace bm {

class GlyphKeyIndex;

// A Unicode block and the OS/2 ulUnicodeRange bit it stands for.
struct UnicodeRangeEntry {
    std::uint32_t first; // inclusive
    std::uint32_t last;  // inclusive
    std::uint32_t size;  // characters the block counts as having
    std::int32_t bit;
    const char *name;
};

constexpr std::size_t kUnicodeRangeCount = 168;
// Bit of every character beyond the Basic Multilingual Plane.
constexpr std::int32_t kUnicodeRangeBeyondBmpBit = 57;

extern const UnicodeRangeEntry unicodeRangeEntries[kUnicodeRangeCount];

std::int32_t unicodeRangeCount();
// The entry's bit, its name stored; -1 (name unchanged) for an index outside the table.
std::int32_t unicodeRangeName(std::int32_t index, std::string &name);
// Sets the bit of each block the font covers with more than size / divisor characters
// (a divisor below 2 counts as 1), and bit 57 for any character above U+FFFF; every
// other bit is cleared. Without an index every bit is clear.
void unicodeRangesFromFont(const GlyphKeyIndex *unicodeIndex, std::bitset<128> &bits, std::int32_t divisor);
// The same over the font's character codes, sorted ascending without duplicates.
void unicodeRangesFromCodes(const std::vector<std::uint32_t> &sortedCodes, std::bitset<128> &bits,
                            std::int32_t divisor);

} // namespace bm
