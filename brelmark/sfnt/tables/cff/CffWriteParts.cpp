#include "brelmark/sfnt/tables/cff/CffWriteParts.h"

#include <cmath>
#include <limits>

namespace ot {

int cffCharStringNumberSize(double v)
{
    if (v != std::floor(v))
        return 5;
    if (v >= -107 && v <= 107)
        return 1;
    if (v >= -1131 && v <= 1131)
        return 2;
    return 3;
}

int cffDictIntegerSize(std::int32_t v)
{
    if (v >= -107 && v <= 107)
        return 1;
    if (v >= -1131 && v <= 1131)
        return 2;
    if (v >= -32768 && v <= 32767)
        return 3;
    return 5;
}

CffWidthChoice chooseCffWidths(const std::map<std::int32_t, std::int32_t> &widthCounts)
{
    CffWidthChoice choice;
    if (widthCounts.empty())
        return choice;
    if (widthCounts.size() == 1) {
        choice.defaultWidthX = widthCounts.begin()->first;
        return choice;
    }
    long base = 0;
    for (const auto &[w, count] : widthCounts) {
        if (w != 0)
            base += static_cast<long>(cffCharStringNumberSize(w)) * count;
    }
    long bestCost = std::numeric_limits<long>::max();
    std::int32_t bestA = 0;
    std::int32_t bestB = 0;
    for (const auto &[a, countA] : widthCounts) {
        (void)countA;
        const std::int32_t nominal = a + 107;
        long total = 0;
        for (const auto &[u, count] : widthCounts)
            total += static_cast<long>(cffCharStringNumberSize(u - nominal)) * count;
        for (const auto &[b, countB] : widthCounts) {
            const long cost = total - static_cast<long>(cffCharStringNumberSize(b - nominal)) * countB;
            if (cost < bestCost) {
                bestCost = cost;
                bestA = a;
                bestB = b;
            }
        }
    }
    long dictCost = 0;
    if (bestB != 0)
        dictCost += cffDictIntegerSize(bestB) + 1;
    if (bestA + 107 != 0)
        dictCost += cffDictIntegerSize(bestA + 107) + 1;
    if (bestCost + dictCost < base) {
        choice.defaultWidthX = bestB;
        choice.nominalWidthX = bestA + 107;
    }
    return choice;
}

std::vector<std::uint8_t> encodeCffCharset(const std::vector<std::uint16_t> &glyphSids, bool isCid)
{
    const std::size_t n = glyphSids.size();
    std::vector<std::uint8_t> out;
    auto put16 = [&out](std::size_t v) {
        out.push_back(static_cast<std::uint8_t>(v >> 8));
        out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    };
    if (isCid) {
        out.push_back(2);
        put16(1);
        put16(n >= 2 ? n - 2 : 0);
        return out;
    }
    // Ranges of consecutive SIDs over glyphs 1 to n - 1: first SID and further count.
    std::vector<std::pair<std::size_t, std::size_t>> ranges;
    for (std::size_t g = 1; g < n; ++g) {
        if (!ranges.empty() && glyphSids[g] == ranges.back().first + ranges.back().second + 1)
            ++ranges.back().second;
        else
            ranges.emplace_back(glyphSids[g], 0);
    }
    bool fitsFormat1 = true;
    for (const auto &range : ranges)
        fitsFormat1 = fitsFormat1 && range.second < 256;
    const std::size_t rangeSize = (fitsFormat1 ? 3 : 4) * ranges.size() + 1;
    const std::size_t format0Size = 2 * (n > 0 ? n - 1 : 0) + 1;
    if (format0Size < rangeSize) {
        out.push_back(0);
        for (std::size_t g = 1; g < n; ++g)
            put16(glyphSids[g]);
        return out;
    }
    out.push_back(fitsFormat1 ? 1 : 2);
    for (const auto &range : ranges) {
        put16(range.first);
        if (fitsFormat1)
            out.push_back(static_cast<std::uint8_t>(range.second));
        else
            put16(range.second);
    }
    return out;
}

std::optional<std::vector<double>> cffFontMatrix(double unitsPerEm, double shear)
{
    if (!(unitsPerEm > 0) || (unitsPerEm == 1000 && shear == 0))
        return std::nullopt;
    return std::vector<double>{1 / unitsPerEm, 0, shear / unitsPerEm, 1 / unitsPerEm, 0, 0};
}

} // namespace ot
