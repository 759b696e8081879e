// Writes the codepage (".cpg") and encoding (".enc") files of resources/.
//
// Single-byte pages come from the library's built-in code page maps; the pages those
// lack come from ICU converters. Glyph names of the encodings come from the glyph-name
// table. Run once at development time; the outputs are committed:
//
//   g++ -std=c++17 -O1 -I. tools/make_charset_files.cpp build/brelmark/libbrelmark.a
//       $(pkg-config --cflags --libs icu-uc) -o /tmp/make_charset_files
//   /tmp/make_charset_files resources/standard.nam resources

#include "brelmark/charsets/CodepageMap.h"
#include "brelmark/charsets/GlyphNameEncoding.h"
#include "brelmark/names/NameTable.h"

#include <unicode/ucnv.h>
#include <unicode/uversion.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

struct PageSource {
    const char *file;       // base name of the .cpg and .enc files
    int number;             // Windows code page identifier
    const char *name;
    const char *group;
    int builtInMap;         // index of the built-in map; -1: read from ICU
    const char *converter;  // ICU converter for the pages without a built-in map
    int windowsCharset;     // -1: none
    bool doubleByte;        // no ".enc" for these
};

const PageSource pageSources[] = {
    {"windows-1252", 1252, "MS Windows 1252 Western", "Windows", 0, nullptr, 0, false},
    {"windows-1250", 1250, "MS Windows 1250 Central European", "Windows", 1, nullptr, 238, false},
    {"windows-1251", 1251, "MS Windows 1251 Cyrillic", "Windows", 2, nullptr, 204, false},
    {"windows-1253", 1253, "MS Windows 1253 Greek", "Windows", 3, nullptr, 161, false},
    {"windows-1254", 1254, "MS Windows 1254 Turkish", "Windows", 4, nullptr, 162, false},
    {"windows-1255", 1255, "MS Windows 1255 Hebrew", "Windows", 5, nullptr, 177, false},
    {"windows-1256", 1256, "MS Windows 1256 Arabic", "Windows", 6, nullptr, 178, false},
    {"windows-1257", 1257, "MS Windows 1257 Baltic", "Windows", 7, nullptr, 186, false},
    {"windows-1258", 1258, "MS Windows 1258 Vietnamese", "Windows", 8, nullptr, 163, false},
    {"mac-roman", 10000, "Mac OS Roman", "Macintosh", 9, nullptr, 77, false},
    {"koi8-r", 20866, "KOI8-R Cyrillic", "ISO and national", 10, nullptr, -1, false},
    {"iso-8859-2", 28592, "ISO 8859-2 Latin 2", "ISO and national", 11, nullptr, -1, false},
    {"ibm-437", 437, "IBM PC 437 US", "DOS", 12, nullptr, 255, false},
    {"ebcdic-500", 500, "EBCDIC 500 International", "EBCDIC", 13, nullptr, -1, false},
    {"dos-737", 737, "DOS 737 Greek", "DOS", 14, nullptr, -1, false},
    {"dos-775", 775, "DOS 775 Baltic", "DOS", 15, nullptr, -1, false},
    {"dos-850", 850, "DOS 850 Western European", "DOS", 16, nullptr, -1, false},
    {"dos-852", 852, "DOS 852 Central European", "DOS", 17, nullptr, -1, false},
    {"dos-855", 855, "DOS 855 Cyrillic", "DOS", 18, nullptr, -1, false},
    {"dos-857", 857, "DOS 857 Turkish", "DOS", 19, nullptr, -1, false},
    {"dos-860", 860, "DOS 860 Portuguese", "DOS", 20, nullptr, -1, false},
    {"dos-861", 861, "DOS 861 Icelandic", "DOS", 21, nullptr, -1, false},
    {"dos-863", 863, "DOS 863 Canadian French", "DOS", 22, nullptr, -1, false},
    {"dos-865", 865, "DOS 865 Nordic", "DOS", 23, nullptr, -1, false},
    {"dos-866", 866, "DOS 866 Russian", "DOS", 24, nullptr, -1, false},
    {"dos-869", 869, "DOS 869 Greek", "DOS", 25, nullptr, -1, false},
    {"ebcdic-875", 875, "EBCDIC 875 Greek", "EBCDIC", 26, nullptr, -1, false},
    {"symbol", 42, "Symbol", "Other", 27, nullptr, 2, false},
    {"windows-874", 874, "MS Windows 874 Thai", "Windows", -1, "windows-874-2000", 222, false},
    {"asmo-708", 708, "ASMO 708 Arabic", "ISO and national", -1, "ibm-1089_P100-1995", -1, false},
    {"windows-932", 932, "MS Windows 932 Japanese", "Windows", -1, "ibm-943_P15A-2003", 128, true},
    {"windows-936", 936, "MS Windows 936 Simplified Chinese", "Windows", -1, "windows-936-2000", 134, true},
    {"windows-949", 949, "MS Windows 949 Korean", "Windows", -1, "windows-949-2000", 129, true},
    {"windows-950", 950, "MS Windows 950 Traditional Chinese", "Windows", -1, "windows-950-2000", 136, true},
};

using CodeValues = std::map<std::uint32_t, std::int32_t>; // code -> Unicode value

bool isControl(std::int32_t value)
{
    return value < 0x20 || (value >= 0x7F && value < 0xA0);
}

// The single code point the bytes decode to, -1 when they are not a complete mapped
// sequence; -2 when more bytes are needed.
std::int32_t decodeBytes(UConverter *converter, const char *bytes, int length)
{
    UErrorCode error = U_ZERO_ERROR;
    ucnv_reset(converter);
    UChar text[8];
    const int32_t units = ucnv_toUChars(converter, text, 8, bytes, length, &error);
    if (error == U_TRUNCATED_CHAR_FOUND)
        return -2;
    if (U_FAILURE(error) || units == 0)
        return -1;
    UChar32 c = 0;
    int32_t i = 0;
    U16_NEXT(text, i, units, c);
    return i == units ? c : -1;
}

CodeValues icuValues(const char *name)
{
    UErrorCode error = U_ZERO_ERROR;
    UConverter *converter = ucnv_open(name, &error);
    if (U_FAILURE(error)) {
        std::cerr << "no ICU converter " << name << '\n';
        std::exit(1);
    }
    ucnv_setToUCallBack(converter, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &error);
    CodeValues values;
    for (int lead = 0; lead < 256; ++lead) {
        const char single[] = {static_cast<char>(lead)};
        std::int32_t value = decodeBytes(converter, single, 1);
        // IBM tables swap the controls 0x1A, 0x1C and 0x7F; the Windows pages keep them
        // in place.
        if (lead < 0x80 && value >= 0 && (value < 0x20 || value == 0x7F))
            value = lead;
        if (value >= 0)
            values[static_cast<std::uint32_t>(lead)] = value;
        if (value != -2)
            continue;
        for (int trail = 0; trail < 256; ++trail) {
            const char pair[] = {static_cast<char>(lead), static_cast<char>(trail)};
            const std::int32_t pairValue = decodeBytes(converter, pair, 2);
            if (pairValue >= 0)
                values[static_cast<std::uint32_t>(lead << 8 | trail)] = pairValue;
        }
    }
    ucnv_close(converter);
    return values;
}

CodeValues builtInValues(int index)
{
    CodeValues values;
    for (int code = 0; code < 256; ++code)
        values[static_cast<std::uint32_t>(code)] = bm::CodepageMap::unicodeAt(bm::codepageMap(index), code);
    return values;
}

std::string sourceText(const PageSource &page)
{
    if (page.builtInMap >= 0)
        return "built-in code page map " + std::to_string(page.builtInMap) + " (Python codecs)";
    return std::string("ICU ") + U_ICU_VERSION + " converter " + page.converter;
}

std::string hexText(std::uint32_t value, int digits)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%0*X", digits, value);
    return text;
}

std::ofstream openOutput(const std::string &path)
{
    std::ofstream out(path, std::ios::binary);
    if (!out) {
        std::cerr << "cannot write " << path << '\n';
        std::exit(1);
    }
    return out;
}

void writeHeaderLines(std::ostream &out, const char *kind, const PageSource &page)
{
    out << "%%MORVANE " << kind << ": " << page.number << "; " << page.name << '\n'
        << "%%GROUP: " << page.group << '\n'
        << "%%Source: " << sourceText(page) << '\n';
}

void writeCodepage(const std::string &folder, const PageSource &page, const CodeValues &values)
{
    std::ofstream out = openOutput(folder + "/codepage/" + page.file + ".cpg");
    writeHeaderLines(out, "CODEPAGE", page);
    const int codeDigits = page.doubleByte ? 4 : 2;
    for (const auto &[code, value] : values) {
        if (value > 0)
            out << hexText(code, codeDigits) << ' ' << hexText(static_cast<std::uint32_t>(value), 4) << '\n';
    }
}

void writeEncoding(const std::string &folder, const PageSource &page, const CodeValues &values)
{
    std::ofstream out = openOutput(folder + "/encoding/" + page.file + ".enc");
    writeHeaderLines(out, "ENCODING", page);
    if (page.windowsCharset >= 0)
        out << "%!Windows Charset: " << page.windowsCharset << '\n';
    std::set<std::string> written;
    for (const auto &[code, value] : values) {
        if (code < 0x20 || value <= 0 || isControl(value))
            continue;
        const std::string name = bm::NameTable::global().nameForUnicode(static_cast<std::uint32_t>(value));
        if (written.insert(name).second)
            out << name << ' ' << code << '\n';
    }
}

void writeAdobeStandard(const std::string &folder)
{
    std::ofstream out = openOutput(folder + "/encoding/adobe-standard.enc");
    out << "%%MORVANE ENCODING: 0; Adobe Standard\n%%GROUP: Adobe\n%%Source: Adobe StandardEncoding\n";
    for (int code = 0; code < 256; ++code) {
        const auto name = bm::StandardEncodingTable.nameForCode(code);
        if (!name.empty())
            out << name << ' ' << code << '\n';
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::cerr << "usage: make_charset_files NAMETABLE RESOURCES\n";
        return 2;
    }
    if (!bm::loadGlobalNameTable(argv[1])) {
        std::cerr << "cannot read the glyph-name table " << argv[1] << '\n';
        return 1;
    }
    const std::string folder = argv[2];
    for (const PageSource &page : pageSources) {
        const CodeValues values = page.builtInMap >= 0 ? builtInValues(page.builtInMap) : icuValues(page.converter);
        writeCodepage(folder, page, values);
        if (!page.doubleByte)
            writeEncoding(folder, page, values);
    }
    writeAdobeStandard(folder);
    return 0;
}
