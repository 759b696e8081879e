#include "brelmark/sfnt/tables/cff/Cff.h"
#include "brelmark/parallel/WorkerPool.h"
#include "brelmark/sfnt/Tags.h"
#include "brelmark/sfnt/tables/cff/CffPredefinedCharsets.h"

#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/glyphs/CharStringSource.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/ByteCursor.h"
#include "brelmark/sfnt/ByteInput.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/FontFile.h"
#include "brelmark/sfnt/ItemVariationStore.h"
#include "brelmark/sfnt/tables/cff/CffCodes.h"
#include "brelmark/sfnt/tables/cff/CffMasters.h"
#include "brelmark/sfnt/tables/cff/CffSourceCharStrings.h"
#include "brelmark/sfnt/tables/variations/Fvar.h"
#include "brelmark/sfnt/tables/variations/Hvar.h"
#include "brelmark/sfnt/tables/variations/MasterNaming.h"
#include "brelmark/sfnt/tables/common/SiblingTable.h"
#include "brelmark/sfnt/tables/variations/Stat.h"
#include "brelmark/sfnt/tables/cff/CffTokenReader.h"
#include "brelmark/sfnt/tables/cff/CharstringEncoding.h"
#include "brelmark/sfnt/tables/cff/CharstringInterpreter.h"
#include "brelmark/sfnt/tables/metrics/Hmtx.h"
#include "brelmark/sfnt/tables/metrics/MetricsCodes.h"
#include "brelmark/sfnt/tables/naming/Post.h"

#include <iostream>
#include <istream>
#include <optional>

namespace ot {

namespace {

// Offsets and sizes the Top DICT points at (0 when absent).
struct CffTopOffsets {
    std::uint32_t charset = 0;
    std::uint32_t encoding = 0;
    std::uint32_t charStrings = 0;
    std::uint32_t privateSize = 0;
    std::uint32_t privateOffset = 0;
    bool hasPrivate = false;
    std::uint32_t fdArray = 0;
    std::uint32_t fdSelect = 0;
    std::uint32_t vstore = 0;
};


void requireCffOperands(const CffOperandStack &stack, std::int32_t n)
{
    if (stack.size() < n)
        throw Exception{kCffTooFewOperands};
}

std::uint32_t cffOffsetOperand(const CffOperandStack &stack, std::int32_t fromTop)
{
    return static_cast<std::uint32_t>(stack.intFromTop(fromTop));
}

// Zones from BlueValues-style running edges: pair 0 ending at 20 or below is the baseline.
void appendCffBlueZones(const std::vector<double> &a, std::vector<bm::Zone> &zones, bool otherBlues)
{
    if (a.size() % 2)
        throw Exception{kCffTooFewOperands};
    double edge = 0;
    for (std::size_t k = 0; k + 1 < a.size(); k += 2) {
        const double lower = edge + a[k];
        const double upper = lower + a[k + 1];
        edge = upper;
        bm::Zone zone;
        if (otherBlues || (k == 0 && upper <= 20)) {
            zone.top = false;
            zone.position = upper;
            zone.width = otherBlues ? upper - lower : -lower;
        } else {
            zone.position = lower;
            zone.width = upper - lower;
        }
        zones.push_back(zone);
    }
}

void appendCffSnapStems(const std::vector<double> &a, std::vector<bm::Stem> &stems)
{
    double width = 0;
    for (const double delta : a) {
        width += delta;
        bm::Stem stem;
        stem.width = width;
        stems.push_back(stem);
    }
}

// The container's hmtx; none without a container, or when hmtx is missing or unreadable.
tHmtx *cffHorizontalMetrics(FontFile *file)
{
    auto *hmtx = file ? dynamic_cast<tHmtx *>(file->table(tagOfText("hmtx"), false)) : nullptr;
    if (!hmtx)
        return nullptr;
    try {
        return hmtx->load() ? hmtx : nullptr;
    } catch (const Exception &e) {
        e.report(std::cerr);
        return nullptr;
    }
}

class CffTableReader {
public:
    CffTableReader(tCff &table, std::vector<std::uint8_t> bytes) : t_(table), d_(*table.data), bytes_(std::move(bytes)) {}

    void read();

private:
    tCff &t_;
    CffTableData &d_;
    std::vector<std::uint8_t> bytes_;
    CffTopOffsets top_;
    CffIndex names_;
    ItemVariationStore store_;
    std::vector<std::vector<double>> locations_; // CFF2 masters, normalized
    std::vector<std::vector<double>> scalars_;
    std::vector<std::string> masterNames_;
    tHvar *hvar_ = nullptr;
    tHmtx *hmtx_ = nullptr;
    std::shared_ptr<const bm::CffSourceFont> sourceFont_;

    CffTokenReader dictReader(std::size_t start, std::size_t size) const;
    void readTopDict(std::size_t start, std::size_t size);
    void topOperator(int op, CffOperandStack &stack);
    void readFontDicts();
    void readPrivateDict(CffFontDict &fd, bm::FontHinting &hinting);
    void privateOperator(int op, const std::vector<double> &a, CffFontDict *fd, bm::FontHinting &hinting) const;
    void readFdSelect(std::size_t glyphCount);
    void readCharset(std::size_t glyphCount);
    void readEncoding();
    void readGlyphs();
    void readGlyph(std::size_t j, bm::Glyph &glyph);
    void takeHmtxAdvance(std::size_t j, bm::Glyph &glyph) const;
    void keepSourceFont();
    void setUpMasters();
    void placeMasterLayers(std::size_t j, bm::Glyph &glyph, std::vector<bm::Layer> &masters) const;
    std::string glyphName(std::size_t j) const;
};

CffTokenReader CffTableReader::dictReader(std::size_t start, std::size_t size) const
{
    if (start > bytes_.size() || size > bytes_.size() - start)
        throw Exception{kReadError};
    CffTokenReader reader;
    reader.setData(bytes_.data(), start, size, d_.operandCapacity);
    return reader;
}

void CffTableReader::read()
{
    ByteCursor c(bytes_.data(), bytes_.size());
    t_.majorVersion = c.u8();
    t_.minorVersion = c.u8();
    t_.headerSize = c.u8();
    d_.isCff2 = t_.majorVersion == 2;
    d_.operandCapacity = d_.isCff2 ? kCff2Capacity : kCffDictCapacity;
    if (d_.isCff2) {
        const std::uint16_t topSize = c.u16();
        readTopDict(t_.headerSize, topSize);
        d_.globalSubrs.readFrom(bytes_.data(), bytes_.size(), std::size_t{t_.headerSize} + topSize, true);
        if (top_.vstore == 0)
            throw Exception{kCffNoVariationStore};
        ByteInput input(bytes_);
        store_.read(BinaryStream(&input), static_cast<std::streamoff>(top_.vstore) + 2);
        d_.regionCount = store_.itemData.empty()
                             ? 0
                             : static_cast<std::int32_t>(store_.itemData.front().regionIndexes.size());
        setUpMasters();
    } else {
        std::size_t at = names_.readFrom(bytes_.data(), bytes_.size(), t_.headerSize, false);
        if (names_.count() == 0)
            throw Exception{kCffNoName};
        t_.names.psn = names_.entryString(0);
        CffIndex topDicts;
        at = topDicts.readFrom(bytes_.data(), bytes_.size(), at, false);
        if (topDicts.count() == 0 || topDicts.entrySize(0) == 0)
            throw Exception{kCffNoTopDict};
        at = d_.strings.readFrom(bytes_.data(), bytes_.size(), at, false);
        d_.globalSubrs.readFrom(bytes_.data(), bytes_.size(), at, false);
        readTopDict(static_cast<std::size_t>(topDicts.dataStart) + topDicts.offsets[0], topDicts.entrySize(0));
    }
    readFontDicts();
    if (top_.charStrings == 0)
        throw Exception{kCffNoCharStrings};
    d_.charStrings.readFrom(bytes_.data(), bytes_.size(), top_.charStrings, d_.isCff2);
    const std::size_t glyphCount = d_.charStrings.count();
    readFdSelect(glyphCount);
    readCharset(glyphCount);
    readEncoding();
    readGlyphs();
    t_.matrix = kCffIdentity;
}

void CffTableReader::readTopDict(std::size_t start, std::size_t size)
{
    CffTokenReader reader = dictReader(start, size);
    for (int op = reader.nextDictToken(); op >= 0; op = reader.nextDictToken()) {
        topOperator(op, reader.stack);
        // Operands belong to their operator only; unknown operators leave nothing behind.
        reader.stack.clear();
    }
}

void CffTableReader::topOperator(int op, CffOperandStack &stack)
{
    const auto sidText = [&] {
        requireCffOperands(stack, 1);
        return d_.stringForSid(stack.intFromTop(1));
    };
    switch (op) {
    case 0: t_.names.dict["version"] = sidText(); break;
    case 1: t_.names.dict["trademark"] = sidText(); break;
    case 2: t_.names.ffn = sidText(); break;
    case 3: t_.names.tfn = t_.names.sgn = sidText(); break;
    case 4: t_.names.weight = sidText(); break;
    case 5: requireCffOperands(stack, 4); break;
    case 13: requireCffOperands(stack, 1); t_.values["postscriptUniqueID"] = stack.intFromTop(1); break;
    case 14:
        for (std::int32_t k = 0; k < stack.size(); ++k)
            t_.xuid.push_back(stack.intAt(k));
        break;
    case 15: requireCffOperands(stack, 1); top_.charset = cffOffsetOperand(stack, 1); break;
    case 16: requireCffOperands(stack, 1); top_.encoding = cffOffsetOperand(stack, 1); break;
    case 17: requireCffOperands(stack, 1); top_.charStrings = cffOffsetOperand(stack, 1); break;
    case 18:
        requireCffOperands(stack, 2);
        top_.privateSize = cffOffsetOperand(stack, 2);
        top_.privateOffset = cffOffsetOperand(stack, 1);
        top_.hasPrivate = true;
        break;
    case 24: requireCffOperands(stack, 1); top_.vstore = cffOffsetOperand(stack, 1); break;
    case 1000: t_.names.dict["copyright"] = sidText(); break;
    case 1001: requireCffOperands(stack, 1); t_.styleFlags.monospaced = stack.realFromTop(1) != 0; break;
    case 1002: requireCffOperands(stack, 1); t_.metrics.italicAngle = stack.realFromTop(1); break;
    case 1003: requireCffOperands(stack, 1); t_.metrics.underlinePosition = stack.realFromTop(1); break;
    case 1004: requireCffOperands(stack, 1); t_.metrics.underlineThickness = stack.realFromTop(1); break;
    case 1007:
        requireCffOperands(stack, 6);
        if (stack.realFromTop(3) != 0)
            t_.matrix[2] = stack.realFromTop(4) / stack.realFromTop(3);
        break;
    case 1023: case 1024: case 1026: throw Exception{kCffMultipleMaster};
    case 1030: requireCffOperands(stack, 3); t_.isCid = true; break;
    case 1036: requireCffOperands(stack, 1); top_.fdArray = cffOffsetOperand(stack, 1); break;
    case 1037: requireCffOperands(stack, 1); top_.fdSelect = cffOffsetOperand(stack, 1); break;
    default: break;
    }
}

void CffTableReader::readFontDicts()
{
    if (top_.fdArray) {
        CffIndex fdArray;
        fdArray.readFrom(bytes_.data(), bytes_.size(), top_.fdArray, d_.isCff2);
        for (std::size_t i = 0; i < fdArray.count(); ++i) {
            CffFontDict fd;
            CffTokenReader reader = dictReader(static_cast<std::size_t>(fdArray.dataStart) + fdArray.offsets[i],
                                               fdArray.entrySize(i));
            for (int op = reader.nextDictToken(); op >= 0; op = reader.nextDictToken()) {
                if (op == 18) {
                    requireCffOperands(reader.stack, 2);
                    fd.privateSize = cffOffsetOperand(reader.stack, 2);
                    fd.privateOffset = cffOffsetOperand(reader.stack, 1);
                }
                reader.stack.clear();
            }
            d_.fontDicts.push_back(std::move(fd));
        }
    } else {
        CffFontDict fd;
        fd.privateSize = top_.privateSize;
        fd.privateOffset = top_.privateOffset;
        d_.fontDicts.push_back(std::move(fd));
    }
    t_.metrics.underlinePosition += t_.metrics.underlineThickness / 2;
    t_.hinting.stemH = 0;
    t_.hinting.stemV = 0;
    const std::int32_t masters = d_.isCff2 ? d_.regionCount + 1 : 1;
    if (d_.isCff2)
        t_.masterHinting.assign(static_cast<std::size_t>(masters), bm::FontHinting());
    for (CffFontDict &fd : d_.fontDicts) {
        if (fd.privateSize > 0 || fd.privateOffset > 0)
            readPrivateDict(fd, d_.isCff2 ? t_.masterHinting.front() : t_.hinting);
        if (fd.subrsOffset)
            fd.subrs.readFrom(bytes_.data(), bytes_.size(), fd.subrsOffset, d_.isCff2);
    }
    if (scalars_.size() == t_.masterHinting.size())
        interpolateCff2Hinting(t_.masterHinting, scalars_);
}

void CffTableReader::readPrivateDict(CffFontDict &fd, bm::FontHinting &hinting)
{
    CffTokenReader reader = dictReader(fd.privateOffset, fd.privateSize);
    CffOperandStack &stack = reader.stack;
    const std::int32_t masters = d_.isCff2 ? d_.regionCount + 1 : 1;
    if (d_.isCff2)
        stack.setMasterCount(masters);
    for (int op = reader.nextDictToken(); op >= 0; op = reader.nextDictToken()) {
        if (op == 23 && d_.isCff2) {
            stack.blend(stack.popInt());
            continue;
        }
        // Every master gets the operator with its own operand values.
        for (std::int32_t j = 0; j < masters; ++j) {
            std::vector<double> a(static_cast<std::size_t>(stack.size()));
            for (std::int32_t k = 0; k < stack.size(); ++k)
                a[static_cast<std::size_t>(k)] = stack.masterValue(k, j);
            bm::FontHinting &target = d_.isCff2 ? t_.masterHinting[static_cast<std::size_t>(j)] : hinting;
            privateOperator(op, a, j == 0 ? &fd : nullptr, target);
        }
        stack.clear();
    }
}

void CffTableReader::privateOperator(int op, const std::vector<double> &a, CffFontDict *fd,
                                     bm::FontHinting &hinting) const
{
    const auto last = [&a] {
        if (a.empty())
            throw Exception{kCffTooFewOperands};
        return a.back();
    };
    switch (op) {
    case 6: appendCffBlueZones(a, hinting.t1zones, false); break;
    case 7: appendCffBlueZones(a, hinting.t1zones, true); break;
    case 8: appendCffBlueZones(a, hinting.familyZones, false); break;
    case 9: appendCffBlueZones(a, hinting.familyZones, true); break;
    case 10: hinting.stemH = last(); break;
    case 11: hinting.stemV = last(); break;
    case 19: if (fd) fd->subrsOffset = fd->privateOffset + static_cast<std::uint32_t>(last()); break;
    case 20: if (fd) fd->defaultWidthX = last(); break;
    case 21: if (fd) fd->nominalWidthX = last(); break;
    case 22: if (d_.isCff2) throw Exception{kCffVsindexMisplaced}; break;
    case 1009: hinting.blueScale = last(); break;
    case 1010: hinting.blueShift = static_cast<std::int32_t>(last()); break;
    case 1011: hinting.blueFuzz = static_cast<std::int32_t>(last()); break;
    case 1012: appendCffSnapStems(a, hinting.t1stemsH); break;
    case 1013: appendCffSnapStems(a, hinting.t1stemsV); break;
    case 1014: hinting.forceBold = last() != 0; break;
    case 1015: hinting.forceBoldTreshold = last(); break;
    case 1017: case 1018: case 1019: last(); break;
    default: break;
    }
}

void CffTableReader::readFdSelect(std::size_t glyphCount)
{
    d_.fdSelect.assign(glyphCount, 0);
    if (!top_.fdSelect)
        return;
    ByteCursor c(bytes_.data(), bytes_.size());
    c.seek(top_.fdSelect);
    const std::uint8_t format = c.u8();
    if (format == 0) {
        for (std::uint8_t &fd : d_.fdSelect)
            fd = c.u8();
    } else if (format == 3) {
        const std::uint16_t ranges = c.u16();
        std::uint32_t first = c.u16();
        for (std::uint16_t r = 0; r < ranges; ++r) {
            const std::uint8_t fd = c.u8();
            const std::uint32_t next = c.u16();
            for (std::uint32_t g = first; g < next && g < glyphCount; ++g)
                d_.fdSelect[g] = fd;
            first = next;
        }
    }
    for (std::uint8_t &fd : d_.fdSelect)
        if (fd >= d_.fontDicts.size())
            fd = 0;
}

void CffTableReader::readCharset(std::size_t glyphCount)
{
    d_.charset.clear();
    if (top_.charset <= 2) {
        d_.charset = predefinedCffCharset(top_.charset);
        if (d_.charset.size() > glyphCount)
            d_.charset.resize(glyphCount);
        return;
    }
    d_.charset.assign(glyphCount, 0);
    ByteCursor c(bytes_.data(), bytes_.size());
    c.seek(top_.charset);
    const std::uint8_t format = c.u8();
    if (format == 0) {
        for (std::size_t g = 1; g < glyphCount; ++g)
            d_.charset[g] = c.u16();
    } else if (format == 1 || format == 2) {
        for (std::size_t g = 1; g < glyphCount;) {
            std::uint32_t sid = c.u16();
            const std::uint32_t more = format == 1 ? c.u8() : c.u16();
            for (std::uint32_t k = 0; k <= more && g < glyphCount; ++k, ++g)
                d_.charset[g] = static_cast<std::uint16_t>(sid++);
        }
    }
}

void CffTableReader::readEncoding()
{
    if (top_.encoding <= 1 || d_.isCff2)
        return;
    t_.encoding.clear();
    ByteCursor c(bytes_.data(), bytes_.size());
    c.seek(top_.encoding);
    const std::uint8_t format = c.u8();
    const std::uint8_t count = c.u8();
    const auto nameOf = [this](std::size_t g) {
        return g < d_.charset.size() ? d_.stringForSid(d_.charset[g]) : std::string();
    };
    std::size_t glyph = 1;
    if ((format & 0x7F) == 0) {
        for (std::uint8_t k = 0; k < count; ++k)
            t_.encoding[c.u8()] = nameOf(glyph++);
    } else if ((format & 0x7F) == 1) {
        std::size_t codes = 0;
        for (std::uint8_t r = 0; r < count; ++r) {
            const std::uint32_t first = c.u8();
            const std::uint32_t more = c.u8();
            for (std::uint32_t k = 0; k <= more && codes < 256; ++k, ++codes)
                t_.encoding[static_cast<std::int32_t>(first + k)] = nameOf(glyph++);
        }
    }
    if (format & 0x80) {
        const std::uint8_t supplements = c.u8();
        for (std::uint8_t k = 0; k < supplements; ++k) {
            const std::uint8_t code = c.u8();
            const std::uint16_t sid = c.u16();
            if (sid != 0)
                t_.encoding[code] = d_.stringForSid(sid);
        }
    }
}

std::string CffTableReader::glyphName(std::size_t j) const
{
    if (t_.isCid) {
        if (j == 0)
            return std::string();
        if (j < d_.charset.size())
            return "cid" + std::to_string(d_.charset[j]);
        return "__" + std::to_string(j);
    }
    return d_.stringForSid(j < d_.charset.size() ? d_.charset[j] : 0);
}

void CffTableReader::readGlyphs()
{
    const std::size_t n = d_.charStrings.count();
    const ProgressCallback *progress = d_.file && d_.file->progressCallback ? &d_.file->progressCallback : nullptr;
    if (progress && n > 20000)
        (*progress)(1, 1);
    std::int64_t reported = -1;
    hmtx_ = cffHorizontalMetrics(d_.file);
    keepSourceFont();
    std::size_t count = 0;
    for (; count < n; ++count) {
        const std::int64_t percent = static_cast<std::int64_t>(count * 100 / n);
        if (progress && percent != reported) {
            reported = percent;
            if ((*progress)(0, static_cast<std::int32_t>(percent)))
                break;
        }
    }
    // Each charstring draws its own glyph from the shared, read-only subroutines: glyphs
    // are made and drawn on worker threads, then named here (names are shared by the
    // whole program), and failures are reported in glyph order.
    t_.glyphs.assign(count, nullptr);
    std::vector<std::optional<Exception>> failures(count);
    bm::forEachRange(count, 16, [&](std::size_t begin, std::size_t end) {
        for (std::size_t j = begin; j < end; ++j) {
            auto *glyph = new bm::Glyph();
            t_.glyphs[j] = glyph;
            glyph->setAdvanceWidth(d_.fontDicts[d_.fdSelect[j]].defaultWidthX);
            takeHmtxAdvance(j, *glyph);
            if (d_.charStrings.entrySize(j) == 0)
                continue;
            try {
                readGlyph(j, *glyph);
            } catch (const Exception &e) {
                failures[j] = e;
            }
        }
    });
    for (std::size_t j = 0; j < count; ++j) {
        t_.glyphs[j]->setName(glyphName(j));
        if (failures[j])
            failures[j]->report(std::cerr);
    }
}

void CffTableReader::readGlyph(std::size_t j, bm::Glyph &glyph)
{
    const CffFontDict &fd = d_.fontDicts[d_.fdSelect[j]];
    CffTokenReader reader;
    reader.setEntry(d_.charStrings, j, d_.operandCapacity);
    if (d_.isCff2)
        reader.stack.setMasterCount(d_.regionCount + 1);
    CharStringInterpreter interpreter(&reader, &glyph, &d_.globalSubrs, &fd.subrs, d_.isCff2);
    interpreter.nominalWidth = fd.nominalWidthX;
    if (!interpreter.run())
        throw Exception{kCffCharStringFailed};
    const double charStringWidth = interpreter.widthSet() ? interpreter.width() : fd.defaultWidthX;
    takeHmtxAdvance(j, glyph);
    std::vector<bm::Layer> masters = interpreter.takeMasterLayers();
    bm::BrelmarkData *outlines = glyph.bmDataCreate();
    if (!masters.empty()) {
        placeMasterLayers(j, glyph, masters);
    } else if (!masterNames_.empty()) {
        outlines->bodyLayerStrict().name = masterNames_.front();
    }
    const double advance = glyph.advanceWidth();
    for (bm::Layer &layer : outlines->layers)
        if (!layer.hasAdvanceWidth) {
            layer.advanceWidth = advance;
            layer.hasAdvanceWidth = true;
        }
    const CffMatrix &m = t_.matrix;
    if (m != kCffIdentity)
        glyph.transform(bm::Matrix(m[0], m[1], m[2], m[3], m[4], m[5]), true);
    else if (sourceFont_ && masters.empty() && charStringWidth == advance)
        keepSourceCharString(glyph, d_.charStrings.entryData(j), d_.charStrings.entrySize(j), sourceFont_);
}

// Charstrings can be written back as they came only with the subroutines and widths they
// count on: those of a font with one private DICT and no blends.
void CffTableReader::keepSourceFont()
{
    if (d_.isCff2 || d_.fontDicts.size() != 1)
        return;
    auto font = std::make_shared<bm::CffSourceFont>();
    for (std::size_t i = 0; i < d_.globalSubrs.count(); ++i)
        font->globalSubrs.push_back(d_.globalSubrs.entryString(i));
    const CffFontDict &fd = d_.fontDicts.front();
    for (std::size_t i = 0; i < fd.subrs.count(); ++i)
        font->localSubrs.push_back(fd.subrs.entryString(i));
    font->defaultWidthX = fd.defaultWidthX;
    font->nominalWidthX = fd.nominalWidthX;
    sourceFont_ = std::move(font);
}

// Renderers take the advance from hmtx whatever width the charstring carries: the
// charstring's (or defaultWidthX) stands only where hmtx has no record.
void CffTableReader::takeHmtxAdvance(std::size_t j, bm::Glyph &glyph) const
{
    if (hmtx_ && j < hmtx_->records.size())
        glyph.setAdvanceWidth(hmtx_->records[j].advance);
}

void CffTableReader::setUpMasters()
{
    locations_ = cff2MasterLocations(store_);
    scalars_ = cff2RegionScalars(store_, locations_);
    if (!d_.file)
        return;
    tFvar &fvar = loadedSibling<tFvar>(t_, "fvar", kCffFvarMissing);
    if (fvar.axes.axes.size() != static_cast<std::size_t>(store_.axisCount))
        throw Exception{kCffAxisCountMismatch};
    fvar.axes.masters.clear();
    for (std::size_t m = 0; m < locations_.size(); ++m) {
        bm::Master master("master" + std::to_string(m), static_cast<std::int32_t>(m), locations_[m]);
        fvar.axes.masters.push_back(master);
    }
    auto *stat = dynamic_cast<tStat *>(d_.file->table(tagOfText("STAT"), false));
    if (stat && stat->state != TableState::Loaded) {
        stat->setAxes(&fvar.axes);
        try {
            stat->load();
        } catch (const Exception &e) {
            e.report(std::cerr);
            stat = nullptr;
        }
    }
    std::map<std::string, std::string> renames;
    nameMasters(fvar, stat, renames);
    for (const bm::Master &master : fvar.axes.masters)
        masterNames_.push_back(master.name);
    hvar_ = dynamic_cast<tHvar *>(d_.file->table(tagOfText("HVAR"), false));
    if (hvar_ && !hvar_->load())
        hvar_ = nullptr;
}

// The masters' layers replace the glyph's, named after the masters, each with its advance.
void CffTableReader::placeMasterLayers(std::size_t j, bm::Glyph &glyph, std::vector<bm::Layer> &masters) const
{
    const double advance = glyph.advanceWidth();
    if (scalars_.size() == masters.size())
        interpolateCff2Layers(masters, scalars_);
    bm::BrelmarkData *outlines = glyph.bmDataCreate();
    outlines->layers.clear();
    for (std::size_t m = 0; m < masters.size(); ++m) {
        bm::Layer &layer = masters[m];
        if (m < masterNames_.size())
            layer.name = masterNames_[m];
        layer.advanceWidth = advance;
        if (m > 0 && hvar_ && m < locations_.size())
            layer.advanceWidth += hvar_->advanceDelta(static_cast<std::int32_t>(j), locations_[m]);
        layer.hasAdvanceWidth = true;
        outlines->layers.push_back(std::move(layer));
    }
}

} // namespace

void tCff::read(const BinaryStream *stream)
{
    data->file = owner;
    const BinaryStream &s = inputOf(stream);
    s.seek(offset);
    const std::uint64_t size = length ? length : s.bytesLeft();
    s.requireBytes(size);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    s.in->read(reinterpret_cast<char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (s.in->gcount() != static_cast<std::streamsize>(bytes.size()))
        throw Exception{kReadError};
    if (bytes.size() >= 1 && bytes[0] == 2 && owner) {
        if (!owner->table(tagOfText("fvar"), false))
            throw Exception{kCffFvarMissing};
        if (!owner->table(tagOfText("hmtx"), false))
            throw Exception{kHmtxMissing};
        if (!owner->table(tagOfText("HVAR"), false))
            throw Exception{kCffHvarMissing};
    }
    CffTableReader(*this, std::move(bytes)).read();
    state = TableState::Loaded;
}

} // namespace ot
