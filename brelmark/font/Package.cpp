#include "brelmark/font/Package.h"

#include "brelmark/font/Font.h"
#include "brelmark/font/GlyphOrder.h"
#include "brelmark/font/Style.h"
#include "brelmark/glyphs/Serials.h"

bmPackage::bmPackage(bm::Style *style_, bm::Font *font_) : style(style_), font(font_), serial(bm::nextSerial())
{
    if (style)
        style->retain();
    if (font)
        font->retain();
    if (style && font)
        font->features.setStyle(style);
}

void bmPackage::renumber() { serial = bm::nextSerial(); }

void bmPackage::release()
{
    if (style)
        style->release();
    if (font)
        font->release();
    style = nullptr;
    font = nullptr;
}

void bmPackage::sortGlyphs(bmPackage *package, std::int32_t argument, GlyphComparison comparison)
{
    if (!comparison || !package || !package->font)
        return;
    bm::Font &font = *package->font;
    const bm::SortedFontScope scope(&font);
    bm::fillDisplayOrder(font.sortOrder, font.sortPosition, font.glyphCount(), false,
                     [&font, package, argument, comparison](std::int32_t i, std::int32_t j) {
                         return comparison(package, font.glyphAt(i), font.glyphAt(j), argument);
                     });
}
