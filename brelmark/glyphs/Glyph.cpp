#include "brelmark/glyphs/Glyph.h"

#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/glyphs/Serials.h"
#include "brelmark/glyphs/TrueTypeData.h"
#include "brelmark/names/NameAtoms.h"

#include <algorithm>

namespace bm {

Glyph::Glyph() { initMembers(); }

Glyph::Glyph(const std::string &glyphName)
{
    initMembers();
    setName(glyphName);
}

Glyph::Glyph(const Glyph &other) : Object() { assign(other, true); }

Glyph &Glyph::operator=(const Glyph &other)
{
    if (this == &other)
        return *this;
    name = other.name;
    nameAtom = other.nameAtom;
    auxValues = other.auxValues;
    boxBlock = other.boxBlock;
    index = other.index;
    mark = other.mark;
    tags = other.tags;
    flags = other.flags;
    values = other.values;
    lib = other.lib;
    kerningLeft = other.kerningLeft;
    kerningRight = other.kerningRight;
    unicodes = other.unicodes;
    components = other.components;
    otInfo = other.otInfo;
    carets = other.carets;
    id = other.id;
    data = other.data;
    defaultWidth = other.defaultWidth;
    defaultHeight = other.defaultHeight;
    defaultVsb = other.defaultVsb;
    return *this;
}

Glyph::~Glyph()
{
    for (auto &entry : data)
        entry.second->setParent(nullptr);
}

void Glyph::initMembers()
{
    index = -1;
    mark = 0;
    nameAtom = 0;
    defaultWidth = 0;
    defaultHeight = 0;
    defaultVsb = 0;
    kerningLeft = 0;
    kerningRight = 0;
    boxBlock = GlyphBoxBlock();
    id = nextSerial();
}

void Glyph::assign(const Glyph &other, bool withData)
{
    if (this != &other) {
        name = other.name;
        nameAtom = other.nameAtom;
        defaultWidth = other.defaultWidth;
        defaultHeight = other.defaultHeight;
        defaultVsb = other.defaultVsb;
        auxValues = other.auxValues;
        mark = other.mark;
        tags = other.tags;
        flags = other.flags;
        values = other.values;
        lib = other.lib;
        unicodes = other.unicodes;
        components = other.components;
        carets = other.carets;
        otInfo = other.otInfo;
        kerningLeft = other.kerningLeft;
        kerningRight = other.kerningRight;
    }
    index = -1;
    id = nextSerial();
    // A glyph assigned to itself keeps its data as it is.
    if (!withData || this == &other)
        return;
    GlyphDataMap copies;
    for (const auto &entry : other.data)
        if (GlyphData *copy = entry.second->copy())
            copies.emplace(entry.first, Ref<GlyphData>::adopt(copy));
    data.swap(copies);
    for (auto &entry : data)
        entry.second->setParent(this);
}

void Glyph::renumber() { id = nextSerial(); }

void Glyph::setName(const std::string &text)
{
    name = text;
    nameAtom = NameAtoms::instance().atomFor(text);
}

bool Glyph::hasPlaceholderName() const
{
    if (name.empty())
        return true;
    return name[0] == '_'
           && std::all_of(name.begin() + 1, name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void Glyph::addUnicode(std::int32_t u)
{
    if (u != -1 && !hasUnicode(u))
        unicodes.push_back(u);
}

void Glyph::setUnicode(std::int32_t u) { unicodes.assign(1, u); }

void Glyph::killUnicode(std::int32_t u)
{
    const auto it = std::find(unicodes.begin(), unicodes.end(), u);
    if (it != unicodes.end())
        unicodes.erase(it);
}

bool Glyph::hasUnicode(std::int32_t u) const
{
    return std::find(unicodes.begin(), unicodes.end(), u) != unicodes.end();
}

ComponentList::iterator Glyph::findComponent(const std::string &componentName)
{
    return std::find_if(components.begin(), components.end(),
                        [&componentName](const Component &c) { return c.name == componentName; });
}

ComponentList::const_iterator Glyph::findComponent(const std::string &componentName) const
{
    return std::find_if(components.begin(), components.end(),
                        [&componentName](const Component &c) { return c.name == componentName; });
}

} // namespace bm
