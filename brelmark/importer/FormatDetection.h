#pragma once

#include "brelmark/files/Paths.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace bm {

// What the import driver makes of a path.
enum class ImportKind {
    unknown,    // not recognised: tried as a Mac resource-fork font
    folder,     // walked entry by entry
    ufo,        // a ".ufo" folder, or a ".plist" file inside one
    sidecar,    // ".afm", ".inf", ".pfm", ".fea": read together with their font
    archive,    // ".zip", ".ufoz"
    pnq,
    glyphs,     // ".glyphs"
    ikarus,     // ".ik"
    xqb,        // ".xqb", ".xqbak"
    type1,      // ".pfa", ".pfb"
    sfnt,       // ".otf", ".ttf", ".ttf-cubic"
    svg,
    lmg,
    woff,
    woff2,
    eot,
    bitmapText, // ".txt"
    collection, // ".ttc" beginning with "ttcf"
};

// Bytes read from the start of a file for the content tests.
constexpr std::size_t kLeadingBytesForDetection = 64;

// The extension decides (case-insensitively); a ".ttc" must also begin with "ttcf". A file
// whose extension names no format is recognised by its first bytes, else it is unknown.
ImportKind detectImportKind(const PathParts &parts, bool isFolder, std::string_view leadingBytes);
// The first bytes of a file for the content tests; empty when it cannot be read.
std::string leadingBytesOf(const std::string &filePath);
// The same for a path on disk; unknown for a path that is neither a folder nor readable.
ImportKind detectImportKind(const std::string &path);
// A short English name of the kind for messages ("OpenType", "WOFF", ...).
const char *importKindName(ImportKind kind);

} // namespace bm
