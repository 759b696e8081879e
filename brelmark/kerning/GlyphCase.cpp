#include "brelmark/glyphs/Glyph.h"
#include "brelmark/names/NameTable.h"

#include <unicode/uchar.h>

namespace bm {

namespace {

bool hasNameTableValue(std::int32_t value) { return value != -1 && value != 0xFFFF; }

std::int32_t unicodeOfNamePart(const std::string &name, char separator)
{
    const std::size_t at = name.find(separator);
    if (at == std::string::npos || at == 0)
        return -1;
    return NameTable::global().unicodeForName(std::string_view(name).substr(0, at));
}

bool isUppercaseValue(std::int32_t value) { return hasNameTableValue(value) && u_isUUppercase(value); }

} // namespace

std::int32_t Glyph::effectiveUnicode(const Glyph *glyph, bool useBase)
{
    if (!glyph)
        return -1;
    if (!glyph->unicodes.empty())
        return glyph->unicodes.front();
    const std::string &name = glyph->name;
    if (name.empty())
        return -1;
    std::int32_t value = NameTable::global().unicodeForName(name);
    if (hasNameTableValue(value))
        return value;
    if (useBase && hasNameTableValue(value = unicodeOfNamePart(name, '.')))
        return value;
    if (hasNameTableValue(value = unicodeOfNamePart(name, '_')))
        return value;
    const std::size_t small = name.find("small");
    if (useBase && name.size() >= 5 && small != std::string::npos && small != 0)
        value = NameTable::global().unicodeForName(std::string_view(name).substr(0, small));
    return value;
}

bool Glyph::isUppercaseLetter(const Glyph *glyph)
{
    if (!glyph)
        return false;
    for (std::int32_t value : glyph->unicodes)
        if (value != -1 && u_isUUppercase(value))
            return true;
    const std::int32_t value = effectiveUnicode(glyph, false);
    if (hasNameTableValue(value))
        return isUppercaseValue(value);
    const std::string base = glyph->name.substr(0, glyph->name.find_first_of("_."));
    if (base.size() >= 5 && base.compare(0, 4, "afii") == 0)
        return false;
    return !base.empty() && base.front() >= 'A' && base.front() <= 'Z';
}

} // namespace bm
