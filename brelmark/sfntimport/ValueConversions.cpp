#include "brelmark/sfntimport/ValueConversions.h"

#include "brelmark/charsets/GlyphNameEncoding.h"
#include "brelmark/glyphs/Glyph.h"

#include <cstdlib>

namespace ot {

GlyphReferenceResolver::GlyphReferenceResolver(bool cff, const bm::GlyphVector &glyphs)
    : cff_(cff), glyphs_(glyphs)
{
    if (!cff)
        return;
    for (std::size_t id = 0; id < glyphs.size(); ++id)
        if (glyphs[id])
            firstIndexOfName_.try_emplace(glyphs[id]->name, id);
}

bool GlyphReferenceResolver::resolve(std::string &reference) const
{
    // atol skips leading blanks and stops at the first non-digit.
    const long value = std::atol(reference.c_str());
    if (cff_) {
        if (value <= 31)
            return false;
        const std::string name(bm::StandardEncodingTable.nameForCode(static_cast<int>(value)));
        if (name.empty() || !firstIndexOfName_.count(name))
            return false;
        reference = name;
        return true;
    }
    if (value < 1 || value >= static_cast<long>(glyphs_.size()))
        return false;
    const bm::Glyph *target = glyphs_[static_cast<std::size_t>(value)];
    if (!target)
        return false;
    reference = target->name;
    return true;
}

bool resolveGlyphReference(bool cff, const bm::GlyphVector &glyphs, std::string &reference)
{
    return GlyphReferenceResolver(cff, glyphs).resolve(reference);
}

void addToMetric(std::map<std::string, double> &metrics, const std::string &name, double delta)
{
    const auto found = metrics.find(name);
    if (found != metrics.end())
        found->second += delta;
}

double fixedToReal(std::uint32_t value)
{
    const auto high = static_cast<std::int16_t>(static_cast<std::uint16_t>(value >> 16));
    return high + static_cast<double>(value & 0xFFFFu) / 65536.0;
}

bm::Color colorFromBytes(std::uint8_t first, std::uint8_t second, std::uint8_t third, std::uint8_t fourth)
{
    return bm::Color(first / 255.0, second / 255.0, third / 255.0, fourth / 255.0);
}

} // namespace ot
