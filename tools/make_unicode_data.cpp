// Writes "uranges.dat", "alias.dat" and "vendor.dat" of resources/data/.
//
// The Unicode ranges are ICU's blocks under a heading for each plane; the aliases are
// ICU's canonical decompositions (Hangul syllables left out), with glyph names from the
// glyph-name table; the vendor codes are the OS/2 vendor identifiers of the fonts in the
// given folders (Debian's font packages) with the manufacturer name their fonts agree on.
// Run once at development time; the outputs are committed:
//
//   g++ -std=c++17 -O1 -I. tools/make_unicode_data.cpp build/brelmark/libbrelmark.a
//       $(pkg-config --cflags --libs icu-uc freetype2) -o /tmp/make_unicode_data
//   /tmp/make_unicode_data resources/standard.nam resources/data /usr/share/fonts

#include "brelmark/names/NameTable.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H
#include FT_TRUETYPE_TABLES_H

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uversion.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

std::ofstream openOutput(const std::string &path)
{
    std::ofstream out(path, std::ios::binary);
    if (!out) {
        std::cerr << "cannot write " << path << '\n';
        std::exit(1);
    }
    return out;
}

std::string hexText(UChar32 value)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(value));
    return text;
}

struct Plane {
    UChar32 first;
    const char *heading; // abbreviation, then the name that is looked up
};

const Plane planes[] = {
    {0x00000, "BMP Basic Multilingual Plane"},
    {0x10000, "SMP Supplementary Multilingual Plane"},
    {0x20000, "SIP Supplementary Ideographic Plane"},
    {0x30000, "TIP Tertiary Ideographic Plane"},
    {0xE0000, "SSP Supplementary Special-purpose Plane"},
    {0xF0000, "SPUA-A Supplementary Private Use Area-A"},
    {0x100000, "SPUA-B Supplementary Private Use Area-B"},
};

std::string blockName(int block)
{
    std::string name = u_getPropertyValueName(UCHAR_BLOCK, block, U_LONG_PROPERTY_NAME);
    std::replace(name.begin(), name.end(), '_', ' ');
    return name;
}

void writeRanges(const std::string &folder)
{
    std::ofstream out = openOutput(folder + "/uranges.dat");
    out << "%%MORVANE UNICODE RANGES\n% ICU " << U_ICU_VERSION << " blocks (Unicode " << U_UNICODE_VERSION
        << ") under a heading for each plane\n";
    const Plane *plane = nullptr;
    UChar32 c = 0;
    while (c <= 0x10FFFF) {
        const int block = u_getIntPropertyValue(c, UCHAR_BLOCK);
        UChar32 last = c;
        while (last < 0x10FFFF && u_getIntPropertyValue(last + 1, UCHAR_BLOCK) == block)
            ++last;
        if (block != UBLOCK_NO_BLOCK) {
            const Plane *own = plane;
            for (const Plane &p : planes)
                own = p.first <= c ? &p : own;
            if (own != plane) {
                plane = own;
                out << hexText(plane->first) << ',' << hexText(plane->first + 0xFFFF) << ',' << plane->heading << '\n';
            }
            out << hexText(c) << ',' << hexText(last) << ", " << blockName(block) << '\n';
        }
        c = last + 1;
    }
}

std::string glyphNameOf(UChar32 c)
{
    return bm::NameTable::global().nameForUnicode(static_cast<std::uint32_t>(c));
}

void writeAliases(const std::string &folder)
{
    UErrorCode error = U_ZERO_ERROR;
    const icu::Normalizer2 *nfd = icu::Normalizer2::getNFDInstance(error);
    if (U_FAILURE(error)) {
        std::cerr << "no NFD data\n";
        std::exit(1);
    }
    std::ofstream out = openOutput(folder + "/alias.dat");
    out << "%%MORVANE ALIASES\n% Canonical decompositions of ICU " << U_ICU_VERSION << " (Unicode "
        << U_UNICODE_VERSION << "), Hangul syllables left out\n";
    for (UChar32 c = 0; c <= 0x10FFFF; ++c) {
        icu::UnicodeString decomposition;
        if ((c >= 0xAC00 && c <= 0xD7A3) || !u_isdefined(c) || !nfd->getDecomposition(c, decomposition))
            continue;
        std::string aliasText;
        for (int32_t i = 0; i < decomposition.length(); i = decomposition.moveIndex32(i, 1)) {
            if (!aliasText.empty())
                aliasText += '+';
            aliasText += glyphNameOf(decomposition.char32At(i));
        }
        out << glyphNameOf(c) << ' ' << aliasText << '\n';
    }
}

// The English manufacturer name (name ID 8) of a face; empty when it has none.
std::string manufacturerName(FT_Face face)
{
    const FT_UInt count = FT_Get_Sfnt_Name_Count(face);
    for (FT_UInt i = 0; i < count; ++i) {
        FT_SfntName name;
        if (FT_Get_Sfnt_Name(face, i, &name) != 0 || name.name_id != TT_NAME_ID_MANUFACTURER ||
            name.platform_id != TT_PLATFORM_MICROSOFT || name.language_id != TT_MS_LANGID_ENGLISH_UNITED_STATES)
            continue;
        icu::UnicodeString text;
        for (FT_UInt b = 0; b + 1 < name.string_len; b += 2)
            text.append(static_cast<UChar>(name.string[b] << 8 | name.string[b + 1]));
        std::string utf8;
        text.trim().toUTF8String(utf8);
        return utf8;
    }
    return {};
}

bool usableVendorCode(const std::string &code)
{
    static const char *placeholders[] = {"NONE", "UKWN", "XXXX", "none"};
    if (code.empty() || std::find(std::begin(placeholders), std::end(placeholders), code) != std::end(placeholders))
        return false;
    return std::all_of(code.begin(), code.end(), [](char c) { return c > 32 && c < 127; });
}

void writeVendors(const std::string &folder, const std::vector<std::string> &fontFolders)
{
    FT_Library library;
    if (FT_Init_FreeType(&library) != 0)
        std::exit(1);
    std::vector<std::string> files;
    for (const std::string &fontFolder : fontFolders) {
        for (const auto &entry : std::filesystem::recursive_directory_iterator(fontFolder)) {
            if (entry.is_regular_file())
                files.push_back(entry.path().string());
        }
    }
    std::sort(files.begin(), files.end());
    std::map<std::string, std::map<std::string, int>> namesByCode;
    for (const std::string &file : files) {
        FT_Face face;
        if (FT_New_Face(library, file.c_str(), 0, &face) != 0)
            continue;
        const auto *os2 = static_cast<const TT_OS2 *>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
        if (os2) {
            std::string code(reinterpret_cast<const char *>(os2->achVendID), 4);
            code.erase(code.find_last_not_of(' ') + 1);
            const std::string name = manufacturerName(face);
            if (usableVendorCode(code) && !name.empty())
                ++namesByCode[code][name];
        }
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    std::ofstream out = openOutput(folder + "/vendor.dat");
    out << "%%MORVANE OPENTYPE VENDOR CODES\n"
        << "% OS/2 vendor identifiers and manufacturer names of Debian's font packages\n";
    // A code whose fonts name different manufacturers (a foundry's fonts made by several
    // studios) has no one vendor name to give.
    for (const auto &[code, names] : namesByCode) {
        if (names.size() == 1)
            out << code << '\t' << names.begin()->first << '\n';
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::cerr << "usage: make_unicode_data NAMETABLE DATAFOLDER FONTFOLDER...\n";
        return 2;
    }
    if (!bm::loadGlobalNameTable(argv[1])) {
        std::cerr << "cannot read the glyph-name table " << argv[1] << '\n';
        return 1;
    }
    writeRanges(argv[2]);
    writeAliases(argv[2]);
    writeVendors(argv[2], std::vector<std::string>(argv + 3, argv + argc));
    return 0;
}
