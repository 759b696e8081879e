#include "brelmark/charsets/GlyphNameEncoding.h"

#include <algorithm>

namespace bm {

std::string_view GlyphNameEncoding::nameForCode(int code) const
{
    if (code < 0 || code > 255 || byCode_[static_cast<std::size_t>(code)] < 0)
        return {};
    return pairs_[byCode_[static_cast<std::size_t>(code)]].name;
}

int GlyphNameEncoding::codeForName(std::string_view name) const
{
    const GlyphNamePair *end = pairs_ + count_;
    const GlyphNamePair *it = std::lower_bound(
        pairs_, end, name,
        [](const GlyphNamePair &pair, std::string_view key) { return std::string_view(pair.name) < key; });
    if (it == end || name != it->name)
        return -1;
    return it->code;
}

} // namespace bm
