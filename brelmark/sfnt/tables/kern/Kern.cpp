#include "brelmark/sfnt/tables/kern/Kern.h"

#include "brelmark/font/Font.h"
#include "brelmark/geometry/curves/Point.h"
#include "brelmark/options/Options.h"
#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/FontFile.h"
#include "brelmark/sfnt/GlyphIndex.h"
#include "brelmark/sfnt/tables/kern/KernClassSubtables.h"
#include "brelmark/sfnt/tables/kern/KernPruning.h"

#include <algorithm>
#include <istream>
#include <tuple>

namespace ot {

namespace {

constexpr std::uint32_t kAppleKernVersion = 0x00010000;
constexpr std::uint16_t kAppleKernVertical = 0x8000;
constexpr std::uint16_t kAppleKernVariation = 0x2000;

void readKernFormat0(const BinaryStream &s, std::vector<KernPair> &pairs)
{
    const std::uint16_t count = s.readUInt16();
    for (int i = 0; i < 3; ++i)
        s.readUInt16(); // search fields
    s.requireBytes(6u * count);
    for (std::uint16_t i = 0; i < count; ++i) {
        KernPair pair;
        pair.left = s.readUInt16();
        pair.right = s.readUInt16();
        pair.value = s.readInt16();
        pairs.push_back(pair);
    }
}

// The subtable from its start; kReadError when it does not fit the table.
std::vector<std::uint8_t> readKernSubtableBytes(const BinaryStream &s, std::streamoff start, std::uint32_t length)
{
    s.seek(start);
    s.requireBytes(length);
    std::vector<std::uint8_t> bytes(length);
    for (std::uint8_t &byte : bytes)
        byte = s.readUInt8();
    return bytes;
}

// Format 0 adds to pairs, formats 2 and 3 go to the kerning; others are skipped.
void readKernSubtableBody(const BinaryStream &s, std::uint8_t format, std::streamoff start, std::uint32_t length,
                          std::size_t headerSize, std::vector<KernPair> &pairs, const otl::GlyphIndex &glyphIndex,
                          bm::Kerning &kerning)
{
    if (format == 0)
        readKernFormat0(s, pairs);
    else if (format == 2)
        readKernFormat2(readKernSubtableBytes(s, start, length), headerSize, glyphIndex, kerning);
    else if (format == 3)
        readKernFormat3(readKernSubtableBytes(s, start, length), headerSize, glyphIndex, kerning);
}

std::uint16_t largestPowerOfTwoAtMost(std::uint16_t n)
{
    std::uint16_t power = 1;
    while (power <= n / 2)
        power = static_cast<std::uint16_t>(power * 2);
    return power;
}

void writeKernSubtable(const BinaryStream &s, const KernPair *pairs, std::uint16_t count)
{
    const std::uint16_t power = largestPowerOfTwoAtMost(count);
    std::uint16_t selector = 0;
    while ((1u << (selector + 1)) <= power)
        ++selector;
    s.writeUInt16(0);
    s.writeUInt16(static_cast<std::uint16_t>(14 + 6 * count));
    s.writeUInt16(0x0001); // horizontal, format 0
    s.writeUInt16(count);
    s.writeUInt16(static_cast<std::uint16_t>(6 * power));
    s.writeUInt16(selector);
    s.writeUInt16(static_cast<std::uint16_t>(6 * count - 6 * power));
    for (std::uint16_t i = 0; i < count; ++i) {
        s.writeUInt16(pairs[i].left);
        s.writeUInt16(pairs[i].right);
        s.writeInt16(pairs[i].value);
    }
}

} // namespace

void tKern::setFont(bm::Font *font, const otl::GlyphIndex *glyphIndex)
{
    font_ = font;
    kerning_ = font ? &font->kerning : nullptr;
    glyphIndex_ = glyphIndex;
}

void tKern::read(const BinaryStream *stream)
{
    const BinaryStream &s = inputOf(stream);
    if (length <= 3)
        return;
    s.seek(offset);
    const std::uint32_t version = s.readUInt32();
    if (version == kAppleKernVersion) {
        try {
            readApple(s);
        } catch (const Exception &) {
            // What was converted before the fault stays in the font.
        }
        return;
    }
    s.seek(offset);
    readOpenType(s);
}

void tKern::readOpenType(const BinaryStream &s)
{
    const bool longLengths = s.readUInt16() == 1;
    std::uint32_t count = 0;
    if (longLengths) {
        s.readUInt16();
        count = s.readUInt32();
    } else {
        count = s.readUInt16();
    }
    if (!font_ || !glyphIndex_)
        return;
    const std::size_t headerSize = longLengths ? 8 : 6;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::streamoff start = s.in->tellg();
        std::uint32_t subtableLength = 0;
        std::uint16_t coverage = 0;
        if (longLengths) {
            subtableLength = s.readUInt32();
            coverage = s.readUInt16();
            s.readUInt16(); // tupleIndex
        } else {
            s.readUInt16(); // version
            subtableLength = s.readUInt16();
            coverage = s.readUInt16();
        }
        readKernSubtableBody(s, static_cast<std::uint8_t>(coverage >> 8), start, subtableLength, headerSize, pairs,
                             *glyphIndex_, *kerning_);
        s.seek(start + subtableLength);
    }
    state = TableState::Loaded;
}

void tKern::readApple(const BinaryStream &s)
{
    if (!font_ || !glyphIndex_)
        return;
    const std::uint32_t count = s.readUInt32();
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::streamoff start = s.in->tellg();
        const std::uint32_t subtableLength = s.readUInt32();
        const std::uint16_t coverage = s.readUInt16();
        s.readUInt16(); // tupleIndex
        if (!(coverage & (kAppleKernVertical | kAppleKernVariation)))
            readKernSubtableBody(s, static_cast<std::uint8_t>(coverage & 0xFF), start, subtableLength, 8, pairs,
                                 *glyphIndex_, *kerning_);
        s.seek(start + subtableLength);
    }
}

std::uint32_t tKern::pairLimit() const
{
    const std::uint32_t option = owner && owner->options ? owner->options->writerOptions.TtKernTableMax : 0;
    return option == 0 || option > kKernPairsPerSubtable ? kKernPairsPerSubtable : option;
}

std::vector<KernPair> tKern::pairsToWrite() const
{
    std::vector<bm::PlainKerningPair> plain;
    if (!kerning_ || !glyphIndex_)
        return {};
    kerning_->plainPairs(plain);
    // A glyph outside the written font has no id of its own: such pairs are left out.
    const auto unknown = [&](const bm::PlainKerningPair &pair) {
        std::uint16_t id = 0;
        return !glyphIndex_->findId(pair.left, id) || !glyphIndex_->findId(pair.right, id);
    };
    plain.erase(std::remove_if(plain.begin(), plain.end(), unknown), plain.end());
    const bm::WriterOptions defaults;
    const bm::WriterOptions &options = owner && owner->options ? owner->options->writerOptions : defaults;
    if (options.saveTheOnlySubtableInKernTable)
        pruneKerningPairs(plain, pairLimit(), font_, options.useScriptInfoForOneSubtableCutting);

    std::vector<KernPair> written(plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        glyphIndex_->findId(plain[i].left, written[i].left);
        glyphIndex_->findId(plain[i].right, written[i].right);
        written[i].value = static_cast<std::int16_t>(std::clamp(bm::roundHalfAway(plain[i].value), -32768, 32767));
    }
    const auto byIds = [](const KernPair &a, const KernPair &b) {
        return std::tie(a.left, a.right) < std::tie(b.left, b.right);
    };
    std::stable_sort(written.begin(), written.end(), byIds);
    // Two names of one glyph id would repeat a pair: the first stays.
    const auto sameIds = [&](const KernPair &a, const KernPair &b) { return !byIds(a, b) && !byIds(b, a); };
    written.erase(std::unique(written.begin(), written.end(), sameIds), written.end());
    return written;
}

void tKern::write(const BinaryStream *stream)
{
    const BinaryStream &s = outputOf(stream);
    s.writeUInt16(0);
    const std::vector<KernPair> written = pairsToWrite();
    const std::uint32_t limit = pairLimit();
    const std::size_t tables = (written.size() + limit - 1) / limit;
    s.writeUInt16(static_cast<std::uint16_t>(tables));
    for (std::size_t t = 0; t < tables; ++t) {
        const std::size_t first = t * limit;
        const std::size_t count = std::min<std::size_t>(limit, written.size() - first);
        writeKernSubtable(s, written.data() + first, static_cast<std::uint16_t>(count));
    }
    state = TableState::Written;
}

void tKern::pairsToKerning(const otl::GlyphIndex &glyphIndex, bm::Kerning &kerning) const
{
    for (const KernPair &pair : pairs) {
        const std::int32_t left = glyphIndex.atomOf(pair.left);
        const std::int32_t right = glyphIndex.atomOf(pair.right);
        if (left != 0 && right != 0)
            kerning.setPair(bm::KerningObject::glyph(left), bm::KerningObject::glyph(right), pair.value, true);
    }
}

} // namespace ot
