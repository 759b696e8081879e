#pragma once

#include <string>
#include <string_view>

namespace bm {

enum class EncodingImportStatus {
    imported,            // copied to the user's folder and added to the list
    importedTemporarily, // added to the list only; message says why
    cannotRead,
    badFormat,
    empty,
    alreadyExists,       // a file of that name, or an encoding of that name, is there already
};

struct EncodingImportResult {
    EncodingImportStatus status = EncodingImportStatus::cannotRead;
    std::string message;  // the text to show, empty when all went well
    std::string copiedTo; // the file written in the user's folder
    int position = -1;    // the encoding's place in the process-wide list
};

// The file name an imported encoding is stored under: the base name with separators and
// control bytes replaced by "_" and leading points dropped; "encoding" when nothing is left.
std::string encodingFileBaseName(std::string_view path);

// Reads an encoding file, copies it to the "Encoding" folder of userDataFolder (never
// overwriting) and appends it to the process-wide list, unsorted.
EncodingImportResult importEncodingFile(const std::string &path, const std::string &userDataFolder);

} // namespace bm
