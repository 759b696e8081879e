#include "brelmark/sfntexport/Writer.h"

#include "brelmark/font/Font.h"
#include "brelmark/font/GlyphOrderHash.h"
#include "brelmark/sfnt/BinaryTable.h"
#include "brelmark/sfnt/TableLookup.h"

#include <algorithm>
#include <iostream>
#include <iterator>

namespace ot {

namespace {

// Tables the export makes from the glyphs: stored copies describe the glyphs as they
// were and never take their place. "gasp" is the exception: kept when none was built.
constexpr const char *kBuiltFromGlyphs[] = {"head", "hhea", "hmtx", "maxp", "loca", "glyf", "CFF ", "cmap", "post",
                                            "OS/2", "hdmx", "LTSH", "VDMX", "vhea", "vmtx", "kern"};
// Tables that refer to glyphs by id: stale once the glyph order changed.
constexpr const char *kGlyphIndexed[] = {"GSUB", "GPOS", "GDEF", "JSTF", "BASE", "morx", "kern"};
// Tables that conflict with the outline format written.
constexpr const char *kNotWithPostScript[] = {"gasp", "loca", "glyf", "cvt ", "fpgm", "prep",
                                              "CFF2", "cvar", "gvar", "hdmx", "LTSH", "VDMX"};
constexpr const char *kNotWithTrueType[] = {"CFF ", "CFF2", "VORG"};
// Programs that only make sense with the glyphs' instructions.
constexpr const char *kHintingPrograms[] = {"cvt ", "fpgm", "prep"};

template <std::size_t N>
bool tagListed(const char *const (&list)[N], Tag tag)
{
    return std::any_of(std::begin(list), std::end(list), [&](const char *text) { return bm::tagEquals(tag, text); });
}

// The tag of a stored key: its first four characters, padded with blanks.
Tag storedTag(const std::string &key) { return tagOfText(key.substr(0, 4).c_str()); }

} // namespace

void Writer::dropStaleStoredTables()
{
    if (bm::glyphOrderHash(*font) == font->storedTablesGlyphHash)
        return;
    std::string dropped;
    for (auto it = storedTables_.begin(); it != storedTables_.end();) {
        if (tagListed(kGlyphIndexed, storedTag(it->first))) {
            dropped += (dropped.empty() ? "" : ", ") + it->first;
            it = storedTables_.erase(it);
        } else {
            ++it;
        }
    }
    if (!dropped.empty())
        std::cerr << "The glyph order changed since the font was imported: the stored tables " << dropped
                  << " were not exported\n";
}

void Writer::addStoredTables(FontFile &file)
{
    const bool postScript = writerOptions().postScriptOutlines;
    const bool hinted = !postScript && writerOptions().writeBinaryHinting();
    for (const auto &[key, bytes] : storedTables_) {
        const Tag tag = storedTag(key);
        const bool conflicts = postScript ? tagListed(kNotWithPostScript, tag) : tagListed(kNotWithTrueType, tag);
        if (bytes.empty() || conflicts)
            continue;
        if (tagListed(kBuiltFromGlyphs, tag) || bm::tagEquals(tag, "DSIG"))
            continue;
        if (!hinted && tagListed(kHintingPrograms, tag))
            continue;
        if (bm::tagEquals(tag, "gasp") && file.table(tag, false))
            continue;
        const std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
        file.addTable(std::make_unique<tBinary>(tag, data))->owner = &file;
    }
}

void Writer::removeOutlinesOfBitmapOnlyFont(FontFile &file)
{
    if (writerOptions().postScriptOutlines || !writerOptions().CBDT)
        return;
    const bm::GlyphVector *records = file.glyphRecords();
    if (!records || !GlyphConversion::hasNoOutlineGlyphs(*records))
        return;
    for (const char *tag : {"glyf", "loca", "cvt ", "fpgm", "prep", "gasp"})
        file.removeTable(tagOfText(tag));
}

} // namespace ot
