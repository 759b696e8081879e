#pragma once

#include "brelmark/hinting/HintingMaxima.h"
#include "brelmark/options/Options.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/FontFile.h"
#include "brelmark/sfntexport/GlyphConversion.h"

#include <cstdint>
#include <ctime>
#include <initializer_list>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

class bmPackage;

namespace bm {
class Font;
class Style;
} // namespace bm

namespace otl {
class LayoutFea;
struct GlyphIndex;
} // namespace otl

namespace ot {

class tHead;

// Codes of the export.
constexpr std::int32_t kExportCancelled = kCancelled; // the progress callback asked to stop
constexpr std::int32_t kExportWithoutHead = 10; // the built container lost its "head"

// Table bytes kept with a font: tag text to bytes.
using StoredTables = std::map<std::string, std::string>;

// The programs and maximum-profile values of a TrueType export's hinting.
struct ExportHinting {
    bool keepImported = false;
    std::vector<std::uint8_t> cvt;
    std::vector<std::uint8_t> fpgm;
    std::vector<std::uint8_t> prep;
    bm::HintingMaxima maxima;
};

// Turns one font of the model into an sfnt file with TrueType or PostScript outlines.
// One writer serves one export: construct it over the font-and-style pair and a
// read-write stream, set the progress callback when wanted, call write once. All working
// state lives in the writer, so exports on different threads do not meet.
class Writer {
public:
    bm::Font *font = nullptr;   // not owned
    bm::Style *style = nullptr; // not owned
    std::iostream *outputStream = nullptr; // not owned; read back for the checksums
    ProgressCallback progressCallback;
    bm::Options options;
    bool noSignature = false; // no "DSIG": set by write, or by a caller that lays out the file

    Writer(const bmPackage &fontAndStyle, std::iostream *output);
    Writer(const Writer &) = delete;
    Writer &operator=(const Writer &) = delete;
    virtual ~Writer();

    // A font and an output stream in a good state.
    virtual bool isValid() const;

    // Builds and writes the whole file; false when nothing usable was written. Every
    // failure is reported on the diagnostic stream.
    bool write(const bm::Options &writeOptions, bool withoutSignature);
    // Builds the tables and writes the container. The numeric locale is never switched:
    // every number the tables hold is binary or formatted locale-free.
    bool buildTablesCLocale(const bm::Options &writeOptions, FontFile &file);
    // Builds the tables without writing them (for writers that lay out the container).
    bool buildTablesInCLocale(const bm::Options &writeOptions, FontFile &file);
    // Fills the container; true on success.
    bool buildTables(const bm::Options &writeOptions, FontFile &file);

    // Adds "GSUB", "GPOS" or "GDEF" (which 1, 2 or 3): the font's stored bytes when it has
    // them, else the compiled table of the font's feature code, else nothing.
    static void writeLayoutTable(bm::Font &font, otl::LayoutFea &layoutFea, FontFile &file, std::int32_t which);
    // The same over a map of stored table bytes (tag text to bytes).
    static void writeLayoutTable(const StoredTables &stored, bool hasFeatureCode, otl::LayoutFea &layoutFea,
                                 FontFile &file, std::int32_t which);
    // The style metric of that name rounded half away from zero; field unchanged without it.
    void readRoundedValue(const std::string &key, std::int16_t &field) const;

private:
    std::unique_ptr<GlyphConversion> conversion_;
    ExportHinting hinting_;
    std::unique_ptr<otl::GlyphIndex> glyphIndex_;
    // The font's stored table bytes as this export uses them: tables the export drops
    // leave the font untouched.
    StoredTables storedTables_;

    const bm::WriterOptions &writerOptions() const { return options.writerOptions; }
    bool symbolNames() const;
    bool copyToOutput(std::stringstream &memory);

    void createBaseTables(FontFile &file);
    bm::GlyphVector &createOutlineTable(FontFile &file);
    void fillGlyphRecords(bm::GlyphVector &records);
    void convertGlyphs(bm::GlyphVector &records);
    void prepareCff(FontFile &file);
    void prepareTrueTypeHinting(FontFile &file, bm::GlyphVector &records);
    void reportProgress(std::size_t done, std::size_t total) const;

    // Font-wide values, before and after the layout tables.
    void fillFontWideValuesBeforeLayout(FontFile &file);
    void fillFontWideValuesAfterLayout(FontFile &file);
    void fillOs2Classes(FontFile &file);
    void fillNames(FontFile &file);
    void fillHheaMetrics(FontFile &file);
    void fillOs2AfterLayout(FontFile &file);
    void fillHeadHheaPostAfterLayout(FontFile &file);

    const otl::GlyphIndex &glyphIndex(FontFile &file);
    void writeLegacyKernTable(FontFile &file);
    void writeLayoutFeatures(FontFile &file);
    std::string takeFeatureText(otl::LayoutFea &generator, std::initializer_list<const char *> tags);
    std::string generateKernFeature(otl::LayoutFea &generator, bool hasKern);
    std::string generateMarkFeatures(otl::LayoutFea &generator);
    void writeFeatureTable(otl::LayoutFea &generator, FontFile &file, std::int32_t which);
    void compileAndWriteFeatures(FontFile &file, otl::LayoutFea &generator, const std::string &kernText,
                                 const std::string &markText);
    void compileFeatureCode(otl::LayoutFea &generator) const;
    void compileGeneratedFeatures(FontFile &file, otl::LayoutFea &generator, const std::string &features);
    void writeColourAndBitmapTables(FontFile &file);
    void writeHintingTables(FontFile &file);
    void writeStatTable(FontFile &file);
    void applySbixMetrics(FontFile &file);
    void dropStaleStoredTables();
    void addStoredTables(FontFile &file);
    void removeOutlinesOfBitmapOnlyFont(FontFile &file);
    void finishHead(FontFile &file);
};

// head's box from the TrueType records of the container's glyphs.
void setFontBox(tHead &head, FontFile &file);
// The head date (seconds since 1904) of a UTC calendar time.
std::int64_t headDateOfUtc(const std::tm &utc);
// The number of entries of the map whose key is the tag.
std::size_t countTag(const std::map<std::string, std::int32_t> &featureMap, const std::string &tag);
// The glyph-name index of an export glyph list; empty entries get no name.
std::unique_ptr<otl::GlyphIndex> makeGlyphIndex(const bm::GlyphVector &glyphs);

} // namespace ot
