#include "brelmark/font/GlyphOrder.h"

#include "brelmark/font/Font.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/names/NameTable.h"

#include <string>
#include <string_view>

namespace bm {

namespace {

Font *gSortedFont = nullptr;

// A name's base and suffix: split at the first "_" or "." unless the name starts with it.
struct GlyphNameParts {
    std::string_view base;
    std::string_view suffix;
    bool hasSuffix = false;
};

GlyphNameParts splitGlyphNameForOrder(std::string_view name)
{
    const std::size_t cut = name.find_first_of("_.");
    if (cut == std::string_view::npos || cut == 0)
        return {name, {}, false};
    return {name.substr(0, cut), name.substr(cut + 1), true};
}

bool unicodeLessOrdering(std::int32_t a, std::int32_t b) { return std::uint32_t(a) < std::uint32_t(b); }

Glyph *sortedGlyphAt(std::int32_t position)
{
    Font *font = SortedFontScope::font();
    return font ? font->glyphAt(position) : nullptr;
}

} // namespace

bool glyphNameLess(const Glyph *a, const Glyph *b)
{
    if (!a)
        return false;
    if (!b)
        return true;
    if (a->name.empty())
        return false;
    if (b->name.empty())
        return true;
    return a->name < b->name;
}

bool standardGlyphLess(const Glyph *a, const Glyph *b)
{
    if (!a)
        return false;
    if (!b)
        return true;
    if (!a->unicodes.empty())
        return b->unicodes.empty() || unicodeLessOrdering(a->unicodes.front(), b->unicodes.front());
    if (!b->unicodes.empty())
        return false;
    const GlyphNameParts pa = splitGlyphNameForOrder(a->name);
    const GlyphNameParts pb = splitGlyphNameForOrder(b->name);
    const NameTable &table = NameTable::global();
    const std::int32_t ua = table.unicodeForName(pa.base);
    const std::int32_t ub = table.unicodeForName(pb.base);
    if (ua != ub)
        return unicodeLessOrdering(ua, ub);
    if (!pa.hasSuffix)
        return pb.hasSuffix || a->name < b->name;
    if (!pb.hasSuffix)
        return false;
    return pa.suffix < pb.suffix;
}

bool glyphNameLessAt(std::int32_t i, std::int32_t j) { return glyphNameLess(sortedGlyphAt(i), sortedGlyphAt(j)); }

bool standardGlyphLessAt(std::int32_t i, std::int32_t j)
{
    return standardGlyphLess(sortedGlyphAt(i), sortedGlyphAt(j));
}

SortedFontScope::SortedFontScope(Font *font) { gSortedFont = font; }

SortedFontScope::~SortedFontScope() { gSortedFont = nullptr; }

Font *SortedFontScope::font() { return gSortedFont; }

} // namespace bm
