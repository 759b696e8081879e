#include "model/guides/SnapFlags.h"

namespace snapstyledetail {

struct StyleTexts {
    int style;
    const char *shortText;
    const char *displayText;
    const char *xmlText;
};

const StyleTexts styleTexts[] = {
    {gsGlyphMask, "glyphmask", "GlyphMask", "GlyphMask"},
    {gsPageGuideline, "page", "Page", "PageGuideline"},
    {gsGlyphGuideline, "glyph", "Glyph", "GlyphGuideline"},
    {gsCustomFontGuideline, "custom", "Custom", "CustomFontGuideline"},
    {gsBasicFontGuideline, "basic", "Basic", "BasicFontGuideline"},
    {gsShapeGuideline, "shape", "Element", "ShapeGuideline"},
    {gsSmartMask, "mask", "Mask", "SmartMask"},
    {gsSmartPosition, "position", "Position", "SmartPosition"},
    {gsSmartDirection, "direction", "Direction", "SmartDirection"},
    {gsSmartBounds, "bounds", "Bounds", "SmartBounds"},
    {gsSmartGrid, "grid", "Grid", "SmartGrid"},
    {gsSmartStem, "stem", "Stem", "SmartStem"},
};

const StyleTexts *find(int style)
{
    for (const StyleTexts &entry : styleTexts)
        if (entry.style == style)
            return &entry;
    return nullptr;
}

} // namespace snapstyledetail

int snapStyleFromShortText(const QString &text)
{
    if (text == QLatin1String("element"))
        return gsShapeGuideline;
    for (const auto &entry : snapstyledetail::styleTexts)
        if (text == QLatin1String(entry.shortText))
            return entry.style;
    return gsUndefined;
}

QString snapStyleShortText(int style)
{
    const auto *entry = snapstyledetail::find(style);
    return entry ? QString::fromLatin1(entry->shortText) : QString();
}

QString snapStyleDisplayText(int style)
{
    const auto *entry = snapstyledetail::find(style);
    return entry ? QString::fromLatin1(entry->displayText) : QString();
}

QString snapStyleXmlText(int style)
{
    const auto *entry = snapstyledetail::find(style);
    return entry ? QString::fromLatin1(entry->xmlText) : QString();
}

int snapStyleFromXmlText(const QString &text)
{
    for (const auto &entry : snapstyledetail::styleTexts)
        if (text == QLatin1String(entry.xmlText))
            return entry.style;
    return gsUndefined;
}
