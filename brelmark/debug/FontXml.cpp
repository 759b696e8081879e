#include "brelmark/debug/GlyphFileId.h"
#include "brelmark/debug/XmlDumpText.h"
#include "brelmark/font/Font.h"
#include "brelmark/glyphs/Glyph.h"

#include <map>
#include <ostream>

namespace bm {

namespace {

// Refills the table with the named glyphs and writes their names with their file names.
// A later glyph of the same name, or of the same identifier, replaces the earlier one.
void writeFontGlyphFiles(std::ostream &out, const GlyphList &glyphs, GlyphFileTable &glyphFiles)
{
    glyphFiles.clear();
    std::map<std::string, std::string> fileNames;
    for (Glyph *glyph : glyphs) {
        if (!glyph || glyph->name.empty())
            continue;
        const std::string id = glyphFileId(glyph->name, glyphFiles);
        fileNames[glyph->name] = id + ".xml";
        glyphFiles[id] = Ref<Glyph>(glyph);
    }
    writeStringDict("glyphs", out, fileNames);
}

} // namespace

void Font::writeXml(std::ostream &out, GlyphFileTable &glyphFiles) const
{
    std::string line = "<font";
    if (!name.empty())
        line += xmlTextAttribute("name", name);
    writeXmlLine(out, line + ">");
    master.writeXml(out);
    if (!glyphs.empty())
        writeFontGlyphFiles(out, glyphs, glyphFiles);
    writeXmlLine(out, "</font>");
}

} // namespace bm
