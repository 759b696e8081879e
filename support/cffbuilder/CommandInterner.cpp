#include "support/cffbuilder/CommandInterner.h"

namespace cffbuilder {
namespace detail {

std::uint64_t CommandInterner::hashOf(std::string_view bytes)
{
    std::uint64_t hash = 1469598103934665603ull;
    for (char c : bytes)
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash ^ (hash >> 32);
}

// Commands are a few bytes long: a plain loop beats a call of memcmp.
bool CommandInterner::sameBytes(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

int CommandInterner::intern(std::string_view bytes)
{
    if (2 * (commands_.size() + 1) > slots_.size())
        grow();
    const std::uint64_t hash = hashOf(bytes);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const int id = slots_[slot];
        if (id < 0) {
            slots_[slot] = count();
            commands_.push_back(bytes);
            hashes_.push_back(hash);
            return slots_[slot];
        }
        if (hashes_[static_cast<std::size_t>(id)] == hash && sameBytes(commands_[static_cast<std::size_t>(id)], bytes))
            return id;
    }
}

void CommandInterner::grow()
{
    slots_.assign(slots_.empty() ? 1024 : 2 * slots_.size(), -1);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t id = 0; id < commands_.size(); ++id) {
        std::size_t slot = hashes_[id] & mask;
        while (slots_[slot] >= 0)
            slot = (slot + 1) & mask;
        slots_[slot] = static_cast<int>(id);
    }
}

}  // namespace detail
}  // namespace cffbuilder
