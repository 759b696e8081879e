#include "bench/export/WholeProcess.h"

#include "brelmark/font/Package.h"
#include "brelmark/importer/FontImporter.h"
#include "brelmark/options/Options.h"
#include "brelmark/sfntexport/Writer.h"

#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>

namespace benchexport {

namespace {

bool endsWith(const std::string &text, const std::string &end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bm::Options exportOptionsFor(const std::string &target)
{
    bm::Options options;
    bm::WriterOptions &w = options.writerOptions;
    w.GlyphNames = 1;
    w.OtFeatures = 1;
    w.OtFeaturesKern = 3;
    w.OtFeaturesMark = 3;
    w.Autohint = 0;
    w.postScriptOutlines = endsWith(target, ".otf");
    return options;
}

int roundTrip(const std::string &source, const std::string &target)
{
    bm::Options options;
    options.otimport.storeTables = true;
    bm::FontImporter importer(source);
    if (!importer.importInto(&options, 1) || importer.packages().empty()) {
        std::cerr << "cannot import " << source << "\n";
        return 1;
    }
    std::fstream output(target, std::ios::in | std::ios::out | std::ios::binary | std::ios::trunc);
    ot::Writer writer(importer.packages().front(), &output);
    if (!writer.write(exportOptionsFor(target), true) || !output.flush()) {
        std::cerr << "cannot export " << target << "\n";
        return 1;
    }
    output.close();
    // Open and export is what is measured: as in the editor, the font stays open after
    // the export, so the process ends without closing it.
    std::cout.flush();
    std::_Exit(output.fail() ? 1 : 0);
}

} // namespace

int importAndExportOnce(const std::string &source, const std::string &target)
{
    try {
        return roundTrip(source, target);
    } catch (const std::exception &error) {
        std::cerr << source << ": " << error.what() << "\n";
    } catch (...) {
        std::cerr << source << ": the import failed\n";
    }
    return 1;
}

} // namespace benchexport
