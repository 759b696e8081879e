#include "brelmark/importer/FontImporter.h"

#include "brelmark/files/FileChecks.h"
#include "brelmark/files/FileWalk.h"
#include "brelmark/files/Paths.h"
#include "brelmark/files/TemporaryFolder.h"
#include "brelmark/importer/ZipExtraction.h"
#include "brelmark/text/Strings.h"

#include <iostream>
#include <utility>

namespace bm {

namespace {

// Restores a value on every exit path of a walk.
template <typename T>
class RestoreOnExit {
public:
    explicit RestoreOnExit(T &target) : target_(target), saved_(target) {}
    ~RestoreOnExit() { target_ = std::move(saved_); }
    RestoreOnExit(const RestoreOnExit &) = delete;
    RestoreOnExit &operator=(const RestoreOnExit &) = delete;

private:
    T &target_;
    T saved_;
};

} // namespace

bool FontImporter::importFolder(const std::string &folder)
{
    const RestoreOnExit<PathParts> keepPath(path);
    // One level only: each sub-folder is walked by the run it is handed to.
    return forEachFile(
        folder, nullptr, false,
        [this](const std::string &entry, const std::string *mirror) { return importEntry(entry, mirror); }, false);
}

bool FontImporter::importEntry(const std::string &entryPath, const std::string *mirrorFolder)
{
    try {
        setPath(entryPath);
        if (mirrorFolder)
            companionFolder = *mirrorFolder + "/";
        mode = 1;
        return run();
    } catch (...) {
        return false;
    }
}

bool FontImporter::importArchive(const std::string &archivePath)
{
    if (archiveDepth_ >= archiveLimits.maxNesting) {
        std::cerr << "Error Zip: archives nested too deep: " << archivePath << '\n';
        return false;
    }
    std::string temporaryRoot;
    if (!absoluteFolder(tempFolder, temporaryRoot)) {
        std::cerr << "Error Zip: temp folder does not exist\n";
        return false;
    }
    const TemporaryFolder extraction(joinPath(temporaryRoot, path.name + "-XXXXXX"));
    if (!extraction.isValid()) {
        std::cerr << "Error Zip: cannot create temporary directory in " << temporaryRoot << '\n';
        return false;
    }
    const std::string &folder = extraction.path();
    switch (extractZipArchive(archivePath, folder, archiveLimits)) {
    case ZipExtraction::cannotOpen:
        std::cerr << "Error Zip: cannot open " << archivePath << '\n';
        return false;
    case ZipExtraction::refused:
        std::cerr << "Error Zip: refused " << archivePath << '\n';
        return false;
    case ZipExtraction::extracted:
        break;
    }
    const std::size_t before = packages_.size();
    const RestoreOnExit<PathParts> keepPath(path);
    const RestoreOnExit<bool> keepInArchive(inArchive);
    const RestoreOnExit<std::int32_t> keepDepth(archiveDepth_);
    ++archiveDepth_;
    inArchive = true;
    companionFolder = joinPath(folder, "__MACOSX");
    const std::string mirror = companionFolder;
    // The walk enters sub-folders itself, so a sub-folder is not handed to run again.
    forEachFile(
        folder, &mirror, true,
        [this](const std::string &entry, const std::string *level) {
            if (isDirectory(entry) && !equalsNoCase(PathParts(entry).extension, ".ufo"))
                return true;
            return importEntry(entry, level);
        },
        false);
    return packages_.size() > before;
}

} // namespace bm
