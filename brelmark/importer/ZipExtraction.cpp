#include "brelmark/importer/ZipExtraction.h"

#include "brelmark/files/FileStreams.h"
#include "brelmark/files/Folders.h"
#include "brelmark/files/Paths.h"

#include <unzip.h>

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <memory>
#include <vector>

namespace bm {

namespace {

constexpr std::size_t kZipCopyBufferSize = 8192;
constexpr std::size_t kZipMaxEntryNameLength = 1024;
constexpr unsigned kZipUnixHost = 3;
constexpr unsigned long kZipFileTypeMask = 0170000;
constexpr unsigned long kZipSymbolicLinkType = 0120000;

struct ZipCloser {
    void operator()(void *zip) const { unzClose(zip); }
};
using ZipHandle = std::unique_ptr<void, ZipCloser>;

// Unix attributes are stored in the high half of the external attributes.
bool isZipSymbolicLink(const unz_file_info64 &info)
{
    return (info.version >> 8) == kZipUnixHost && ((info.external_fa >> 16) & kZipFileTypeMask) == kZipSymbolicLinkType;
}

std::string withForwardSlashes(std::string name)
{
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}

class ZipExtractor {
public:
    ZipExtractor(unzFile zip, const std::string &destination, const ArchiveLimits &limits)
        : zip_(zip), destination_(destination), limits_(limits)
    {
    }

    ZipExtraction run();

private:
    enum class Step { next, stop, refuse };

    Step extractCurrent();
    Step copyCurrent(const std::string &outputPath);
    bool withinTotal(std::uint64_t more)
    {
        if (more > limits_.maxTotalBytes - total_)
            return false;
        total_ += more;
        return true;
    }

    unzFile zip_;
    const std::string &destination_;
    const ArchiveLimits &limits_;
    std::uint64_t entries_ = 0;
    std::uint64_t total_ = 0;
    std::uint64_t declaredTotal_ = 0;
};

ZipExtraction ZipExtractor::run()
{
    unz_global_info64 global;
    const int globalError = unzGetGlobalInfo64(zip_, &global);
    if (globalError != UNZ_OK) {
        std::cout << "Zip: error " << globalError << " with zipfile in unzGetGlobalInfo\n";
        return ZipExtraction::extracted;
    }
    if (global.number_entry > limits_.maxEntries) {
        std::cerr << "Error Zip: more than " << limits_.maxEntries << " entries\n";
        return ZipExtraction::refused;
    }
    for (int status = unzGoToFirstFile(zip_); status == UNZ_OK; status = unzGoToNextFile(zip_)) {
        const Step step = extractCurrent();
        if (step == Step::refuse)
            return ZipExtraction::refused;
        if (step == Step::stop)
            break;
    }
    return ZipExtraction::extracted;
}

ZipExtractor::Step ZipExtractor::extractCurrent()
{
    unz_file_info64 info;
    std::vector<char> storedName(kZipMaxEntryNameLength + 1, '\0');
    const int infoError
        = unzGetCurrentFileInfo64(zip_, &info, storedName.data(), storedName.size(), nullptr, 0, nullptr, 0);
    if (infoError != UNZ_OK) {
        std::cout << "error " << infoError << " with zipfile in unzGetCurrentFileInfo\n";
        return Step::stop;
    }
    // The central directory's own count may understate the entries it lists.
    if (++entries_ > limits_.maxEntries) {
        std::cerr << "Error Zip: more than " << limits_.maxEntries << " entries\n";
        return Step::refuse;
    }
    if (info.uncompressed_size > limits_.maxTotalBytes - std::min(declaredTotal_, limits_.maxTotalBytes)) {
        std::cerr << "Error Zip: the archive unpacks to more than " << limits_.maxTotalBytes << " bytes\n";
        return Step::refuse;
    }
    declaredTotal_ += info.uncompressed_size;
    if (info.size_filename > kZipMaxEntryNameLength) {
        std::cerr << "Zip: skipped an entry with a name of " << info.size_filename << " bytes\n";
        return Step::next;
    }
    const std::string name = withForwardSlashes(storedName.data());
    if (isZipSymbolicLink(info)) {
        std::cerr << "Zip: skipped the symbolic link " << name << '\n';
        return Step::next;
    }
    if (!isSafeEntryName(name)) {
        std::cerr << "Zip: skipped the entry " << name << " outside the archive's folder\n";
        return Step::next;
    }
    const std::string outputPath = joinPath(destination_, name);
    if (name.back() == '/') {
        createDirectories(outputPath);
        return Step::next;
    }
    std::string folder, fileName;
    splitPath(outputPath, folder, fileName);
    createDirectories(folder);
    return copyCurrent(outputPath);
}

ZipExtractor::Step ZipExtractor::copyCurrent(const std::string &outputPath)
{
    if (unzOpenCurrentFile(zip_) != UNZ_OK)
        return Step::next;
    std::ofstream out;
    Step step = Step::next;
    if (!openOutputFileStream(out, outputPath, std::ios::binary | std::ios::trunc)) {
        std::cout << "Zip: error opening " << outputPath << '\n';
    } else {
        std::vector<char> buffer(kZipCopyBufferSize);
        for (;;) {
            const int count = unzReadCurrentFile(zip_, buffer.data(), static_cast<unsigned>(buffer.size()));
            if (count < 0) {
                std::cout << "Zip: error " << count << " with zipfile in unzReadCurrentFile\n";
                step = Step::stop;
                break;
            }
            if (count == 0)
                break;
            if (!withinTotal(static_cast<std::uint64_t>(count))) {
                std::cerr << "Error Zip: the archive unpacks to more than " << limits_.maxTotalBytes << " bytes\n";
                step = Step::refuse;
                break;
            }
            if (!out.write(buffer.data(), count)) {
                std::cout << "Zip: error in writing extracted file\n";
                break;
            }
        }
    }
    const int closeError = unzCloseCurrentFile(zip_);
    if (closeError != UNZ_OK) {
        std::cout << "Zip: error " << closeError << " with zipfile in unzCloseCurrentFile\n";
        if (step == Step::next)
            step = Step::stop;
    }
    // What a damaged entry left behind is not a font to read.
    if (step == Step::stop && out.is_open()) {
        out.close();
        std::remove(outputPath.c_str());
    }
    return step;
}

} // namespace

bool isSafeEntryName(std::string_view name)
{
    if (name.empty() || name.front() == '/' || name.front() == '\\')
        return false;
    const bool driveLetter = name.size() >= 2 && name[1] == ':'
                             && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
    if (driveLetter)
        return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find_first_of("/\\", start), name.size());
        if (name.substr(start, end - start) == "..")
            return false;
        start = end + 1;
    }
    return true;
}

ZipExtraction extractZipArchive(const std::string &archivePath, const std::string &destination,
                                const ArchiveLimits &limits)
{
    const ZipHandle zip(unzOpen64(archivePath.c_str()));
    if (!zip)
        return ZipExtraction::cannotOpen;
    return ZipExtractor(zip.get(), destination, limits).run();
}

} // namespace bm
