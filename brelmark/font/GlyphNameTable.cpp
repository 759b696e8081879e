#include "brelmark/font/GlyphNameTable.h"

#include <functional>
#include <utility>

namespace bm {

std::uint64_t GlyphNameTable::hashOf(std::string_view name)
{
    // Odd, so that a used slot never holds 0.
    return static_cast<std::uint64_t>(std::hash<std::string_view>()(name)) | 1u;
}

std::size_t GlyphNameTable::slotOf(std::string_view name, std::uint64_t hash) const
{
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = static_cast<std::size_t>(hash >> 1) & mask;
    while (slots_[i].hash != 0 && !(slots_[i].hash == hash && slots_[i].name == name))
        i = (i + 1) & mask;
    return i;
}

Glyph *GlyphNameTable::find(std::string_view name, std::uint64_t hash) const
{
    return slots_.empty() ? nullptr : slots_[slotOf(name, hash)].glyph;
}

Glyph *&GlyphNameTable::entry(std::string_view name, std::uint64_t hash)
{
    // At most half full, so probes stay short.
    if (2 * (count_ + 1) > slots_.size())
        grow();
    ++version_;
    Slot &slot = slots_[slotOf(name, hash)];
    if (slot.hash == 0) {
        slot.hash = hash;
        slot.name.assign(name.data(), name.size());
        slot.glyph = nullptr;
        ++count_;
    }
    return slot.glyph;
}

void GlyphNameTable::prefetch(std::uint64_t hash) const
{
    if (!slots_.empty())
        __builtin_prefetch(&slots_[static_cast<std::size_t>(hash >> 1) & (slots_.size() - 1)]);
}

void GlyphNameTable::reset(std::size_t expected)
{
    ++version_;
    std::size_t capacity = 16;
    while (capacity < 2 * expected)
        capacity *= 2;
    count_ = 0;
    if (slots_.size() != capacity) {
        slots_.assign(capacity, Slot());
        return;
    }
    // The name texts keep their buffers for the next rebuild.
    for (Slot &slot : slots_)
        if (slot.hash != 0) {
            slot.hash = 0;
            slot.glyph = nullptr;
            slot.name.clear();
        }
}

void GlyphNameTable::grow()
{
    std::vector<Slot> old(slots_.empty() ? 16 : slots_.size() * 2);
    old.swap(slots_);
    for (Slot &slot : old)
        if (slot.hash != 0)
            slots_[slotOf(slot.name, slot.hash)] = std::move(slot);
}

} // namespace bm
