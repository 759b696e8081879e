#include "brelmark/encoding/EncodingImport.h"

#include "brelmark/encoding/Encodings.h"
#include "brelmark/files/DataFolders.h"
#include "brelmark/files/FileChecks.h"
#include "brelmark/files/FileStreams.h"
#include "brelmark/files/Folders.h"
#include "brelmark/files/Paths.h"

namespace bm {

namespace {

std::string withQuotedPath(const char *before, const std::string &path, const char *after)
{
    return before + ('"' + path + '"') + after;
}

EncodingImportResult importFailure(EncodingImportStatus status, std::string message)
{
    EncodingImportResult result;
    result.status = status;
    result.message = std::move(message);
    return result;
}

// Where the copy goes, or why there is none; the folder is made when missing.
EncodingImportStatus encodingImportTarget(const std::string &path, const std::string &userDataFolder,
                                          std::string &target, std::string &message)
{
    if (userDataFolder.empty()) {
        message = "Destination path for encoding file is empty, encoding import is temporary\n";
        return EncodingImportStatus::importedTemporarily;
    }
    const std::string folder = dataSubFolder(userDataFolder, "Encoding");
    target = joinPath(folder, encodingFileBaseName(path) + ".enc");
    if (pathExists(target)) {
        message = withQuotedPath("Encoding file ", target, " already exists, cannot overwrite\n");
        return EncodingImportStatus::alreadyExists;
    }
    if (!(isDirectory(folder) || createDirectories(folder)) || !copyFile(path, target)) {
        message = withQuotedPath("Encoding file ", target, " could not be written, encoding import is temporary\n");
        target.clear();
        return EncodingImportStatus::importedTemporarily;
    }
    return EncodingImportStatus::imported;
}

} // namespace

std::string encodingFileBaseName(std::string_view path)
{
    std::string name = PathParts(path).name;
    for (char &c : name) {
        if (static_cast<unsigned char>(c) < 32 || c == '/' || c == '\\' || c == ':')
            c = '_';
    }
    name.erase(0, name.find_first_not_of('.'));
    return name.empty() ? "encoding" : name;
}

EncodingImportResult importEncodingFile(const std::string &path, const std::string &userDataFolder)
{
    std::ifstream in;
    if (isDirectory(path) || !openFileStream(in, path))
        return importFailure(EncodingImportStatus::cannotRead,
                             withQuotedPath("Cannot read encoding file ", path, "\n"));
    Encoding encoding;
    if (!encoding.load(in))
        return importFailure(EncodingImportStatus::badFormat,
                             withQuotedPath("Encoding file ", path, " has incorrect format\n"));
    if (encoding.empty())
        return importFailure(EncodingImportStatus::empty, withQuotedPath("Encoding file ", path, " is empty\n"));
    Encodings &all = Encodings::global();
    // The same name again would be shadowed by the first one at the next start.
    if (all.findEncoding(encoding.name))
        return importFailure(EncodingImportStatus::alreadyExists,
                             withQuotedPath("Encoding ", encoding.name, " already exists, cannot overwrite\n"));
    EncodingImportResult result;
    result.status = encodingImportTarget(path, userDataFolder, result.copiedTo, result.message);
    if (result.status == EncodingImportStatus::alreadyExists)
        return result;
    all.encodings.push_back(std::move(encoding));
    result.position = static_cast<int>(all.encodings.size()) - 1;
    return result;
}

} // namespace bm
