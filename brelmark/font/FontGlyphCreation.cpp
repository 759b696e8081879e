#include "brelmark/font/Font.h"

#include "brelmark/glyphs/Glyph.h"
#include "brelmark/names/GlyphNaming.h"
#include "brelmark/names/NameTable.h"

namespace bm {

namespace {

std::string allowedGlyphNameCharacters(const std::string &text)
{
    static constexpr std::string_view allowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890_-.";
    std::string kept;
    for (char c : text)
        if (allowed.find(c) != std::string_view::npos)
            kept += c;
    return kept;
}

} // namespace

Glyph *Font::createGlyph(const std::string &glyphName, std::int32_t unicode)
{
    if (!glyphName.empty()) {
        const std::string kept = allowedGlyphNameCharacters(glyphName);
        if (!kept.empty())
            if (Glyph *existing = findGlyph(kept))
                return existing;
        if (unicode == -1)
            unicode = NameTable::global().unicodeForName(kept);
        auto *glyph = new Glyph(kept);
        if (unicode != -1 && (unicode == 0xFFFF || !glyphByUnicode(static_cast<std::uint32_t>(unicode))))
            glyph->addUnicode(unicode);
        glyphs.push_back(glyph);
        return glyph;
    }
    if (unicode == -1)
        return nullptr;
    if (unicode != 0xFFFF)
        if (Glyph *holder = glyphByUnicode(static_cast<std::uint32_t>(unicode)))
            return holder;
    const std::string tableName = NameTable::global().nameForUnicode(static_cast<std::uint32_t>(unicode));
    if (Glyph *named = findGlyph(tableName)) {
        named->unicodes.push_back(unicode);
        return named;
    }
    auto *glyph = new Glyph(tableName);
    glyph->unicodes.push_back(unicode);
    glyphs.push_back(glyph);
    return glyph;
}

void Font::registerPastedGlyph(Glyph *glyph)
{
    if (!glyph)
        return;
    const std::int32_t value = NameTable::global().unicodeForName(glyph->name);
    if (glyph->hasUnicode(value))
        return;
    glyph->unicodes.clear();
    if (value == -1)
        return;
    if (value == 0xFFFF || !glyphByUnicode(static_cast<std::uint32_t>(value)))
        glyph->unicodes.push_back(value);
}

void Font::generateUnicodes(bool onlyMissing)
{
    checkIndexes();
    if (!onlyMissing) {
        for (Glyph *glyph : glyphs)
            if (glyph)
                glyph->unicodes.clear();
        unicodeIndex.clear();
    }
    for (Glyph *glyph : glyphs) {
        if (!glyph || !glyph->unicodes.empty())
            continue;
        const std::int32_t value = NameTable::global().unicodeForName(glyph->name);
        if (value == -1)
            continue;
        const auto code = static_cast<std::uint32_t>(value);
        if (value != 0xFFFF && unicodeIndex.contains(code))
            continue;
        glyph->unicodes.push_back(value);
        unicodeIndex.set(code, glyph);
    }
}

void Font::killUnicode(std::int32_t value)
{
    for (Glyph *glyph : glyphs)
        if (glyph)
            glyph->killUnicode(value);
}

void Font::makeGlyphNamesUnique(std::map<std::string, std::int32_t> &seen)
{
    std::set<std::string> taken;
    for (const auto &entry : seen)
        taken.insert(entry.first);
    std::int32_t position = 0;
    for (Glyph *glyph : glyphs) {
        if (glyph && !glyph->name.empty()) {
            if (seen.count(glyph->name) != 0) {
                std::uint32_t counter = 1;
                glyph->setName(makeUniqueGlyphName(taken, glyph->name, counter));
            }
            seen[glyph->name] = position;
            taken.insert(glyph->name);
        }
        ++position;
    }
}

} // namespace bm
