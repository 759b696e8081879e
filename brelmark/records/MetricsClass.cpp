#include "brelmark/records/MetricsClass.h"

#include "brelmark/names/NameAtoms.h"

namespace bm {

std::string MetricsClass::keyGlyphName() const
{
    std::string key;
    bool first = true;
    for (const std::int32_t atom : glyphs) {
        const std::string &name = NameAtoms::instance().nameOf(atom);
        if (first || key.empty() || name.size() < key.size())
            key = name;
        first = false;
    }
    return key;
}

} // namespace bm
