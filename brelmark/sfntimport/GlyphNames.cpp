#include "brelmark/sfntimport/GlyphNames.h"

#include "brelmark/charsets/GlyphNameEncoding.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/names/NameTable.h"
#include "brelmark/options/ImportOptions.h"
#include "brelmark/sfntimport/ImportStages.h"

#include <cstdio>
#include <cstdlib>

namespace ot {

namespace {

// A join of component names stops once it is longer than this.
constexpr std::size_t kImportJoinedNameLength = 20;

std::string importNameBase(const std::string &name)
{
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || name.find_first_not_of("0123456789", dot + 1) != std::string::npos)
        return name;
    return name.substr(0, dot);
}

bool importIsDigit(char c) { return c >= '0' && c <= '9'; }

// Glyph 0 is always there: a new ".notdef" takes an empty place, held like its neighbours
// (by the outline table for its records, else by the context).
void importEnsureGlyphZero(ImportContext &context)
{
    bm::GlyphVector &glyphs = *context.glyphs;
    if (glyphs.empty())
        glyphs.push_back(nullptr);
    if (glyphs[0])
        return;
    if (context.glyphs == &context.ownGlyphVector) {
        context.ownGlyphs.push_back(bm::makeRef<bm::Glyph>());
        glyphs[0] = context.ownGlyphs.back().get();
    } else {
        glyphs[0] = new bm::Glyph(); // the table releases its records' references
    }
    glyphs[0]->index = 0;
}

void importConvertNames(ImportContext &context, bm::NamingMode mode)
{
    const bm::NameTable &table = bm::NameTable::global();
    for (std::int32_t id = 1; id < context.glyphCount(); ++id) {
        bm::Glyph *glyph = context.glyph(id);
        if (!glyph)
            continue;
        if (glyph->name.empty() && glyph->unicodes.empty()) {
            glyph->setName("_" + std::to_string(id));
            continue;
        }
        const std::uint32_t value =
            glyph->unicodes.empty() ? 0xFFFFFFFFu : static_cast<std::uint32_t>(glyph->unicodes.front());
        glyph->setName(table.glyphName(glyph->name, value, mode, true));
    }
}

// Names made unique in glyph order; a lone "_" counts as no name.
void importMakeNamesUnique(ImportContext &context, UniqueNameCounters &counters)
{
    for (std::int32_t id = 1; id < context.glyphCount(); ++id) {
        bm::Glyph *glyph = context.glyph(id);
        if (!glyph)
            continue;
        if (glyph->name == "_")
            glyph->setName(std::string());
        if (glyph->name.empty())
            continue;
        if (context.nameMap.count(glyph->name))
            glyph->setName(uniqueGlyphName(context.nameMap, glyph->name, counters));
        context.nameMap[glyph->name] = id;
    }
}

bool importKeepsName(const ImportContext &context, const std::string &name)
{
    if (name.empty())
        return false;
    const bool cidName = name.size() >= 4 && name.compare(0, 3, "cid") == 0 && importIsDigit(name[3]);
    return !(cidName && context.options && context.options->renameCid);
}

// The name a component reference stands for; empty when it names nothing.
std::string importReferencedName(const ImportContext &context, const std::string &reference)
{
    const long value = std::atol(reference.c_str());
    if (context.cff)
        return std::string(bm::StandardEncodingTable.nameForCode(static_cast<int>(value)));
    const bm::Glyph *target = value >= 0 && value < context.glyphCount() ? context.glyph(static_cast<std::int32_t>(value))
                                                                         : nullptr;
    return target ? target->name : std::string();
}

// The component names joined with "_"; false when one is missing or a placeholder.
bool importJoinComponentNames(const ImportContext &context, const bm::Glyph &glyph, std::string &joined)
{
    joined.clear();
    for (const bm::Component &component : glyph.components) {
        const std::string name = importReferencedName(context, component.name);
        if (name.empty() || name[0] == '_')
            return false;
        if (!joined.empty())
            joined += '_';
        joined += name;
        if (joined.size() > kImportJoinedNameLength)
            return true;
    }
    return !joined.empty();
}

std::string importNameFromUnicodes(const ImportContext &context, const bm::Glyph &glyph)
{
    const bm::NameTable &table = bm::NameTable::global();
    for (const std::int32_t value : glyph.unicodes) {
        std::string name = table.nameForUnicode(static_cast<std::uint32_t>(value));
        if (!context.nameMap.count(name))
            return name;
    }
    return table.nameForUnicode(static_cast<std::uint32_t>(glyph.unicodes.front()));
}

std::string importCandidateName(const ImportContext &context, const bm::Glyph &glyph, std::int32_t id)
{
    if (!glyph.unicodes.empty())
        return importNameFromUnicodes(context, glyph);
    std::string joined;
    if (!glyph.components.empty() && importJoinComponentNames(context, glyph, joined))
        return joined;
    if (!glyph.name.empty())
        return glyph.name;
    char text[16];
    std::snprintf(text, sizeof text, "_%.03u", static_cast<unsigned>(id));
    return text;
}

void importNameRemaining(ImportContext &context, UniqueNameCounters &counters)
{
    for (std::int32_t id = 0; id < context.glyphCount(); ++id) {
        bm::Glyph *glyph = context.glyph(id);
        if (!glyph || importKeepsName(context, glyph->name))
            continue;
        const std::string candidate = importCandidateName(context, *glyph, id);
        // A "cid" name that nothing better replaces stays as it is, not suffixed against itself.
        if (candidate == glyph->name)
            continue;
        glyph->setName(uniqueGlyphName(context.nameMap, candidate, counters));
        context.nameMap[glyph->name] = id;
    }
}

} // namespace

std::string uniqueGlyphName(const std::map<std::string, std::int32_t> &names, const std::string &name,
                            UniqueNameCounters &counters)
{
    if (!names.count(name))
        return name;
    const std::string base = importNameBase(name);
    std::uint32_t &counter = counters.try_emplace(base, 1u).first->second;
    std::string candidate;
    do {
        candidate = base + '.' + std::to_string(counter++);
    } while (names.count(candidate));
    return candidate;
}

void nameGlyphs(ImportContext &context)
{
    importEnsureGlyphZero(context);
    context.glyph(0)->setName(".notdef");
    context.nameMap.clear();
    context.nameMap[".notdef"] = 0;
    if (context.options && context.options->convertNames != 0)
        importConvertNames(context, static_cast<bm::NamingMode>(context.options->convertNames));
    UniqueNameCounters counters;
    importMakeNamesUnique(context, counters);
    importNameRemaining(context, counters);
}

} // namespace ot
