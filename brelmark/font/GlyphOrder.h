#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <type_traits>
#include <vector>

namespace bm {

class Font;
class Glyph;

// Glyph names in byte order; glyphs with empty names and missing glyphs come last.
bool glyphNameLess(const Glyph *a, const Glyph *b);
// The standard glyph order: encoded glyphs by their first Unicode value, then the others by
// the glyph-name table value of their base name (names without one last), then by suffix.
bool standardGlyphLess(const Glyph *a, const Glyph *b);

// The same orders for the glyphs at two list positions of the font being sorted; a position
// outside the list gives no glyph.
bool glyphNameLessAt(std::int32_t i, std::int32_t j);
bool standardGlyphLessAt(std::int32_t i, std::int32_t j);

// The font whose positions the adapters read, named for the duration of one sort. Sorts keep
// this state process-wide, so a sort must not run while another one runs.
class SortedFontScope {
public:
    explicit SortedFontScope(Font *font);
    ~SortedFontScope();
    SortedFontScope(const SortedFontScope &) = delete;
    SortedFontScope &operator=(const SortedFontScope &) = delete;

    static Font *font();
};

// Fills a display order of count positions (reversed with reverse, then sorted by less unless
// it is nullptr) and its inverse, which maps a list position to its place in the display
// order. The sort is stable, so a comparison that is not a strict weak order is still safe.
template <typename Less>
void fillDisplayOrder(std::vector<std::int32_t> &order, std::vector<std::int32_t> &position,
                      std::int32_t count, bool reverse, Less less)
{
    order.clear();
    position.clear();
    if (count <= 0)
        return;
    order.resize(std::size_t(count));
    std::iota(order.begin(), order.end(), 0);
    if (reverse)
        std::reverse(order.begin(), order.end());
    if constexpr (!std::is_same_v<Less, std::nullptr_t>)
        std::stable_sort(order.begin(), order.end(), less);
    position.resize(order.size());
    for (std::size_t k = 0; k < order.size(); ++k)
        position[std::size_t(order[k])] = std::int32_t(k);
}

} // namespace bm
