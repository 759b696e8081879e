#include "brelmark/font/Font.h"

#include "brelmark/font/GlyphOrder.h"
#include "brelmark/glyphs/Glyph.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace bm {

namespace {

// sfnt fonts address at most 65,535 glyphs; larger fonts are left for the exporter to report.
constexpr std::int32_t kOrderingGlyphLimit = 65535;
// The null glyph is looked for only while the glyphs it and the next steps add still fit.
constexpr std::int32_t kNullGlyphCountLimit = 65531;

const char *const kNullGlyphNames[] = {"NULL", ".null", "null", "NUL", "uni0000"};
const char *const kReturnGlyphNames[] = {"CR",  "uni000D",        "uni000d", "nonmarkingreturn",
                                         "cr",  "carriagereturn", "controlCR", "RETURN"};
const char *const kSpaceGlyphNames[] = {"space", "uni0020"};
const char *const kSymbolSpaceGlyphNames[] = {"space", "uniF020"};

template <std::size_t N>
bool isOneOfGlyphNames(const Glyph *glyph, const char *const (&names)[N])
{
    return glyph && std::any_of(std::begin(names), std::end(names),
                                [glyph](const char *name) { return glyph->name == name; });
}

// The glyphs fixed at the front of the list so far, and the place after them.
class LeadingGlyphs {
public:
    LeadingGlyphs(Font &font, std::int32_t fixed) : font_(font), fixed_(fixed) {}

    std::int32_t fixed() const { return fixed_; }
    bool hasNext() const { return fixed_ < font_.glyphCount(); }
    GlyphList::iterator next() { return std::next(font_.glyphs.begin(), fixed_); }
    const Glyph *nextGlyph() { return hasNext() ? *next() : nullptr; }
    void grow() { ++fixed_; }

    // A listed glyph that is not one of the fixed ones (those stay put).
    bool isMovable(GlyphList::iterator it)
    {
        if (it == font_.glyphs.end())
            return false;
        const GlyphList::iterator end = next();
        for (auto lead = font_.glyphs.begin(); lead != end; ++lead)
            if (lead == it)
                return false;
        return true;
    }

    // Brings the glyph to the place after the fixed ones; true when that changed the order.
    bool moveToNext(GlyphList::iterator it)
    {
        const GlyphList::iterator target = next();
        if (it == target)
            return false;
        font_.glyphs.splice(target, font_.glyphs, it);
        return true;
    }

    // A new glyph of that name placed after the fixed ones and entered in the name index.
    Glyph *insertNew(const char *name)
    {
        Glyph *glyph = new Glyph(name);
        font_.glyphs.insert(next(), glyph);
        font_.nameIndex[glyph->name] = glyph;
        return glyph;
    }

private:
    Font &font_;
    std::int32_t fixed_;
};

bool fixNotdefGlyph(Font &font, double upm)
{
    if (font.glyphs.front() && font.glyphs.front()->name == ".notdef")
        return false;
    const char *const names[] = {".notdef"};
    const GlyphList::iterator it = font.findFirstGlyphNode(names, 1);
    if (it != font.glyphs.end()) {
        font.glyphs.splice(font.glyphs.begin(), font.glyphs, it);
        return true;
    }
    Glyph *glyph = new Glyph(".notdef");
    glyph->setAdvanceWidth(upm * 0.5);
    font.glyphs.push_front(glyph);
    font.nameIndex[glyph->name] = glyph;
    return true;
}

bool fixNullGlyph(Font &font, LeadingGlyphs &lead, bool createMissing, bool symbol)
{
    const std::int32_t count = font.glyphCount();
    if (count < 2 || count > kNullGlyphCountLimit)
        return false;
    if (isOneOfGlyphNames(lead.nextGlyph(), kNullGlyphNames)) {
        lead.grow();
        return false;
    }
    const GlyphList::iterator found = font.findFirstGlyphNode(kNullGlyphNames, int(std::size(kNullGlyphNames)));
    Glyph *glyph = nullptr;
    bool changed = false;
    if (lead.isMovable(found)) {
        glyph = *found;
        changed = lead.moveToNext(found);
    } else if (createMissing) {
        glyph = lead.insertNew("NULL");
        changed = true;
    } else {
        return false;
    }
    // The null glyph alone holds the value 0, and only in a normal font.
    glyph->unicodes.clear();
    font.killUnicode(0);
    if (!symbol)
        glyph->addUnicode(0);
    lead.grow();
    return changed;
}

bool fixReturnGlyph(Font &font, LeadingGlyphs &lead, double upm, bool createMissing, bool symbol)
{
    if (!lead.hasNext())
        return false;
    if (isOneOfGlyphNames(lead.nextGlyph(), kReturnGlyphNames)) {
        lead.grow();
        return false;
    }
    const GlyphList::iterator found =
        font.findFirstGlyphNode(kReturnGlyphNames, int(std::size(kReturnGlyphNames)));
    bool changed = false;
    if (lead.isMovable(found)) {
        changed = lead.moveToNext(found);
    } else if (createMissing) {
        font.killUnicode(13);
        Glyph *glyph = lead.insertNew("CR");
        glyph->setAdvanceWidth(upm * 0.25);
        if (!symbol)
            glyph->setUnicode(13);
        changed = true;
    } else {
        return false;
    }
    lead.grow();
    return changed;
}

bool fixSpaceGlyph(Font &font, LeadingGlyphs &lead, double upm, bool createMissing, bool symbol)
{
    if (!lead.hasNext())
        return false;
    const auto &names = symbol ? kSymbolSpaceGlyphNames : kSpaceGlyphNames;
    const std::int32_t code = symbol ? 0xF020 : 32;
    if (isOneOfGlyphNames(lead.nextGlyph(), names)) {
        lead.grow();
        return false;
    }
    GlyphList::iterator found = font.findFirstGlyphNode(names, int(std::size(names)));
    if (found == font.glyphs.end())
        found = font.findGlyphNode(font.glyphByUnicode(std::uint32_t(code)));
    bool changed = false;
    if (lead.isMovable(found)) {
        changed = lead.moveToNext(found);
    } else if (createMissing) {
        Glyph *glyph = lead.insertNew("space");
        glyph->setAdvanceWidth(upm * 0.25);
        glyph->setUnicode(code);
        changed = true;
    } else {
        return false;
    }
    lead.grow();
    return changed;
}

// Sorts the glyphs after the fixed ones (stable); true when their order changed.
bool sortTrailingGlyphs(Font &font, std::int32_t fixed, std::int32_t method)
{
    bool (*less)(const Glyph *, const Glyph *) = nullptr;
    if (method == sortName)
        less = glyphNameLess;
    else if (method == sortUnicode)
        less = standardGlyphLess;
    if (!less || fixed + 1 >= font.glyphCount())
        return false;
    const GlyphList::iterator first = std::next(font.glyphs.begin(), fixed);
    std::vector<Glyph *> rest(first, font.glyphs.end());
    std::stable_sort(rest.begin(), rest.end(), less);
    if (std::equal(rest.begin(), rest.end(), first))
        return false;
    std::copy(rest.begin(), rest.end(), first);
    return true;
}

} // namespace

void Font::sortGlyphs(std::int32_t method)
{
    const SortedFontScope scope(this);
    const bool reverse = method == sortIndexReverse;
    if (method == sortName)
        fillDisplayOrder(sortOrder, sortPosition, glyphCount(), reverse, glyphNameLessAt);
    else if (method == sortUnicode)
        fillDisplayOrder(sortOrder, sortPosition, glyphCount(), reverse, standardGlyphLessAt);
    else
        fillDisplayOrder(sortOrder, sortPosition, glyphCount(), reverse, nullptr);
}

bool Font::fixOrdering(double upm, bool createMissing, std::int32_t method, bool symbol)
{
    if (glyphs.empty())
        return false;
    rebuildIndexes();
    if (glyphCount() >= kOrderingGlyphLimit)
        return false;
    bool changed = fixNotdefGlyph(*this, upm);
    LeadingGlyphs lead(*this, 1);
    changed = fixNullGlyph(*this, lead, createMissing, symbol) || changed;
    changed = fixReturnGlyph(*this, lead, upm, createMissing, symbol) || changed;
    changed = fixSpaceGlyph(*this, lead, upm, createMissing, symbol) || changed;
    changed = sortTrailingGlyphs(*this, lead.fixed(), method) || changed;
    // Every glyph's index becomes its list position.
    rebuildIndexes();
    return changed;
}

} // namespace bm
