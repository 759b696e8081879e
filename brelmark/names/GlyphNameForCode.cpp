#include "brelmark/names/GlyphNameForCode.h"

#include "brelmark/names/NameTable.h"

#include <charconv>

namespace bm {

std::string glyphNameForCode(std::uint32_t value, bool useNameTable)
{
    if (useNameTable)
        return NameTable::global().nameForUnicode(value);
    const bool basic = value <= 0xFFFF;
    char digits[8];
    const auto end = std::to_chars(digits, digits + sizeof digits, value, 16).ptr;
    std::string name = basic ? "uni" : "u";
    const std::size_t width = basic ? 4 : 6;
    const auto count = static_cast<std::size_t>(end - digits);
    if (count < width)
        name.append(width - count, '0');
    for (const char *c = digits; c != end; ++c)
        name += static_cast<char>(*c >= 'a' ? *c - 'a' + 'A' : *c);
    return name;
}

} // namespace bm
