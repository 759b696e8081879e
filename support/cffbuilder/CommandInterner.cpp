#include "support/cffbuilder/CommandInterner.h"

namespace cffbuilder {
namespace detail {

CommandInterner::Key CommandInterner::keyOf(std::string_view bytes)
{
    constexpr std::uint64_t mix = 0x9E3779B97F4A7C15ull;
    std::uint64_t hash = bytes.size() * mix;
    std::uint64_t head = 0;
    for (std::size_t start = 0; start < bytes.size(); start += 8) {
        std::uint64_t word = 0;
        const std::size_t end = start + 8 < bytes.size() ? start + 8 : bytes.size();
        for (std::size_t i = start; i < end; ++i)
            word |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[i])) << (8 * (i - start));
        if (start == 0)
            head = word;
        hash = (hash ^ word) * mix;
        hash ^= hash >> 29;
    }
    return {head, hash};
}

bool CommandInterner::matches(int id, const Key& key, std::string_view bytes) const
{
    const auto index = static_cast<std::size_t>(id);
    if (keys_[index].hash != key.hash || keys_[index].head != key.head || commands_[index].size() != bytes.size())
        return false;
    for (std::size_t i = 8; i < bytes.size(); ++i) {
        if (commands_[index][i] != bytes[i])
            return false;
    }
    return true;
}

void CommandInterner::reserve(std::size_t commands)
{
    keys_.reserve(commands);
    commands_.reserve(commands);
    std::size_t slotCount = 1024;
    while (slotCount < 2 * commands)
        slotCount *= 2;
    if (slotCount > slots_.size())
        rehash(slotCount);
}

int CommandInterner::intern(std::string_view bytes)
{
    if (2 * (commands_.size() + 1) > slots_.size())
        rehash(slots_.empty() ? 1024 : 2 * slots_.size());
    const Key key = keyOf(bytes);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = key.hash & mask;; slot = (slot + 1) & mask) {
        const int id = slots_[slot];
        if (id < 0) {
            slots_[slot] = count();
            commands_.push_back(bytes);
            keys_.push_back(key);
            return slots_[slot];
        }
        if (matches(id, key, bytes))
            return id;
    }
}

void CommandInterner::rehash(std::size_t slotCount)
{
    slots_.assign(slotCount, -1);
    const std::size_t mask = slotCount - 1;
    for (std::size_t id = 0; id < commands_.size(); ++id) {
        std::size_t slot = keys_[id].hash & mask;
        while (slots_[slot] >= 0)
            slot = (slot + 1) & mask;
        slots_[slot] = static_cast<int>(id);
    }
}

}  // namespace detail
}  // namespace cffbuilder
