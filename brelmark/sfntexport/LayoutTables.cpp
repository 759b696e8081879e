#include "brelmark/sfntexport/Writer.h"

#include "brelmark/font/Font.h"
#include "brelmark/font/Style.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/names/NameAtoms.h"
#include "brelmark/opentype/LayoutAssertException.h"
#include "brelmark/opentype/LayoutFea.h"
#include "brelmark/sfnt/BinaryTable.h"
#include "brelmark/sfnt/GlyphIndex.h"
#include "brelmark/sfnt/TableLookup.h"
#include "brelmark/sfnt/tables/kern/Kern.h"

#include <initializer_list>
#include <iostream>
#include <sstream>

namespace ot {

namespace {

constexpr const char *kDefaultLanguageSystems = "languagesystem DFLT dflt;\nlanguagesystem latn dflt;\n";

void reportLayoutException(const char *prefix, const otl::LayoutAssertException &e)
{
    std::cerr << prefix << e.message << " --- " << e.code << '\n';
}

// A failed table is reported and the export goes on without it; a cancel ends the export.
void reportUnlessCancelled(const Exception &e)
{
    if (e.code == kExportCancelled)
        throw e;
    e.report();
}

void addStoredLayoutTable(const StoredTables &stored, FontFile &file, const char *tag)
{
    const auto found = stored.find(tag);
    if (found == stored.end() || found->second.empty())
        return;
    const std::vector<std::uint8_t> bytes(found->second.begin(), found->second.end());
    file.addTable(std::make_unique<tBinary>(tagOfText(tag), bytes))->owner = &file;
}

void removeStoredGsubGpos(StoredTables &stored)
{
    stored.erase("GSUB");
    stored.erase("GPOS");
}

void dropStoredLayoutTables(StoredTables &stored)
{
    for (const char *tag : {"GSUB", "GPOS", "GDEF", "JSTF"})
        stored.erase(tag);
}

// The compiled feature tags of the generator.
bool compiledFeature(const otl::LayoutFea &generator, const char *tag)
{
    return countTag(generator.binData.featureTags, tag) != 0;
}

} // namespace

void Writer::writeFeatureTable(otl::LayoutFea &generator, FontFile &file, std::int32_t which)
{
    writeLayoutTable(storedTables_, font->hasFeatureCode(), generator, file, which);
}

void Writer::compileGeneratedFeatures(FontFile &file, otl::LayoutFea &generator, const std::string &features)
{
    const bm::WriterOptions &o = writerOptions();
    removeStoredGsubGpos(storedTables_);
    std::ostringstream prefix;
    generator.writePrefix(prefix);
    std::string header = prefix.str();
    if (header.find("languagesystem") == std::string::npos)
        header = kDefaultLanguageSystems;
    generator.binData.clear();
    std::string errorText;
    std::string errorLocation;
    try {
        if (!generator.compile(header + features, o.featureCompilerMode, errorText, errorLocation)) {
            std::cerr << "Generated features were not compiled: " << errorText << '\n';
            return;
        }
    } catch (const otl::LayoutAssertException &e) {
        reportLayoutException("Layout exception while compiling generated features: ", e);
        return;
    } catch (...) {
        std::cerr << "Generated features were not compiled: something is wrong.\n";
        return;
    }
    if (!generator.hasCompiledTable("GSUB") && !generator.hasCompiledTable("GPOS"))
        return;
    if (o.writeAllLayoutTables)
        writeFeatureTable(generator, file, 1);
    writeFeatureTable(generator, file, 2);
}

std::size_t countTag(const std::map<std::string, std::int32_t> &featureMap, const std::string &tag)
{
    return featureMap.count(tag);
}

std::unique_ptr<otl::GlyphIndex> makeGlyphIndex(const bm::GlyphVector &glyphs)
{
    auto index = std::make_unique<otl::GlyphIndex>();
    for (std::size_t id = 0; id < glyphs.size() && id <= 0xFFFF; ++id)
        if (glyphs[id] && !glyphs[id]->name.empty())
            index->add(static_cast<std::uint16_t>(id), bm::NameAtoms::instance().atomFor(glyphs[id]->name));
    return index;
}

const otl::GlyphIndex &Writer::glyphIndex(FontFile &file)
{
    if (!glyphIndex_) {
        const bm::GlyphVector *records = file.glyphRecords();
        glyphIndex_ = records ? makeGlyphIndex(*records) : std::make_unique<otl::GlyphIndex>();
    }
    return *glyphIndex_;
}

void Writer::writeLayoutTable(bm::Font &font, otl::LayoutFea &layoutFea, FontFile &file, std::int32_t which)
{
    writeLayoutTable(font.tables, font.hasFeatureCode(), layoutFea, file, which);
}

void Writer::writeLayoutTable(const StoredTables &stored, bool hasFeatureCode, otl::LayoutFea &layoutFea,
                              FontFile &file, std::int32_t which)
{
    static const char *const tags[] = {"GSUB", "GPOS", "GDEF"};
    if (which < 1 || which > 3)
        return;
    const char *tag = tags[which - 1];
    if (stored.count(tag) != 0) {
        addStoredLayoutTable(stored, file, tag);
        return;
    }
    if (!hasFeatureCode || !layoutFea.hasCompiledTable(tag))
        return;
    otl::GlyphIndex index;
    if (const bm::GlyphVector *records = file.glyphRecords())
        index = *makeGlyphIndex(*records);
    std::ostringstream bytes(std::ios::out | std::ios::binary);
    if (!layoutFea.compileLayoutTable(bytes, which, index, 1))
        return;
    const std::string text = bytes.str();
    file.addTable(std::make_unique<tBinary>(tagOfText(tag), std::vector<std::uint8_t>(text.begin(), text.end())))
        ->owner = &file;
}

void Writer::writeLegacyKernTable(FontFile &file)
{
    if (writerOptions().postScriptOutlines || !writerOptions().TtKernTable || font->kerning.pairs.empty())
        return;
    try {
        tKern &kern = addNewTable<tKern>(file, "kern");
        kern.setFont(font, &glyphIndex(file));
        kern.prepare();
    } catch (const otl::LayoutAssertException &e) {
        reportLayoutException("Layout exception while accessing font kerning: ", e);
    } catch (const Exception &e) {
        reportUnlessCancelled(e);
    } catch (...) {
        std::cerr << "Kerning processing error: something is wrong.\n";
    }
}

std::string Writer::takeFeatureText(otl::LayoutFea &generator, std::initializer_list<const char *> tags)
{
    std::ostringstream text;
    for (const char *tag : tags)
        generator.writeFeature(tag, text);
    // Generated features replace the stored tables, which were compiled without them.
    dropStoredLayoutTables(storedTables_);
    generator.binData.clear();
    return text.str();
}

std::string Writer::generateKernFeature(otl::LayoutFea &generator, bool hasKern)
{
    const bm::WriterOptions &o = writerOptions();
    std::string kernText;
    if (hasKern && o.OtFeaturesKern == 1)
        kernText = takeFeatureText(generator, {"kern"});
    if (font->kerning.pairs.empty() || o.OtFeaturesKern == 3 || (o.OtFeaturesKern != 2 && hasKern))
        return kernText;
    try {
        if (generator.buildKernFromClasses(font->kerning, o.kernFeatureOptions))
            kernText = takeFeatureText(generator, {"kern"});
    } catch (const otl::LayoutAssertException &e) {
        reportLayoutException("Layout exception while generating 'kern' feature: ", e);
    } catch (...) {
        std::cerr << "'kern' feature generation error: something is wrong.\n";
    }
    return kernText;
}

std::string Writer::generateMarkFeatures(otl::LayoutFea &generator)
{
    const bm::WriterOptions &o = writerOptions();
    const bool hasMark = generator.hasFeature("mark") || generator.hasFeature("mkmk");
    if (o.OtFeaturesMark != 2 && (o.OtFeaturesMark != 1 || hasMark))
        return {};
    try {
        if (generator.buildMarkFeatures(o.kernFeatureOptions))
            return takeFeatureText(generator, {"mark", "mkmk"});
    } catch (const otl::LayoutAssertException &e) {
        reportLayoutException("Layout exception while generating 'mark' and 'mkmk' features: ", e);
    } catch (...) {
        std::cerr << "'mark' and 'mkmk' features generation error: something is wrong.\n";
    }
    return {};
}

void Writer::writeLayoutFeatures(FontFile &file)
{
    const bm::WriterOptions &o = writerOptions();
    otl::LayoutFea generator(font, font, style, style, std::string());
    if (o.OtFeatures != 3 && font->layoutFeaIfAny())
        generator.assign(*font->layoutFeaIfAny());
    const std::string kernText = generateKernFeature(generator, generator.hasFeature("kern") && o.writeAllLayoutTables);
    const std::string markText = generateMarkFeatures(generator);
    if (o.OtFeatures == 1) {
        if (o.writeAllLayoutTables)
            addStoredLayoutTable(storedTables_, file, "GSUB");
        for (const char *tag : {"GPOS", "GDEF", "BASE", "JSTF"})
            addStoredLayoutTable(storedTables_, file, tag);
    }
    if (!generator.hasAnythingToCompile() && kernText.empty() && markText.empty())
        return;
    try {
        compileAndWriteFeatures(file, generator, kernText, markText);
    } catch (const otl::LayoutAssertException &e) {
        reportLayoutException("Layout exception while compiling tables: ", e);
    } catch (const Exception &e) {
        reportUnlessCancelled(e);
    } catch (...) {
        std::cerr << "Error while compiling layout tables: something is wrong.\n";
    }
}

void Writer::compileFeatureCode(otl::LayoutFea &generator) const
{
    std::string errorText;
    std::string errorLocation;
    const auto compileOnce = [&]() {
        try {
            return generator.compile(writerOptions().featureCompilerMode, errorText, errorLocation);
        } catch (const otl::LayoutAssertException &e) {
            reportLayoutException("Layout exception: ", e);
        } catch (...) {
            std::cerr << "Feature compilation: Unknown error\n";
        }
        return false;
    };
    bool compiled = compileOnce();
    if (!compiled && generator.hasFeature("kern")) {
        std::cerr << "Features compilation failed. Trying without the [kern] feature\n";
        generator.removeFeature("kern");
        compiled = compileOnce();
    }
    if (!compiled)
        std::cerr << "Feature compilation fails: " << errorLocation << ": \n" << errorText << '\n';
}

void Writer::compileAndWriteFeatures(FontFile &file, otl::LayoutFea &generator, const std::string &kernText,
                                     const std::string &markText)
{
    const bm::WriterOptions &o = writerOptions();
    glyphIndex(file);
    if (o.OtFeatures != 1) {
        for (const char *tag : {"GSUB", "GPOS", "GDEF"})
            storedTables_.erase(tag);
        generator.binData.clear();
    }
    compileFeatureCode(generator);

    bool generated = false;
    if (generator.hasCompiledTable("GSUB") || generator.hasCompiledTable("GPOS")) {
        if (o.writeAllLayoutTables) {
            writeFeatureTable(generator, file, 1);
            writeFeatureTable(generator, file, 2);
            generated = true;
        }
    }
    if (!generated && !o.writeAllLayoutTables) {
        const bool kernDone = compiledFeature(generator, "kern") || kernText.empty();
        const bool markDone = compiledFeature(generator, "mark") || compiledFeature(generator, "mkmk") || markText.empty();
        if (kernDone || markDone) {
            removeStoredGsubGpos(storedTables_);
            writeFeatureTable(generator, file, 2);
            generated = true;
        }
    }
    if (!generated && (!kernText.empty() || !markText.empty()))
        compileGeneratedFeatures(file, generator, kernText + markText);
    if (o.writeAllLayoutTables)
        writeFeatureTable(generator, file, 3);
}

} // namespace ot
