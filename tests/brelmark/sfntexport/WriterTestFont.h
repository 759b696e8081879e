#pragma once

#include "brelmark/font/Font.h"
#include "brelmark/font/Package.h"
#include "brelmark/font/Style.h"
#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/options/Options.h"
#include "brelmark/records/Layer.h"
#include "brelmark/sfnt/FontFile.h"
#include "brelmark/sfnt/Tags.h"
#include "brelmark/sfntexport/Writer.h"
#include "brelmark/sfntimport/Parser.h"

#include "TestFonts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>

namespace writertest {

inline ot::Tag tagOf(const char *text)
{
    ot::Tag tag = 0;
    bm::tagFromString(tag, text);
    return tag;
}

// Options of a plain export: stored layout tables kept, nothing generated, no hinting,
// the glyphs' own names.
inline bm::Options plainExportOptions()
{
    bm::Options options;
    bm::WriterOptions &w = options.writerOptions;
    w.Hinting = false;
    w.OtFeatures = 1;
    w.OtFeaturesKern = 3;
    w.OtFeaturesMark = 3;
    w.GlyphNames = 1;
    return options;
}

// Imports a font file into the font and style, its tables kept as an editor keeps them.
inline bool importFontFile(const std::string &path, bm::Font &font, bm::Style &style)
{
    std::ifstream input(path, std::ios::binary);
    bm::Opt_OTImport importOptions;
    importOptions.storeTables = true;
    bmPackage package(&style, &font);
    ot::Parser parser(&package, &input, 0, 0);
    const bool imported = parser.parse(importOptions);
    package.release();
    return imported;
}

// The bytes an export writes, with what it reported on the diagnostic stream.
struct ExportResult {
    bool ok = false;
    std::string bytes;
    std::string messages;
};

inline ExportResult exportFont(bm::Font &font, bm::Style &style, const bm::Options &options, bool noSignature = true,
                               const ot::ProgressCallback &progress = {})
{
    std::stringstream out(std::ios::in | std::ios::out | std::ios::binary);
    bmPackage package(&style, &font);
    ot::Writer writer(package, &out);
    writer.progressCallback = progress;
    testing::internal::CaptureStderr();
    ExportResult result;
    result.ok = writer.write(options, noSignature);
    result.messages = testing::internal::GetCapturedStderr();
    result.bytes = out.str();
    package.release();
    return result;
}

// A written font read back table by table.
class DecodedFont {
public:
    explicit DecodedFont(const std::string &bytes)
        : stream_(bytes, std::ios::in | std::ios::binary), file_(static_cast<std::istream *>(&stream_))
    {
        file_.readDirectory();
    }

    bool has(const char *tag) { return file_.table(tagOf(tag), false) != nullptr; }

    template <typename T>
    T &table(const char *tag)
    {
        auto *typed = dynamic_cast<T *>(file_.table(tagOf(tag), true));
        if (!typed)
            throw std::runtime_error(std::string("no table ") + tag);
        return *typed;
    }

    // The table's bytes as the file holds them.
    std::string bytesOf(const char *tag)
    {
        const ot::Table *t = file_.table(tagOf(tag), false);
        if (!t)
            return {};
        return stream_.str().substr(t->offset, t->length);
    }

    ot::FontFile &file() { return file_; }

private:
    std::stringstream stream_;
    ot::FontFile file_;
};

inline bm::Node nodeAt(std::int32_t kind, double x, double y) { return bm::Node(kind, bm::Point(x, y)); }

// A font made in memory: ".notdef" (empty), "square" (A), "diamond" (B, its contour
// starts at a quadratic off-curve point) and "squareshift" (C, "square" moved by 50).
class WriterTestFont {
public:
    bm::Font font;
    bm::Style style;

    WriterTestFont()
    {
        style.metrics.setDefaults(1000);
        style.metrics.ascender = 800;
        style.metrics.descender = -200;
        style.metrics.lineGap = 90;
        style.metrics.safeTop = 900;
        style.metrics.safeBottom = 250;
        style.metrics.capsHeight = 700;
        style.metrics.xHeight = 500;
        style.metrics.weight = 400;
        style.metrics.width = 5;
        style.names.sgn = "Test Sans";
        style.names.sln = "Regular";
        style.names.tfn = "Test Sans";
        style.names.tsn = "Regular";
        style.names.ffn = "Test Sans Regular";
        style.names.psn = "TestSans-Regular";
        style.names.version = "Version 1.000";
        style.names.dict["vendor_code"] = "TEST";
        font.created.tm_year = 120; // 2020-03-04 05:06:07 UTC
        font.created.tm_mon = 2;
        font.created.tm_mday = 4;
        font.created.tm_hour = 5;
        font.created.tm_min = 6;
        font.created.tm_sec = 7;
        font.modified = font.created;

        addGlyph(".notdef", -1, 500, {});
        addGlyph("square", 'A', 600,
                 {{nodeAt(bm::bmMOVE, 100, 0), nodeAt(bm::bmLINE, 100, 700), nodeAt(bm::bmLINE, 500, 700),
                   nodeAt(bm::bmLINE, 500, 0)}});
        addGlyph("diamond", 'B', 500,
                 {{nodeAt(bm::bmOFFCURVE, 250, 700), nodeAt(bm::bmLINE, 500, 350), nodeAt(bm::bmOFFCURVE, 250, 0),
                   nodeAt(bm::bmLINE, 0, 350)}});
        bm::Glyph &shifted = addGlyph("squareshift", 'C', 700, {});
        bm::Component component;
        component.name = "square";
        component.matrix = bm::Matrix(1, 0, 0, 1, 50, 0);
        shifted.components.push_back(component);
        font.rebuildIndexes();
    }

    bm::Glyph &addGlyph(const std::string &name, std::int32_t unicode, double width,
                        std::initializer_list<std::initializer_list<bm::Node>> contours)
    {
        auto *glyph = new bm::Glyph(name);
        glyph->defaultWidth = width;
        if (unicode >= 0)
            glyph->addUnicode(unicode);
        bm::Layer &body = glyph->bmDataCreate()->bodyLayerStrict();
        if (contours.size() != 0) {
            bm::Shape shape;
            for (const auto &nodes : contours) {
                bm::Contour contour;
                contour.nodes.assign(nodes.begin(), nodes.end());
                shape.addContour(contour);
            }
            body.shapes.push_back(shape);
        }
        font.addGlyph(glyph);
        return *glyph;
    }

    ExportResult write(const bm::Options &options = plainExportOptions(), bool noSignature = true)
    {
        return exportFont(font, style, options, noSignature);
    }
};

// A font of the system, named by the test's parameter, imported as an editor imports it;
// the test is skipped where the font is not installed.
class ImportedSystemFont : public ::testing::TestWithParam<const char *> {
protected:
    std::string sourceBytes;
    bm::Ref<bm::Font> font = bm::makeRef<bm::Font>();
    bm::Ref<bm::Style> style = bm::makeRef<bm::Style>();

    void SetUp() override
    {
        const std::string path = bmtest::systemFont(GetParam());
        if (path.empty())
            GTEST_SKIP() << GetParam() << " is not installed";
        sourceBytes = bmtest::fileBytes(path);
        ASSERT_TRUE(importFontFile(path, *font, *style));
    }
};

} // namespace writertest
