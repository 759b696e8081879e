#include "brelmark/files/FileStreams.h"

namespace bm {

namespace {

template <typename Stream>
bool openFileStreamBuffer(Stream &stream, const std::string &path, std::ios::openmode mode)
{
    if (stream.rdbuf()->open(path, mode))
        stream.clear();
    else
        stream.setstate(std::ios::failbit);
    return stream.good();
}

} // namespace

bool openFileStream(std::ifstream &stream, const std::string &path, std::ios::openmode mode)
{
    return openFileStreamBuffer(stream, path, mode | std::ios::in);
}

bool openOutputFileStream(std::ofstream &stream, const std::string &path, std::ios::openmode mode)
{
    return openFileStreamBuffer(stream, path, mode | std::ios::out);
}

bool openIOFileStream(std::fstream &stream, const std::string &path, std::ios::openmode mode)
{
    return openFileStreamBuffer(stream, path, mode);
}

bool readFileBytes(const std::string &path, std::vector<std::uint8_t> &bytes)
{
    bytes.clear();
    std::ifstream stream;
    if (!openFileStream(stream, path) || !stream.seekg(0, std::ios::end))
        return false;
    const std::streamoff size = stream.tellg();
    if (size < 0 || !stream.seekg(0))
        return false;
    bytes.resize(static_cast<std::size_t>(size));
    if (!stream.read(reinterpret_cast<char *>(bytes.data()), size)) {
        bytes.clear();
        return false;
    }
    return true;
}

} // namespace bm
