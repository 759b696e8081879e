#pragma once

#include "brelmark/font/Font.h"
#include "brelmark/font/Package.h"
#include "brelmark/font/Style.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/glyphs/Ref.h"
#include "brelmark/options/ImportOptions.h"
#include "brelmark/sfntimport/Parser.h"

#include "tests/brelmark/sfnt/SfntFileBytes.h"

#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace parsertest {

// A fresh font and style imported from the bytes of an sfnt file.
struct ImportedFont {
    bm::Ref<bm::Font> font = bm::makeRef<bm::Font>();
    bm::Ref<bm::Style> style = bm::makeRef<bm::Style>();
    bool result = false;
    bool valid = false;
    bool cff = false;

    explicit ImportedFont(const std::string &bytes, const bm::Opt_OTImport &options = bm::Opt_OTImport())
    {
        std::istringstream input(bytes);
        bmPackage package(style.get(), font.get());
        ot::Parser parser(&package, &input, 0, 0);
        valid = parser.isValid();
        result = parser.parse(options);
        cff = parser.isCff();
        package.release();
    }

    bm::Glyph *glyph(const std::string &name) { return font->findGlyph(name); }
};

using Tables = std::map<std::string, std::string>;

// A format 4 cmap (3, 1) with only the closing segment: no character maps.
inline std::string emptyCmap()
{
    std::string cmap;
    for (std::uint32_t word : {0, 1, 3, 1})
        sfnttest::putU16(cmap, word);
    sfnttest::putU32(cmap, 12);
    for (std::uint32_t word : {4, 24, 0, 2, 2, 0, 0, 0xFFFF, 0, 0xFFFF, 1, 0})
        sfnttest::putU16(cmap, word);
    return cmap;
}

// A format 0 name table of Windows English records.
inline std::string nameTable(const std::vector<std::pair<std::uint16_t, std::string>> &records)
{
    std::string table;
    std::string strings;
    sfnttest::putU16(table, 0);
    sfnttest::putU16(table, static_cast<std::uint32_t>(records.size()));
    sfnttest::putU16(table, static_cast<std::uint32_t>(6 + 12 * records.size()));
    for (const auto &[id, text] : records) {
        for (std::uint32_t word : {3u, 1u, 0x409u, std::uint32_t{id}, static_cast<std::uint32_t>(2 * text.size()),
                                   static_cast<std::uint32_t>(strings.size())})
            sfnttest::putU16(table, word);
        for (char c : text)
            sfnttest::putU16(strings, static_cast<unsigned char>(c));
    }
    return table + strings;
}

// A post table of version 3 (no glyph names).
inline std::string postVersion3()
{
    std::string post;
    sfnttest::putU32(post, 0x00030000);
    post += std::string(28, '\0');
    return post;
}

// The tables of a TrueType font of empty glyphs with a cmap, a name table ("Tiny" "Regular")
// and post, plus the given ones.
inline Tables tinyFontTables(const Tables &extra = {}, std::uint16_t glyphCount = 3)
{
    Tables tables = extra;
    tables.emplace("cmap", emptyCmap());
    tables.emplace("name", nameTable({{1, "Tiny"}, {2, "Regular"}, {4, "Tiny Regular"}}));
    tables.emplace("post", postVersion3());
    const std::string file = sfnttest::emptyGlyphFont(tables, glyphCount);
    Tables all;
    for (const sfnttest::DirectoryEntry &entry : sfnttest::directoryOf(file))
        all[entry.tag] = file.substr(entry.offset, entry.length);
    return all;
}

inline std::string sfntOf(const Tables &tables, std::uint32_t version = 0x00010000)
{
    return sfnttest::sfntFile(version, std::vector<std::pair<std::string, std::string>>(tables.begin(), tables.end()));
}

} // namespace parsertest
