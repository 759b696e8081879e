#include "brelmark/importer/FormatDetection.h"

#include "brelmark/files/FileChecks.h"
#include "brelmark/files/FileStreams.h"
#include "brelmark/text/Strings.h"

#include <array>
#include <fstream>
#include <utility>

namespace bm {

namespace {

using ExtensionKind = std::pair<const char *, ImportKind>;

// In the order the driver tests them; the first match wins.
constexpr ExtensionKind kKindsByExtension[] = {
    {".plist", ImportKind::ufo},       {".afm", ImportKind::sidecar},   {".inf", ImportKind::sidecar},
    {".pfm", ImportKind::sidecar},     {".fea", ImportKind::sidecar},   {".zip", ImportKind::archive},
    {".ufoz", ImportKind::archive},    {".pnq", ImportKind::pnq},       {".glyphs", ImportKind::glyphs},
    {".ik", ImportKind::ikarus},       {".xqb", ImportKind::xqb},       {".xqbak", ImportKind::xqb},
    {".pfa", ImportKind::type1},       {".pfb", ImportKind::type1},     {".otf", ImportKind::sfnt},
    {".ttf", ImportKind::sfnt},        {".ttf-cubic", ImportKind::sfnt}, {".svg", ImportKind::svg},
    {".lmg", ImportKind::lmg},         {".woff", ImportKind::woff},     {".woff2", ImportKind::woff2},
    {".eot", ImportKind::eot},         {".txt", ImportKind::bitmapText}, {".ttc", ImportKind::collection},
};

bool startsWithBytes(std::string_view bytes, std::string_view prefix)
{
    return bytes.substr(0, prefix.size()) == prefix;
}

bool isEmbeddedOpenTypeHeader(std::string_view bytes)
{
    // The magic number 0x504C, little-endian, at byte 34 of the header.
    return bytes.size() >= 36 && bytes[34] == 'L' && bytes[35] == 'P';
}

ImportKind kindFromContent(std::string_view bytes)
{
    using namespace std::string_view_literals;
    if (startsWithBytes(bytes, "ttcf"))
        return ImportKind::collection;
    if (startsWithBytes(bytes, "\x00\x01\x00\x00"sv) || startsWithBytes(bytes, "OTTO")
        || startsWithBytes(bytes, "true") || startsWithBytes(bytes, "CUBE"))
        return ImportKind::sfnt;
    if (startsWithBytes(bytes, "wOFF"))
        return ImportKind::woff;
    if (startsWithBytes(bytes, "wOF2"))
        return ImportKind::woff2;
    if (startsWithBytes(bytes, "PK\x03\x04"sv))
        return ImportKind::archive;
    if (startsWithBytes(bytes, "%!PS-AdobeFont") || startsWithBytes(bytes, "%!FontType1")
        || startsWithBytes(bytes, "\x80\x01"sv))
        return ImportKind::type1;
    if (isEmbeddedOpenTypeHeader(bytes))
        return ImportKind::eot;
    return ImportKind::unknown;
}

} // namespace

ImportKind detectImportKind(const PathParts &parts, bool isFolder, std::string_view leadingBytes)
{
    if (isFolder)
        return equalsNoCase(parts.extension, ".ufo") ? ImportKind::ufo : ImportKind::folder;
    for (const ExtensionKind &entry : kKindsByExtension) {
        if (!equalsNoCase(parts.extension, entry.first))
            continue;
        if (entry.second == ImportKind::collection && !startsWithBytes(leadingBytes, "ttcf"))
            return ImportKind::unknown;
        return entry.second;
    }
    return kindFromContent(leadingBytes);
}

std::string leadingBytesOf(const std::string &filePath)
{
    std::ifstream in;
    if (!openFileStream(in, filePath))
        return {};
    std::array<char, kLeadingBytesForDetection> buffer{};
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    return std::string(buffer.data(), static_cast<std::size_t>(in.gcount()));
}

ImportKind detectImportKind(const std::string &path)
{
    const PathParts parts(path);
    if (isDirectory(path))
        return detectImportKind(parts, true, {});
    if (!fileReadable(path))
        return ImportKind::unknown;
    return detectImportKind(parts, false, leadingBytesOf(path));
}

const char *importKindName(ImportKind kind)
{
    switch (kind) {
    case ImportKind::unknown: return "Mac resource";
    case ImportKind::folder: return "folder";
    case ImportKind::ufo: return "UFO";
    case ImportKind::sidecar: return "metrics or feature sidecar";
    case ImportKind::archive: return "zip archive";
    case ImportKind::pnq: return "pnq";
    case ImportKind::glyphs: return "Glyphs";
    case ImportKind::ikarus: return "Ikarus";
    case ImportKind::xqb: return "XQB";
    case ImportKind::type1: return "Type 1";
    case ImportKind::sfnt: return "OpenType";
    case ImportKind::svg: return "SVG font";
    case ImportKind::lmg: return "lmg";
    case ImportKind::woff: return "WOFF";
    case ImportKind::woff2: return "WOFF2";
    case ImportKind::eot: return "EOT";
    case ImportKind::bitmapText: return "bitmap-font text";
    case ImportKind::collection: return "font collection";
    }
    return "unknown";
}

} // namespace bm
