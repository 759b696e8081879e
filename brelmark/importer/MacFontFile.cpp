#include "brelmark/importer/MacFontFile.h"

#include "brelmark/files/FileStreams.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <istream>

namespace mac {

void createMacFontFile(MacFontFileHandle &handle) { handle = std::make_unique<MacFontFile>(); }

void deleteMacFontFile(MacFontFileHandle &handle) { handle.reset(); }

bool MacFontFile::detect(const std::string &path, const std::string &sidecarPath) const
{
    return detectMacFontFile(*this, path, sidecarPath);
}

bool MacFontFile::open(MacFontFileHandle &handle, const std::string &path, const std::string &sidecarPath)
{
    return handle && openMacFontFile(*handle, path, sidecarPath);
}

bool writeMacFile(const std::string &path, const std::string &, const std::string &, const std::string &resourceFork,
                  std::istream *data)
{
    if (path.empty() || !resourceFork.empty() || !data || !*data)
        return false;
    data->seekg(0, std::ios::end);
    const std::streamoff size = data->tellg();
    data->seekg(0, std::ios::beg);
    std::ofstream out;
    if (size < 0 || !bm::openOutputFileStream(out, path, std::ios::binary | std::ios::trunc))
        return false;
    constexpr std::streamoff kPiece = 2048;
    std::array<char, kPiece> buffer{};
    for (std::streamoff copied = 0; copied < size && *data;) {
        const std::streamoff wanted = std::min(kPiece, size - copied);
        data->read(buffer.data(), wanted);
        const std::streamsize got = data->gcount();
        out.write(buffer.data(), got);
        copied += got;
    }
    return true;
}

} // namespace mac
