#include "brelmark/sfntexport/Writer.h"

#include "brelmark/font/Font.h"
#include "brelmark/font/Package.h"
#include "brelmark/font/Style.h"
#include "brelmark/geometry/curves/Point.h"
#include "brelmark/opentype/LayoutAssertException.h"
#include "brelmark/parallel/ThreadHeap.h"
#include "brelmark/parallel/WorkerPool.h"
#include "brelmark/sfnt/GlyphIndex.h"
#include "brelmark/sfnt/TableLookup.h"
#include "brelmark/sfnt/tables/cff/Cff.h"
#include "brelmark/sfnt/tables/glyf/Glyf.h"
#include "brelmark/sfnt/tables/metrics/Head.h"
#include "brelmark/sfnt/tables/metrics/Maxp.h"

#include <algorithm>
#include <iostream>
#include <sstream>

namespace ot {

namespace {

// Fonts above this many glyphs show the progress display.
constexpr std::int32_t kProgressDisplayGlyphs = 5000;

} // namespace

Writer::Writer(const bmPackage &fontAndStyle, std::iostream *output)
    : font(fontAndStyle.font), style(fontAndStyle.style), outputStream(output)
{
}

Writer::~Writer() = default;

bool Writer::isValid() const { return font && style && outputStream && outputStream->good(); }

bool Writer::write(const bm::Options &writeOptions, bool withoutSignature)
{
    options = writeOptions;
    if (!isValid())
        return false;
    noSignature = withoutSignature;
    bm::reserveThreadHeap();
    try {
        // Built and written in memory first: table writers seek and read back for the
        // checksums, which costs a system call each on a file.
        std::stringstream memory(std::ios::in | std::ios::out | std::ios::binary);
        FontFile file(&memory);
        if (!buildTablesCLocale(options, file))
            return false;
        if (writerOptions().postScriptOutlines || !writerOptions().twoPassWrite)
            return copyToOutput(memory);
        // The second pass writes the file again, to the output as given.
        file.outputStream = std::make_unique<BinaryStream>(outputStream);
        file.write(true, noSignature);
        return true;
    } catch (const Exception &e) {
        reportOperationFailure(e);
    } catch (const otl::LayoutAssertException &e) {
        std::cerr << "Layout exception: " << e.message << " --- " << e.code << '\n';
    } catch (...) {
        std::cerr << "OT file write error: something is wrong.\n";
    }
    return false;
}

bool Writer::copyToOutput(std::stringstream &memory)
{
    const std::string bytes = memory.str();
    outputStream->write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return outputStream->good();
}

bool Writer::buildTablesCLocale(const bm::Options &writeOptions, FontFile &file)
{
    if (!buildTables(writeOptions, file))
        return false;
    file.write(true, noSignature);
    return true;
}

bool Writer::buildTablesInCLocale(const bm::Options &writeOptions, FontFile &file)
{
    return buildTables(writeOptions, file);
}

bool Writer::buildTables(const bm::Options &writeOptions, FontFile &file)
{
    if (!font || !style)
        return false;
    options = writeOptions;
    file.options = &writeOptions;
    file.progressCallback = progressCallback;
    hinting_ = ExportHinting();
    glyphIndex_.reset();
    storedTables_ = font->tables;
    dropStaleStoredTables();
    conversion_ = std::make_unique<GlyphConversion>(*font, options);

    createBaseTables(file);
    if (progressCallback && font->glyphCount() > kProgressDisplayGlyphs)
        progressCallback(1, 1);
    bm::GlyphVector &records = createOutlineTable(file);
    fillGlyphRecords(records);
    if (writerOptions().postScriptOutlines) {
        prepareCff(file);
    } else {
        convertGlyphs(records);
        prepareTrueTypeHinting(file, records);
    }
    fillFontWideValuesBeforeLayout(file);
    writeLegacyKernTable(file);
    writeLayoutFeatures(file);
    fillFontWideValuesAfterLayout(file);
    writeColourAndBitmapTables(file);
    writeStatTable(file);
    applySbixMetrics(file);
    addStoredTables(file);
    if (!file.table(tagOfText("head"), false))
        throw Exception{kExportWithoutHead};
    removeOutlinesOfBitmapOnlyFont(file);
    finishHead(file);
    return true;
}

void Writer::createBaseTables(FontFile &file)
{
    for (const char *tag : {"name", "head", "maxp", "post", "cmap", "hhea", "OS/2"})
        file.createAndAddTable(tagOfText(tag));
    if (!noSignature)
        file.createAndAddTable(tagOfText("DSIG"));
    file.createAndAddTable(tagOfText("hmtx"));
    requireTable<tHead>(file, "head").unitsPerEm = static_cast<std::uint16_t>(bm::roundHalfAway(style->metrics.upm));
}

bm::GlyphVector &Writer::createOutlineTable(FontFile &file)
{
    tHead &head = requireTable<tHead>(file, "head");
    tMaxp &maxp = requireTable<tMaxp>(file, "maxp");
    if (writerOptions().postScriptOutlines) {
        tCff &cff = addNewTable<tCff>(file, "CFF ");
        cff.setUseCffBuilder(writerOptions().useCffBuilder);
        file.outlineKind = 1;
        maxp.version = kMaxpVersion05;
        head.lowestRecPPEM = 3;
        return cff.glyphs;
    }
    file.createAndAddTable(tagOfText("loca"));
    tGlyf &glyf = addNewTable<tGlyf>(file, "glyf");
    file.outlineKind = 0;
    maxp.maxZones = 1; // no twilight zone unless hinting needs one
    std::int32_t lowest = 0;
    if (style->intValue("ftagHEAD_LOWESTRECPPEM", lowest))
        head.lowestRecPPEM = static_cast<std::uint16_t>(lowest);
    return glyf.glyphs;
}

void Writer::fillGlyphRecords(bm::GlyphVector &records)
{
    const std::vector<const bm::Glyph *> glyphs(font->glyphs.begin(), font->glyphs.end());
    const std::size_t first = records.size();
    records.resize(first + glyphs.size(), nullptr);
    bm::forEachRange(glyphs.size(), 64, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i)
            if (glyphs[i])
                records[first + i] = GlyphConversion::ownedPartOfExportRecord(*glyphs[i]).detach();
    });
    for (std::size_t i = 0; i < glyphs.size(); ++i)
        if (glyphs[i])
            GlyphConversion::shareReadOnlyData(*glyphs[i], *records[first + i]);
    conversion_->glyphsByName.clear();
    for (bm::Glyph *record : records)
        if (record && !record->name.empty())
            conversion_->glyphsByName[record->name] = record;
}

void Writer::reportProgress(std::size_t done, std::size_t total) const
{
    if (!progressCallback || done % 100 != 0 || total == 0)
        return;
    if (progressCallback(0, static_cast<std::int32_t>(done * 100 / total)))
        throw Exception{kExportCancelled};
}

void Writer::convertGlyphs(bm::GlyphVector &records)
{
    const std::size_t total = records.size();
    const bool console = !writerOptions().silent && total > 10000;
    if (console)
        std::cout << "Preparing glyphs  : ";
    for (std::size_t i = 0; i < total; ++i) {
        reportProgress(i, total);
        if (console && i % 1000 == 0 && i > 0)
            std::cout << '-' << std::flush;
        bm::Glyph *glyph = records[i];
        if (!glyph)
            continue;
        const bool decompose = conversion_->mustDecompose(glyph);
        if (conversion_->mustConvert(*glyph, decompose))
            conversion_->convertGlyph(*glyph, decompose);
    }
    if (console)
        std::cout << '\n';
}

void Writer::prepareCff(FontFile &file)
{
    tCff &cff = requireTable<tCff>(file, "CFF ");
    cff.names = style->names;
    cff.values = style->values;
    cff.styleFlags = style->flags;
    cff.metrics = style->metrics;
    cff.hinting = font->hinting;
    cff.prepare();
}

void Writer::finishHead(FontFile &file)
{
    // The dates come from the font, not the clock: the same font gives the same bytes.
    tHead &head = requireTable<tHead>(file, "head");
    head.created = headDateOfUtc(font->created);
    head.modified = headDateOfUtc(font->modified);
    head.state = TableState::Prepared;
}

std::int64_t headDateOfUtc(const std::tm &utc)
{
    // Days from the civil date (proleptic Gregorian), counted from 1970-01-01.
    const std::int64_t month = utc.tm_mon + 1;
    const std::int64_t year = std::int64_t{utc.tm_year} + 1900 - (month <= 2 ? 1 : 0);
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + utc.tm_mday - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    const std::int64_t days = era * 146097 + dayOfEra - 719468;
    const std::int64_t seconds = days * 86400 + utc.tm_hour * 3600 + utc.tm_min * 60 + utc.tm_sec;
    return std::max<std::int64_t>(0, seconds + kSecondsFrom1904To1970);
}

} // namespace ot
