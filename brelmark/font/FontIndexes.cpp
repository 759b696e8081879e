#include "brelmark/font/Font.h"

#include "brelmark/encoding/Encodings.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/names/NameTable.h"
#include "brelmark/names/SuffixGroups.h"

namespace bm {

namespace {

// The first of base + each spelling of the suffix's group that names a glyph.
Glyph *glyphBySuffixGroup(const GlyphNameTable &index, const std::string &base, const SuffixGroup &group)
{
    for (std::string_view member : group)
        if (Glyph *glyph = index.find(base + std::string(member)))
            return glyph;
    return nullptr;
}

bool isAliasSkipCharacter(char c)
{
    return std::string_view("+_&^~<>| \t%-0123456789").find(c) != std::string_view::npos;
}

bool isAliasStopCharacter(char c) { return std::string_view("+_&^~<>| \t%").find(c) != std::string_view::npos; }

// The keys of one listed glyph, gathered in a first walk of the list.
struct GlyphIndexKeys {
    std::uint64_t nameHash = 0; // 0: no name
    std::uint32_t id = 0;
    std::uint32_t atom = 0;
};

// How far ahead the index passes load their slots.
constexpr std::size_t kIndexPrefetchDistance = 8;

} // namespace

void Font::clearIndexes()
{
    valid = false;
    idIndex.reset(glyphs.size());
    nameIndex.reset(glyphs.size());
    atomIndex.reset(glyphs.size());
    unicodeIndex.reset(glyphs.size());
    tableIndex.clear();
    tableIndex.reserve(glyphs.size());
}

void Font::enterInIndexes(Glyph *glyph)
{
    tableIndex.push_back(glyph);
    if (!glyph)
        return;
    glyph->index = static_cast<std::int32_t>(tableIndex.size()) - 1;
    if (glyph->id != 0)
        idIndex.set(static_cast<std::uint32_t>(glyph->id), glyph);
    if (!glyph->name.empty()) {
        nameIndex[glyph->name] = glyph;
        atomIndex.set(static_cast<std::uint32_t>(glyph->nameAtom), glyph);
    }
    for (std::int32_t value : glyph->unicodes)
        unicodeIndex.set(static_cast<std::uint32_t>(value), glyph);
}

// One walk of the list gathers the keys; each index is then filled in list order (later
// glyphs overwrite earlier ones) from the gathered keys, its slots loaded ahead.
void Font::rebuildIndexes()
{
    clearIndexes();
    std::vector<GlyphIndexKeys> keys;
    keys.reserve(glyphs.size());
    std::vector<std::pair<std::uint32_t, Glyph *>> unicodes;
    unicodes.reserve(glyphs.size());
    for (Glyph *glyph : glyphs) {
        tableIndex.push_back(glyph);
        keys.emplace_back();
        if (!glyph)
            continue;
        glyph->index = static_cast<std::int32_t>(tableIndex.size()) - 1;
        GlyphIndexKeys &k = keys.back();
        k.nameHash = glyph->name.empty() ? 0 : GlyphNameTable::hashOf(glyph->name);
        k.id = static_cast<std::uint32_t>(glyph->id);
        k.atom = static_cast<std::uint32_t>(glyph->nameAtom);
        for (std::int32_t value : glyph->unicodes)
            unicodes.emplace_back(static_cast<std::uint32_t>(value), glyph);
    }
    const std::size_t count = keys.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kIndexPrefetchDistance < count)
            idIndex.prefetch(keys[i + kIndexPrefetchDistance].id);
        if (tableIndex[i] && keys[i].id != 0)
            idIndex.set(keys[i].id, tableIndex[i]);
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kIndexPrefetchDistance < count) {
            nameIndex.prefetch(keys[i + kIndexPrefetchDistance].nameHash);
            atomIndex.prefetch(keys[i + kIndexPrefetchDistance].atom);
        }
        if (keys[i].nameHash == 0)
            continue;
        nameIndex.entry(tableIndex[i]->name, keys[i].nameHash) = tableIndex[i];
        atomIndex.set(keys[i].atom, tableIndex[i]);
    }
    for (std::size_t i = 0; i < unicodes.size(); ++i) {
        if (i + kIndexPrefetchDistance < unicodes.size())
            unicodeIndex.prefetch(unicodes[i + kIndexPrefetchDistance].first);
        unicodeIndex.set(unicodes[i].first, unicodes[i].second);
    }
    valid = true;
}

GlyphsR Font::glyphSet()
{
    checkIndexes();
    if (componentIndexVersion_ != nameIndex.version()) {
        componentIndex_.clear();
        componentIndex_.reserve(nameIndex.size());
        nameIndex.forEach([this](const std::string &glyphName, Glyph *glyph) {
            if (glyph)
                componentIndex_.emplace(glyphName, glyph);
        });
        componentIndexVersion_ = nameIndex.version();
    }
    return GlyphsR(componentIndex_);
}

Glyph *Font::glyphById(std::int32_t id)
{
    if (id == 0)
        return nullptr;
    checkIndexes();
    return idIndex.find(static_cast<std::uint32_t>(id));
}

Glyph *Font::glyphByNameAtom(std::int32_t atom)
{
    if (atom == 0)
        return nullptr;
    checkIndexes();
    return atomIndex.find(static_cast<std::uint32_t>(atom));
}

Glyph *Font::glyphByUnicode(std::uint32_t value)
{
    if (value == 0xFFFFFFFFu || value == 0xFFFF)
        return nullptr;
    checkIndexes();
    return unicodeIndex.find(value);
}

Glyph *Font::glyphAt(std::int32_t position)
{
    if (position < 0 || position >= glyphCount())
        return nullptr;
    // Glyphs appended by createGlyph are not in the position index yet.
    if (tableIndex.size() != glyphs.size())
        valid = false;
    checkIndexes();
    return tableIndex[static_cast<std::size_t>(position)];
}

Glyph *Font::findGlyph(const std::string &glyphName, bool useAlias, bool trySuffixGroups)
{
    if (useAlias)
        return findGlyphByAlias(glyphName);
    if (glyphName.empty())
        return nullptr;
    checkIndexes();
    const std::size_t dot = glyphName.find('.');
    if (trySuffixGroups && dot != std::string::npos)
        if (const SuffixGroup *group = findSuffixGroup(std::string_view(glyphName).substr(dot)))
            if (Glyph *glyph = glyphBySuffixGroup(nameIndex, glyphName.substr(0, dot), *group))
                return glyph;
    return nameIndex.find(glyphName);
}

Glyph *Font::findGlyphByAlias(const std::string &glyphName)
{
    if (glyphName.empty())
        return nullptr;
    checkIndexes();
    if (Glyph *glyph = nameIndex.find(glyphName))
        return glyph;
    std::vector<std::string> bases;
    std::string suffix;
    if (NameTable::global().getAlternativeNames(glyphName, bases, &suffix) == 0)
        return nullptr;
    const SuffixGroup *group = findSuffixGroup(suffix);
    for (const std::string &base : bases) {
        Glyph *glyph = group ? glyphBySuffixGroup(nameIndex, base, *group) : nameIndex.find(base + suffix);
        if (glyph)
            return glyph;
    }
    return nullptr;
}

std::string Font::findAliasText(const std::string &glyphName)
{
    const Encodings &encodings = Encodings::global();
    for (bool alternatives : {false, true})
        for (int at = encodings.findAlias(glyphName, 0, alternatives); at >= 0;
             at = encodings.findAlias(glyphName, at + 1, alternatives)) {
            const std::string &text = encodings.aliases[static_cast<std::size_t>(at)].aliasText;
            bool complete = true;
            for (std::size_t pos = 0; complete && pos < text.size();) {
                while (pos < text.size() && isAliasSkipCharacter(text[pos]))
                    ++pos;
                const std::size_t start = pos;
                while (pos < text.size() && !isAliasStopCharacter(text[pos]))
                    ++pos;
                complete = start == pos || findGlyph(text.substr(start, pos - start), alternatives, true);
            }
            if (complete)
                return text;
        }
    return {};
}

} // namespace bm
