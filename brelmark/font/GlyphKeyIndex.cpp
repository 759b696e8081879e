#include "brelmark/font/GlyphKeyIndex.h"

#include <algorithm>

namespace bm {

namespace {

// Fibonacci hashing spreads runs of consecutive keys (ids, atoms, code points).
std::size_t spreadGlyphKey(std::uint32_t key) { return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32); }

} // namespace

std::size_t GlyphKeyIndex::slotOf(std::uint32_t key) const
{
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = spreadGlyphKey(key) & mask;
    while (slots_[i].glyph && slots_[i].key != key)
        i = (i + 1) & mask;
    return i;
}

Glyph *GlyphKeyIndex::find(std::uint32_t key) const
{
    return slots_.empty() ? nullptr : slots_[slotOf(key)].glyph;
}

void GlyphKeyIndex::set(std::uint32_t key, Glyph *glyph)
{
    // At most half full, so probes stay short.
    if (2 * (count_ + 1) > slots_.size())
        grow();
    Slot &slot = slots_[slotOf(key)];
    if (!slot.glyph)
        ++count_;
    slot = {key, glyph};
}

void GlyphKeyIndex::prefetch(std::uint32_t key) const
{
    if (!slots_.empty())
        __builtin_prefetch(&slots_[spreadGlyphKey(key) & (slots_.size() - 1)]);
}

void GlyphKeyIndex::reset(std::size_t expected)
{
    std::size_t capacity = 16;
    while (capacity < 2 * expected)
        capacity *= 2;
    if (slots_.size() == capacity)
        std::fill(slots_.begin(), slots_.end(), Slot());
    else
        slots_.assign(capacity, Slot());
    count_ = 0;
}

void GlyphKeyIndex::grow()
{
    std::vector<Slot> old(std::max<std::size_t>(16, slots_.size() * 2));
    old.swap(slots_);
    count_ = 0;
    for (const Slot &slot : old)
        if (slot.glyph)
            set(slot.key, slot.glyph);
}

} // namespace bm
