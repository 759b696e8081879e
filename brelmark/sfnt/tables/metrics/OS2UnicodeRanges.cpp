#include "brelmark/sfnt/tables/metrics/OS2UnicodeRanges.h"

#include "brelmark/font/GlyphKeyIndex.h"

#include <algorithm>

namespace bm {

namespace {

constexpr std::uint32_t kLastBmpCode = 0xFFFF;
constexpr std::uint32_t kLastUnicodeCode = 0x10FFFF;

std::uint32_t unicodeRangeThreshold(const UnicodeRangeEntry &entry, std::int32_t divisor)
{
    return entry.size / static_cast<std::uint32_t>(divisor > 1 ? divisor : 1) + 1;
}

} // namespace

std::int32_t unicodeRangeCount() { return static_cast<std::int32_t>(kUnicodeRangeCount); }

std::int32_t unicodeRangeName(std::int32_t index, std::string &name)
{
    if (index < 0 || index >= unicodeRangeCount())
        return -1;
    name = unicodeRangeEntries[index].name;
    return unicodeRangeEntries[index].bit;
}

void unicodeRangesFromFont(const GlyphKeyIndex *unicodeIndex, std::bitset<128> &bits, std::int32_t divisor)
{
    bits.reset();
    if (!unicodeIndex)
        return;
    for (const UnicodeRangeEntry &entry : unicodeRangeEntries) {
        const std::uint32_t threshold = unicodeRangeThreshold(entry, divisor);
        std::uint32_t covered = 0;
        for (std::uint32_t code = entry.first; code <= entry.last && covered < threshold; ++code)
            covered += unicodeIndex->contains(code) ? 1 : 0;
        if (covered >= threshold)
            bits.set(static_cast<std::size_t>(entry.bit));
    }
    bits.reset(kUnicodeRangeBeyondBmpBit);
    for (std::uint32_t code = kLastBmpCode + 1; code <= kLastUnicodeCode; ++code) {
        if (unicodeIndex->contains(code)) {
            bits.set(kUnicodeRangeBeyondBmpBit);
            break;
        }
    }
}

void unicodeRangesFromCodes(const std::vector<std::uint32_t> &sortedCodes, std::bitset<128> &bits,
                            std::int32_t divisor)
{
    bits.reset();
    for (const UnicodeRangeEntry &entry : unicodeRangeEntries) {
        const auto from = std::lower_bound(sortedCodes.begin(), sortedCodes.end(), entry.first);
        const auto to = std::upper_bound(from, sortedCodes.end(), entry.last);
        if (static_cast<std::uint32_t>(to - from) >= unicodeRangeThreshold(entry, divisor))
            bits.set(static_cast<std::size_t>(entry.bit));
    }
    bits.reset(kUnicodeRangeBeyondBmpBit);
    if (!sortedCodes.empty() && sortedCodes.back() > kLastBmpCode)
        bits.set(kUnicodeRangeBeyondBmpBit);
}

} // namespace bm
