#include "brelmark/names/GlyphAtomSet.h"

#include "brelmark/names/NameAtoms.h"

#include <algorithm>

namespace bm {

const std::vector<std::int32_t> &GlyphAtomSet::orderedByName()
{
    ordered.assign(atoms.begin(), atoms.end());
    const NameAtoms &names = NameAtoms::instance();
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&names](std::int32_t a, std::int32_t b) { return names.nameOf(a) < names.nameOf(b); });
    return ordered;
}

} // namespace bm
