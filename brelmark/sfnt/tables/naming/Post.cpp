#include "brelmark/sfnt/tables/naming/Post.h"

#include "brelmark/glyphs/Glyph.h"
#include "brelmark/names/NameTable.h"
#include "brelmark/options/Options.h"
#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/ByteInput.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/FontFile.h"
#include "brelmark/sfnt/tables/naming/MacGlyphNames.h"
#include "brelmark/sfnt/tables/metrics/Maxp.h"
#include "brelmark/sfnt/tables/metrics/MetricsCodes.h"
#include "brelmark/sfnt/tables/common/SiblingTable.h"
#include "brelmark/sfnt/tables/common/TableBytes.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <unordered_set>

namespace ot {

namespace {

constexpr std::uint32_t kProductionGlyphNames = 2;
constexpr std::uint16_t kNoCharacterCode = 0xFFFF;
constexpr std::size_t kPostStringLimit = 255; // a length byte

std::string standardPostName(std::int64_t index)
{
    if (index < 0 || index >= static_cast<std::int64_t>(kMacGlyphNameCount))
        throw Exception{kPostNameMissing};
    return macGlyphNames[index];
}

// Only the exact standard spelling takes a standard index: an alias such as "NULL" is
// stored, so that other readers see the name the glyph was given.
std::uint16_t postIndexOfName(const std::string &name, std::uint16_t &nextCustom)
{
    const int standard = macGlyphNameIndex(name.c_str());
    if (standard >= 0)
        return static_cast<std::uint16_t>(standard);
    return nextCustom++;
}

// "cid" followed by a number names a CID-keyed glyph, which has no PostScript name.
bool isCidGlyphName(const std::string &name)
{
    return name.size() >= 4 && name.compare(0, 3, "cid") == 0 && std::isdigit(static_cast<unsigned char>(name[3]));
}

std::vector<std::string> splitPostStrings(const std::vector<std::uint8_t> &storage)
{
    std::vector<std::string> strings;
    for (std::size_t at = 0; at < storage.size();) {
        // A string cut off by the table's end keeps what is there.
        const std::size_t end = std::min(storage.size(), at + 1 + storage[at]);
        strings.emplace_back(storage.begin() + static_cast<std::ptrdiff_t>(at + 1),
                             storage.begin() + static_cast<std::ptrdiff_t>(end));
        at = end;
    }
    return strings;
}

std::string postNameOfCode(std::uint16_t code)
{
    if (code == kNoCharacterCode)
        return {};
    char text[8];
    std::snprintf(text, sizeof text, "a%.4X", static_cast<unsigned>(code));
    return text;
}

std::uint16_t postCodeOfName(const std::string &name)
{
    unsigned code = kNoCharacterCode;
    if (name.size() == 5 && name[0] == 'a' && std::sscanf(name.c_str() + 1, "%4X", &code) == 1)
        return static_cast<std::uint16_t>(code);
    return kNoCharacterCode;
}

} // namespace

tPost::tPost() { state = TableState::Created; }

void tPost::read(const BinaryStream *stream)
{
    const std::vector<std::uint8_t> table = tableBytes(inputOf(stream), offset, length);
    ByteInput input(table);
    const BinaryStream s(&input);
    version = s.readUInt32();
    italicAngle = static_cast<std::int32_t>(s.readUInt32());
    underlinePosition = s.readInt16();
    underlineThickness = s.readInt16();
    isFixedPitch = s.readUInt32() != 0;
    minMemType42 = s.readUInt32();
    maxMemType42 = s.readUInt32();
    minMemType1 = s.readUInt32();
    maxMemType1 = s.readUInt32();
    names.clear();
    glyphNameIndex.clear();
    storage.clear();
    numGlyphs = 0;
    state = TableState::Loaded;
    if (version == kPostVersion2) {
        numGlyphs = s.readUInt16();
        s.requireBytes(2u * numGlyphs);
        for (std::uint16_t i = 0; i < numGlyphs; ++i)
            glyphNameIndex.push_back(s.readUInt16());
        storage.assign(table.begin() + 34 + 2 * numGlyphs, table.end());
        names = splitPostStrings(storage);
    } else if (version == kPostVersion25) {
        numGlyphs = s.readUInt16();
        s.requireBytes(numGlyphs);
        for (std::uint16_t i = 0; i < numGlyphs; ++i)
            glyphNameIndex.push_back(static_cast<std::uint16_t>(static_cast<std::int8_t>(s.readUInt8())));
    } else if (version == kPostVersion4) {
        if (!owner)
            throw Exception{kMaxpMissing};
        const std::uint16_t glyphs = loadedSibling<tMaxp>(*this, "maxp", kMaxpMissing).numGlyphs;
        for (std::uint16_t i = 0; i < glyphs; ++i)
            names.push_back(postNameOfCode(s.readUInt16()));
    }
}

void tPost::write(const BinaryStream *stream)
{
    const BinaryStream &s = outputOf(stream);
    s.writeUInt32(version);
    s.writeUInt32(static_cast<std::uint32_t>(italicAngle));
    s.writeInt16(underlinePosition);
    s.writeInt16(underlineThickness);
    s.writeUInt32(isFixedPitch ? 1 : 0);
    s.writeUInt32(minMemType42);
    s.writeUInt32(maxMemType42);
    s.writeUInt32(minMemType1);
    s.writeUInt32(maxMemType1);
    if (version == kPostVersion2) {
        s.writeUInt16(numGlyphs);
        for (std::uint16_t i = 0; i < numGlyphs; ++i)
            s.writeUInt16(i < glyphNameIndex.size() ? glyphNameIndex[i] : 0);
        for (const std::uint8_t byte : storage)
            s.writeByte(byte);
    } else if (version == kPostVersion25) {
        s.writeUInt16(static_cast<std::uint16_t>(glyphNameIndex.size()));
        for (const std::uint16_t offsetOfGlyph : glyphNameIndex)
            s.writeByte(static_cast<std::uint8_t>(offsetOfGlyph));
    } else if (version == kPostVersion4) {
        for (const std::string &name : names)
            s.writeUInt16(postCodeOfName(name));
    }
    state = TableState::Written;
}

void tPost::prepare()
{
    numGlyphs = 0;
    const bm::GlyphVector *glyphs = owner ? owner->glyphRecords() : nullptr;
    if (!glyphs) {
        version = kPostVersion1;
        state = TableState::Prepared;
        return;
    }
    if (version == kPostVersion2) {
        const bool production = owner->options && owner->options->writerOptions.GlyphNames == kProductionGlyphNames;
        std::vector<std::string> glyphNames;
        for (const bm::Glyph *glyph : *glyphs) {
            std::string name = glyph ? glyph->name : std::string();
            if (production && glyph) {
                const std::int32_t unicode = glyph->unicodes.empty() ? -1 : glyph->unicodes.front();
                name = bm::NameTable::global().glyphName(name, static_cast<std::uint32_t>(unicode),
                                                         bm::NamingMode::Production, true);
            }
            glyphNames.push_back(isCidGlyphName(name) ? std::string() : name);
        }
        build(glyphNames);
    }
    state = TableState::Prepared;
}

std::string tPost::glyphName(std::uint32_t glyph) const
{
    if (glyph == 0)
        return ".notdef";
    switch (version) {
    case kPostVersion1:
        return standardPostName(glyph);
    case kPostVersion2: {
        if (glyph >= glyphNameIndex.size())
            throw Exception{kPostNameMissing};
        const std::uint16_t index = glyphNameIndex[glyph];
        if (index == 0)
            return "_";
        if (index < kMacGlyphNameCount)
            return macGlyphNames[index];
        if (index - kMacGlyphNameCount >= names.size())
            throw Exception{kPostNameMissing};
        return names[index - kMacGlyphNameCount];
    }
    case kPostVersion25:
        if (glyph >= glyphNameIndex.size())
            throw Exception{kPostNameMissing};
        return standardPostName(std::int64_t{glyph} + static_cast<std::int16_t>(glyphNameIndex[glyph]));
    case kPostVersion4:
        return glyph < names.size() ? names[glyph] : std::string();
    default:
        return {};
    }
}

void tPost::build(std::vector<std::string> &glyphNames)
{
    numGlyphs = static_cast<std::uint16_t>(glyphNames.size());
    glyphNameIndex.assign(glyphNames.size(), 0);
    storage.clear();
    std::unordered_set<std::string> taken;
    taken.reserve(glyphNames.size());
    auto nextCustom = static_cast<std::uint16_t>(kMacGlyphNameCount);
    for (std::size_t glyph = 0; glyph < glyphNames.size(); ++glyph) {
        std::string &name = glyphNames[glyph];
        if (name.empty())
            continue;
        const std::string given = name;
        for (int counter = 1; taken.count(name); ++counter)
            name = given + "." + std::to_string(counter);
        taken.insert(name);
        glyphNameIndex[glyph] = postIndexOfName(name, nextCustom);
        if (glyphNameIndex[glyph] < kMacGlyphNameCount)
            continue;
        // A length byte holds at most 255: longer names are cut.
        const std::size_t stored = std::min(name.size(), kPostStringLimit);
        storage.push_back(static_cast<std::uint8_t>(stored));
        storage.insert(storage.end(), name.begin(), name.begin() + static_cast<std::ptrdiff_t>(stored));
    }
    state = TableState::Prepared;
}

} // namespace ot
