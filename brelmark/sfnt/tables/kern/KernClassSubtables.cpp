#include "brelmark/sfnt/tables/kern/KernClassSubtables.h"

#include "brelmark/kerning/GlyphGroup.h"
#include "brelmark/kerning/Kerning.h"
#include "brelmark/names/NameAtoms.h"
#include "brelmark/sfnt/ByteCursor.h"
#include "brelmark/sfnt/GlyphIndex.h"

#include <string>

namespace ot {

namespace {

// Glyph name atoms per class; a class without a named glyph stays empty.
using KernClassMembers = std::vector<std::vector<std::int32_t>>;

void addKernClassMember(KernClassMembers &classes, std::size_t kernClass, std::int32_t atom)
{
    if (atom == 0)
        return;
    if (classes.size() <= kernClass)
        classes.resize(kernClass + 1);
    classes[kernClass].push_back(atom);
}

// The shortest member name, the first in name order among equals.
std::string kernClassKeyName(const std::vector<std::int32_t> &atoms)
{
    std::string key;
    for (std::int32_t atom : atoms) {
        const std::string &name = bm::NameAtoms::instance().nameOf(atom);
        if (key.empty() || name.size() < key.size() || (name.size() == key.size() && name < key))
            key = name;
    }
    return key;
}

// The group atom of each class, 0 for a class without members.
std::vector<std::int32_t> makeKernClassGroups(const KernClassMembers &classes, std::int32_t side,
                                              bm::Kerning &kerning)
{
    const char *prefix = side == bm::KernLeftGroupMode ? "public.kern1." : "public.kern2.";
    std::vector<std::int32_t> groups(classes.size(), 0);
    for (std::size_t c = 0; c < classes.size(); ++c)
        if (!classes[c].empty())
            groups[c] = kerning.addGroup(prefix + kernClassKeyName(classes[c]), classes[c], side).nameAtom;
    return groups;
}

void setKernClassPair(bm::Kerning &kerning, std::int32_t leftGroup, std::int32_t rightGroup, std::int16_t value)
{
    if (leftGroup != 0 && rightGroup != 0 && value != 0)
        kerning.setPair(bm::KerningObject::group(leftGroup), bm::KerningObject::group(rightGroup), value, true);
}

// A format 2 class table: firstGlyph, nGlyphs, then one u16 per glyph.
template <typename ClassOf>
KernClassMembers readKernClassTable(ByteCursor &bytes, std::size_t at, const otl::GlyphIndex &glyphIndex,
                                    ClassOf classOf)
{
    KernClassMembers classes;
    bytes.seek(at);
    const std::uint16_t first = bytes.u16();
    const std::uint16_t count = bytes.u16();
    for (std::uint32_t j = 0; j < count; ++j) {
        std::size_t kernClass = 0;
        const std::uint16_t value = bytes.u16();
        if (classOf(value, kernClass))
            addKernClassMember(classes, kernClass, glyphIndex.atomOf(static_cast<std::uint16_t>(first + j)));
    }
    return classes;
}

} // namespace

void readKernFormat2(const std::vector<std::uint8_t> &subtable, std::size_t headerSize,
                     const otl::GlyphIndex &glyphIndex, bm::Kerning &kerning)
{
    ByteCursor bytes(subtable.data(), subtable.size());
    bytes.seek(headerSize);
    const std::uint16_t rowWidth = bytes.u16();
    const std::uint16_t leftTable = bytes.u16();
    const std::uint16_t rightTable = bytes.u16();
    const std::uint16_t array = bytes.u16();
    if (rowWidth == 0)
        return;
    // Left values are byte offsets of rows, right values of cells within a row.
    const KernClassMembers left =
        readKernClassTable(bytes, leftTable, glyphIndex, [&](std::uint16_t value, std::size_t &c) {
            if (value < array || (value - array) % rowWidth != 0)
                return false;
            c = (value - array) / rowWidth;
            return true;
        });
    const KernClassMembers right =
        readKernClassTable(bytes, rightTable, glyphIndex, [&](std::uint16_t value, std::size_t &c) {
            c = value / 2u;
            return value % 2 == 0 && value < rowWidth;
        });
    const std::vector<std::int32_t> leftGroups = makeKernClassGroups(left, bm::KernLeftGroupMode, kerning);
    const std::vector<std::int32_t> rightGroups = makeKernClassGroups(right, bm::KernRightGroupMode, kerning);
    for (std::size_t l = 0; l < leftGroups.size(); ++l)
        for (std::size_t r = 0; r < rightGroups.size(); ++r)
            if (leftGroups[l] != 0 && rightGroups[r] != 0)
                setKernClassPair(kerning, leftGroups[l], rightGroups[r],
                                 static_cast<std::int16_t>(bytes.u16At(array + l * rowWidth + 2 * r)));
}

void readKernFormat3(const std::vector<std::uint8_t> &subtable, std::size_t headerSize,
                     const otl::GlyphIndex &glyphIndex, bm::Kerning &kerning)
{
    ByteCursor bytes(subtable.data(), subtable.size());
    bytes.seek(headerSize);
    const std::uint16_t glyphCount = bytes.u16();
    const std::uint8_t valueCount = bytes.u8();
    const std::uint8_t leftCount = bytes.u8();
    const std::uint8_t rightCount = bytes.u8();
    bytes.skip(1); // flags
    std::vector<std::int16_t> values(valueCount);
    for (std::int16_t &value : values)
        value = bytes.i16();
    KernClassMembers left, right;
    const std::size_t leftAt = bytes.position();
    const std::size_t rightAt = leftAt + glyphCount;
    bytes.skip(2u * glyphCount);
    for (std::uint32_t i = 0; i < glyphCount; ++i) {
        const std::int32_t atom = glyphIndex.atomOf(static_cast<std::uint16_t>(i));
        const std::uint8_t leftClass = subtable[leftAt + i];
        const std::uint8_t rightClass = subtable[rightAt + i];
        if (leftClass < leftCount)
            addKernClassMember(left, leftClass, atom);
        if (rightClass < rightCount)
            addKernClassMember(right, rightClass, atom);
    }
    const std::vector<std::int32_t> leftGroups = makeKernClassGroups(left, bm::KernLeftGroupMode, kerning);
    const std::vector<std::int32_t> rightGroups = makeKernClassGroups(right, bm::KernRightGroupMode, kerning);
    const std::size_t indexAt = bytes.position();
    for (std::size_t l = 0; l < leftGroups.size(); ++l)
        for (std::size_t r = 0; r < rightGroups.size(); ++r) {
            if (leftGroups[l] == 0 || rightGroups[r] == 0)
                continue;
            bytes.seek(indexAt + l * rightCount + r);
            const std::uint8_t index = bytes.u8();
            if (index < values.size())
                setKernClassPair(kerning, leftGroups[l], rightGroups[r], values[index]);
        }
}

} // namespace ot
