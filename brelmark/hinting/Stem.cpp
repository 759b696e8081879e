#include "brelmark/hinting/Stem.h"

#include "brelmark/geometry/curves/Point.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace bm {

namespace {

// Stem widths in pixels at which pixel index k is reached.
constexpr double kStemPixelThresholds[kStemProgramSizes] = {0, 1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5};

// Program keys are pixel counts; indexes whose key does not fit have no entry.
bool stemProgramKey(int k, std::uint16_t &key)
{
    if (k < 0 || k >= std::numeric_limits<std::uint16_t>::max())
        return false;
    key = static_cast<std::uint16_t>(k + 1);
    return true;
}

// Sizes too large for the program (tiny widths) saturate instead of wrapping.
std::int16_t saturatedStemSize(double size)
{
    if (std::isnan(size))
        return 0;
    const double low = std::numeric_limits<std::int16_t>::min();
    const double high = std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(std::clamp(size, low, high));
}

struct StemSizeEntry {
    Stem *stem;
    std::int32_t size;
};

// Members of a group of close sizes take the group's root mean square.
void evenStemSizeGroup(std::vector<StemSizeEntry>::iterator first, std::vector<StemSizeEntry>::iterator last)
{
    double sumOfSquares = 0;
    for (auto it = first; it != last; ++it)
        sumOfSquares += static_cast<double>(it->size) * it->size;
    const std::int32_t common = roundHalfAway(std::sqrt(sumOfSquares / static_cast<double>(last - first)));
    for (auto it = first; it != last; ++it)
        it->size = common;
}

void harmoniseStemSizes(std::vector<StemSizeEntry> &entries, int k)
{
    std::stable_sort(entries.begin(), entries.end(),
                     [](const StemSizeEntry &a, const StemSizeEntry &b) { return a.size < b.size; });
    auto lead = entries.begin();
    while (lead != entries.end()) {
        const std::int32_t reach = lead->size / (k + 1);
        auto end = lead + 1;
        while (end != entries.end() && end->size - lead->size <= reach)
            ++end;
        if (end - lead >= 2)
            evenStemSizeGroup(lead, end);
        lead = end;
    }
}

} // namespace

std::int16_t Stem::ppm(double unitsPerEm, int k) const
{
    std::uint16_t key = 0;
    if (stemProgramKey(k, key)) {
        const auto found = program.find(key);
        if (found != program.end())
            return found->second;
    }
    if (k < 0 || k >= kStemProgramSizes || width == 0)
        return 0;
    return saturatedStemSize(std::ceil(unitsPerEm * kStemPixelThresholds[k] / width));
}

void Stem::fillProgram(double unitsPerEm, std::array<std::int32_t, kStemProgramSizes> &sizes) const
{
    for (int k = 0; k < kStemProgramSizes; ++k)
        sizes[static_cast<std::size_t>(k)] = ppm(unitsPerEm, k);
}

void Stem::setProgram(int k, std::int16_t value, bool keep)
{
    std::uint16_t key = 0;
    if (!stemProgramKey(k, key) || (keep && program.count(key) != 0))
        return;
    program[key] = value;
}

std::int32_t Stem::intWidth() const { return std::abs(roundHalfAway(width)); }

void generateStemPrograms(std::vector<Stem> &horizontal, std::vector<Stem> &vertical, double unitsPerEm,
                          bool keep)
{
    if (horizontal.empty() && vertical.empty())
        return;
    for (int k = 1; k <= 4; ++k) {
        std::vector<StemSizeEntry> entries;
        entries.reserve(horizontal.size() + vertical.size());
        for (std::vector<Stem> *list : {&horizontal, &vertical})
            for (Stem &stem : *list)
                entries.push_back({&stem, stem.ppm(unitsPerEm, k)});
        harmoniseStemSizes(entries, k);
        for (const StemSizeEntry &entry : entries)
            entry.stem->setProgram(k, static_cast<std::int16_t>(entry.size), keep);
    }
}

} // namespace bm
