#include "brelmark/builder/Builder.h"

#include "brelmark/font/Font.h"

namespace bm {

bool Builder::beginGlyph(const std::string &name, int)
{
    currentGlyph = makeRef<Glyph>(name);
    return true;
}

bool Builder::glyph(const Glyph &source)
{
    if (!currentGlyph)
        return false;
    *currentGlyph = source;
    return true;
}

void Builder::glyphTag(const std::string &key, const std::string &value)
{
    if (currentGlyph)
        currentGlyph->tags.emplace(key, value);
}

void Builder::unicode(std::uint32_t codePoint)
{
    if (currentGlyph)
        currentGlyph->unicodes.push_back(std::int32_t(codePoint));
}

void Builder::component(const std::string &glyphName, const Matrix &m)
{
    if (!currentGlyph)
        return;
    Component c;
    c.name = glyphName;
    c.matrix = m;
    currentGlyph->components.push_back(c);
}

void Builder::endGlyph()
{
    // Without a font the glyph has nowhere to go and is dropped.
    Ref<Glyph> finished;
    finished.swap(currentGlyph);
    if (!finished || !currentFont)
        return;
    finished->index = currentFont->glyphCount();
    // A glyph assigned from another carries that glyph's id; kept in a font that outlives
    // the builder it would share the id with a live glyph, so it takes a new one.
    if (!ownsFont)
        finished->renumber();
    // Appended without a search of the list; the indexes catch up on the next lookup.
    currentFont->glyphs.push_back(finished.detach());
    currentFont->valid = false;
}

bool Builder::beginFont(const std::string &name, int, int)
{
    if (ownsFont)
        currentFont = makeRef<Font>();
    // A builder that works on a font handed in has nothing to fill without one.
    if (!currentFont)
        return false;
    currentFont->name = name;
    return true;
}

bool Builder::font(const Font &source)
{
    if (!currentFont)
        return false;
    *currentFont = source;
    return true;
}

bool Builder::endFont()
{
    if (currentFont)
        fontBuilt(currentFont.get());
    if (ownsFont)
        currentFont.reset();
    return true;
}

} // namespace bm
