#include "brelmark/importer/FontImporter.h"

#include "brelmark/files/FileStreams.h"
#include "brelmark/font/Font.h"
#include "brelmark/font/Style.h"
#include "brelmark/formats/glyphs/GlyphsReader.h"
#include "brelmark/importer/IoException.h"
#include "brelmark/importer/SourceFormat.h"

#include <fstream>
#include <memory>

namespace bm {

bool FontImporter::importGlyphsFile()
{
    std::ifstream in;
    if (!openFileStream(in, joinedPath()))
        throw io::Exception{io::kPathNotReadable};
    const std::unique_ptr<glyphsapp::Reader> reader = glyphsapp::Reader::create(in);
    if (!glyphsapp::readUnderCLocale(*reader, options) || reader->results().empty())
        return false;
    // The reader's references go with it; each package takes its own. A .glyphs file may hold
    // several fonts, which are kept as packages only.
    for (const bmPackage &result : reader->results()) {
        if (!result.font || !result.style)
            continue;
        bmPackage package(result.style, result.font);
        FileRecord &record = package.font->file;
        record.path = recordedPath();
        setSourceFormat(record, sourceGlyphs);
        package.style->file = record;
        packages_.push_back(package);
    }
    return true;
}

} // namespace bm
