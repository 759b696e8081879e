#include "brelmark/sfnt/tables/kern/KernPruning.h"

#include "brelmark/font/Font.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/names/NameAtoms.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace ot {

namespace {

// A glyph counts as encoded when it, or the glyph named before a suffix of its name, has a
// Unicode value: small capitals and alternates weigh like their base letters.
bool kernGlyphIsEncoded(bm::Font &font, std::int32_t atom)
{
    std::string name = bm::NameAtoms::instance().nameOf(atom);
    for (;;) {
        const bm::Glyph *glyph = font.findGlyph(name);
        if (glyph && !glyph->unicodes.empty())
            return true;
        const std::size_t dot = name.rfind('.');
        if (dot == std::string::npos)
            return false;
        name.erase(dot);
    }
}

} // namespace

void pruneKerningPairs(std::vector<bm::PlainKerningPair> &pairs, std::size_t limit, bm::Font *font,
                       bool preferEncoded)
{
    if (pairs.size() <= limit)
        return;
    std::vector<std::pair<double, bm::PlainKerningPair>> weighted;
    weighted.reserve(pairs.size());
    std::map<std::int32_t, bool> encoded;
    const auto isEncoded = [&](std::int32_t atom) {
        const auto found = encoded.find(atom);
        if (found != encoded.end())
            return found->second;
        return encoded[atom] = kernGlyphIsEncoded(*font, atom);
    };
    for (const bm::PlainKerningPair &pair : pairs) {
        double weight = std::fabs(pair.value);
        if (preferEncoded && font && !(isEncoded(pair.left) && isEncoded(pair.right)))
            weight = 0;
        weighted.emplace_back(weight, pair);
    }
    std::stable_sort(weighted.begin(), weighted.end(),
                     [](const auto &a, const auto &b) { return a.first > b.first; });
    pairs.clear();
    for (std::size_t i = 0; i < limit; ++i)
        pairs.push_back(weighted[i].second);
}

} // namespace ot
