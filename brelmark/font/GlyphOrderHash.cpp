#include "brelmark/font/GlyphOrderHash.h"

#include "brelmark/font/Font.h"
#include "brelmark/glyphs/Glyph.h"

namespace bm {

namespace {

constexpr std::uint64_t kGlyphOrderFnvOffset = 0xcbf29ce484222325ULL;
constexpr std::uint64_t kGlyphOrderFnvPrime = 0x100000001b3ULL;

std::uint64_t glyphOrderHashByte(std::uint64_t hash, unsigned char byte)
{
    return (hash ^ byte) * kGlyphOrderFnvPrime;
}

} // namespace

std::uint64_t glyphOrderHash(const Font &font)
{
    std::uint64_t hash = kGlyphOrderFnvOffset;
    for (const Glyph *glyph : font.glyphs) {
        if (glyph)
            for (char c : glyph->name)
                hash = glyphOrderHashByte(hash, static_cast<unsigned char>(c));
        // The separator tells "ab","c" from "a","bc".
        hash = glyphOrderHashByte(hash, 0);
    }
    return hash;
}

} // namespace bm
