#pragma once

#include "brelmark/importer/ArchiveLimits.h"

#include <string>
#include <string_view>

namespace bm {

enum class ZipExtraction {
    extracted, // every safe entry up to the end, or up to a damaged entry, was written
    cannotOpen,
    refused,   // over a limit: the destination may hold part of the archive
};

// An entry name that stays inside the destination: not empty, relative (no leading '/' or
// '\\', no drive letter) and without ".." components; '\\' counts as a separator.
bool isSafeEntryName(std::string_view name);

// Writes the entries of a zip archive below destination (an existing folder), keeping their
// relative paths. Entries with unsafe names and symbolic links are skipped with a message;
// the entry count and the total uncompressed size are held to the limits, counting the
// bytes actually written as well as the sizes the archive declares.
ZipExtraction extractZipArchive(const std::string &archivePath, const std::string &destination,
                                const ArchiveLimits &limits);

} // namespace bm
