#include "brelmark/font/Font.h"

#include "brelmark/opentype/BasicFeatures.h"

namespace bm {

std::int32_t Font::appendFeatures()
{
    checkIndexes();
    GlyphNameSet names;
    nameIndex.forEach([&names](const std::string &glyphName, const Glyph *glyph) {
        if (glyph)
            names.insert(glyphName);
    });
    return generateBasicFeatures(layoutFea(), names);
}

} // namespace bm
