#include "brelmark/names/NameAtoms.h"

#include <mutex>

namespace bm {

NameAtoms &NameAtoms::instance()
{
    static NameAtoms table;
    return table;
}

std::int32_t NameAtoms::findAtom(std::string_view name) const
{
    const auto found = atoms_.find(name);
    return found == atoms_.end() ? 0 : found->second;
}

std::int32_t NameAtoms::atomFor(std::string_view name)
{
    if (name.empty())
        return 0;
    {
        std::shared_lock<std::shared_mutex> lock(mutex_);
        if (const std::int32_t atom = findAtom(name))
            return atom;
    }
    std::unique_lock<std::shared_mutex> lock(mutex_);
    // Another thread may have entered the name between the two locks.
    if (const std::int32_t atom = findAtom(name))
        return atom;
    names_.emplace_back(name);
    const auto atom = static_cast<std::int32_t>(names_.size());
    atoms_.emplace(names_.back(), atom);
    return atom;
}

const std::string &NameAtoms::nameOf(std::int32_t atom) const
{
    static const std::string empty;
    std::shared_lock<std::shared_mutex> lock(mutex_);
    if (atom <= 0 || static_cast<std::size_t>(atom) > names_.size())
        return empty;
    return names_[static_cast<std::size_t>(atom - 1)];
}

} // namespace bm
