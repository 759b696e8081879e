#include "brelmark/sfnt/tables/metrics/OS2.h"

#include "brelmark/glyphs/Glyph.h"
#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/FontFile.h"

#include <algorithm>
#include <cstddef>
#include <ostream>

namespace ot {

namespace {

constexpr std::uint32_t kOS2Version4Length = 96;
constexpr std::uint32_t kOS2Version5Length = 100;

template <std::size_t N>
void readOS2BitWords(const BinaryStream &s, std::bitset<N> &bits)
{
    for (std::size_t word = 0; word < N / 32; ++word) {
        const std::uint32_t value = s.readUInt32();
        for (std::size_t bit = 0; bit < 32; ++bit)
            bits[32 * word + bit] = (value >> bit) & 1;
    }
}

template <std::size_t N>
void writeOS2BitWords(const BinaryStream &s, const std::bitset<N> &bits)
{
    for (std::size_t word = 0; word < N / 32; ++word) {
        std::uint32_t value = 0;
        for (std::size_t bit = 0; bit < 32; ++bit)
            if (bits[32 * word + bit])
                value |= std::uint32_t{1} << bit;
        s.writeUInt32(value);
    }
}

// Bits 1, 2 and 3 are tested in that order: a word with several of them set reads as
// the most restrictive; bits 4 to 7 alone keep the level.
void readOS2FsType(std::uint16_t fsType, bm::EmbeddingRights &embedding)
{
    embedding.noSubsetting = fsType & 0x100;
    embedding.bitmapOnly = fsType & 0x200;
    if ((fsType & 0xFF) == 0)
        embedding.level = 0;
    else if (fsType & 0x2)
        embedding.level = 1;
    else if (fsType & 0x4)
        embedding.level = 2;
    else if (fsType & 0x8)
        embedding.level = 3;
}

std::uint16_t os2FsTypeWord(const bm::EmbeddingRights &embedding)
{
    unsigned word = 0;
    if (embedding.level >= 1 && embedding.level <= 3)
        word = 1u << embedding.level;
    if (embedding.noSubsetting)
        word |= 0x100;
    if (embedding.bitmapOnly)
        word |= 0x200;
    return static_cast<std::uint16_t>(word);
}

// An end-of-file state the other side of a read-write pair ran into is no failure.
void clearOS2OutputEnd(const BinaryStream &s)
{
    if (s.out && s.out->eof())
        s.out->clear(s.out->rdstate() & std::ios::badbit);
}

} // namespace

tOS2::tOS2()
{
    embedding.level = 0;
    state = TableState::Created;
}

void tOS2::read(const BinaryStream *stream)
{
    const BinaryStream &s = inputOf(stream);
    clearOS2OutputEnd(s);
    s.seek(offset);
    version = s.readUInt16();
    xAvgCharWidth = s.readInt16();
    usWeightClass = s.readUInt16();
    // Some old fonts store the class divided by 100.
    if (usWeightClass <= 10)
        usWeightClass = static_cast<std::uint16_t>(usWeightClass * 100);
    usWidthClass = s.readUInt16();
    readOS2FsType(s.readUInt16(), embedding);
    for (std::int16_t *value : {&ySubscriptXSize, &ySubscriptYSize, &ySubscriptXOffset, &ySubscriptYOffset,
                                &ySuperscriptXSize, &ySuperscriptYSize, &ySuperscriptXOffset,
                                &ySuperscriptYOffset, &yStrikeoutSize, &yStrikeoutPosition, &sFamilyClass})
        *value = s.readInt16();
    for (std::uint16_t &digit : panose.values)
        digit = s.readUInt8();
    readOS2BitWords(s, ulUnicodeRange);
    char vendor[4];
    for (char &c : vendor)
        c = static_cast<char>(s.readUInt8());
    achVendID.assign(vendor, std::find(vendor, vendor + 4, '\0'));
    fsSelection.setFromBits(s.readUInt16());
    usFirstCharIndex = s.readUInt16();
    usLastCharIndex = s.readUInt16();
    sTypoAscender = s.readInt16();
    sTypoDescender = s.readInt16();
    sTypoLineGap = s.readInt16();
    usWinAscent = s.readUInt16();
    usWinDescent = s.readUInt16();
    state = TableState::Loaded;
    if (version == 0)
        return;
    readOS2BitWords(s, ulCodePageRange);
    if (version == 1)
        return;
    sxHeight = s.readInt16();
    sCapHeight = s.readInt16();
    usDefaultChar = s.readUInt16();
    usBreakChar = s.readUInt16();
    usMaxContext = s.readUInt16();
    if (version < 5)
        return;
    // A version 5 table without room for the optical sizes is kept as version 4, so that
    // it is never written back as version 5 in 96 bytes.
    if (length ? length < kOS2Version5Length : s.bytesLeft() < kOS2Version5Length - kOS2Version4Length) {
        version = 4;
        return;
    }
    usLowerOpticalPointSize = s.readUInt16();
    usUpperOpticalPointSize = s.readUInt16();
}

void tOS2::write(const BinaryStream *stream)
{
    const BinaryStream &s = outputOf(stream);
    s.writeUInt16(version);
    s.writeInt16(xAvgCharWidth);
    s.writeUInt16(usWeightClass);
    s.writeUInt16(usWidthClass);
    s.writeUInt16(os2FsTypeWord(embedding));
    for (std::int16_t value : {ySubscriptXSize, ySubscriptYSize, ySubscriptXOffset, ySubscriptYOffset,
                               ySuperscriptXSize, ySuperscriptYSize, ySuperscriptXOffset, ySuperscriptYOffset,
                               yStrikeoutSize, yStrikeoutPosition, sFamilyClass})
        s.writeInt16(value);
    for (std::uint16_t digit : panose.values)
        s.writeByte(static_cast<std::uint8_t>(digit));
    writeOS2BitWords(s, ulUnicodeRange);
    for (std::size_t i = 0; i < 4; ++i)
        s.writeByte(static_cast<std::uint8_t>(i < achVendID.size() ? achVendID[i] : ' '));
    s.writeUInt16(fsSelection.toBits());
    s.writeUInt16(usFirstCharIndex);
    s.writeUInt16(usLastCharIndex);
    s.writeInt16(sTypoAscender);
    s.writeInt16(sTypoDescender);
    s.writeInt16(sTypoLineGap);
    s.writeUInt16(usWinAscent);
    s.writeUInt16(usWinDescent);
    if (version == 0)
        return;
    writeOS2BitWords(s, ulCodePageRange);
    if (version == 1)
        return;
    s.writeInt16(sxHeight);
    s.writeInt16(sCapHeight);
    s.writeUInt16(usDefaultChar);
    s.writeUInt16(usBreakChar);
    s.writeUInt16(usMaxContext);
    if (version >= 5) {
        s.writeUInt16(usLowerOpticalPointSize);
        s.writeUInt16(usUpperOpticalPointSize);
    }
    state = TableState::Written;
}

void tOS2::prepare()
{
    std::uint32_t first = 0xFFFF;
    std::uint32_t last = 0;
    std::int64_t widthSum = 0;
    std::int64_t widthCount = 0;
    const bm::GlyphVector *glyphs = owner ? owner->glyphRecords() : nullptr;
    for (const bm::Glyph *glyph : glyphs ? *glyphs : bm::GlyphVector()) {
        if (!glyph)
            continue;
        const double width = glyph->advanceWidth();
        if (width > 0) {
            widthSum += static_cast<std::int64_t>(width);
            ++widthCount;
        }
        for (const std::int32_t u : glyph->unicodes) {
            if (u < 0)
                continue;
            const auto code = static_cast<std::uint32_t>(u);
            first = std::min(first, code);
            // The field cannot hold a supplementary character: it saturates.
            last = std::max(last, std::min<std::uint32_t>(code, 0xFFFF));
        }
    }
    if (!glyphs || last < first)
        first = last = 0;
    usFirstCharIndex = static_cast<std::uint16_t>(first);
    usLastCharIndex = static_cast<std::uint16_t>(last);
    if (widthCount > 0)
        xAvgCharWidth = static_cast<std::int16_t>(widthSum / widthCount);
    state = TableState::Prepared;
}

} // namespace ot
