#pragma once

#include "brelmark/glyphs/Glyph.h"
#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/tables/cmap/CmapSubtable.h"

#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace cmaptest {

using Bytes = std::vector<std::uint8_t>;

// Glyphs carrying the given Unicode values, index 0 first; released with the list.
class GlyphList {
public:
    explicit GlyphList(const std::vector<std::vector<std::int32_t>> &unicodes)
    {
        for (const auto &values : unicodes) {
            auto *glyph = new bm::Glyph("g");
            glyph->unicodes = values;
            glyphs.push_back(glyph);
        }
    }
    GlyphList(const GlyphList &) = delete;
    GlyphList &operator=(const GlyphList &) = delete;
    ~GlyphList()
    {
        for (bm::Glyph *glyph : glyphs)
            glyph->release();
    }

    bm::GlyphVector glyphs;
};

// The body as the table writer leaves it: written, then its length field patched.
inline Bytes bodyOf(const ot::CmapSubtable &subtable)
{
    std::stringstream out;
    const ot::BinaryStream stream(&out);
    subtable.write(stream);
    ot::CmapSubtable measured = subtable;
    measured.offset = 0;
    measured.length = static_cast<std::uint32_t>(out.str().size());
    measured.writeLength(stream, 0);
    const std::string text = out.str();
    return Bytes(text.begin(), text.end());
}

inline ot::CmapSubtable parsed(const Bytes &bytes)
{
    ot::CmapSubtable subtable;
    subtable.parse(bytes.data(), bytes.size());
    return subtable;
}

// Every mapped code with its glyph, walked with nextMapped.
inline std::map<std::uint32_t, std::int32_t> mappingOf(const ot::CmapSubtable &subtable)
{
    std::map<std::uint32_t, std::int32_t> mapping;
    std::uint32_t code = 0;
    for (std::int32_t glyph = subtable.nextMapped(code); glyph != 0; glyph = subtable.nextMapped(++code))
        mapping[code] = glyph;
    return mapping;
}

} // namespace cmaptest
