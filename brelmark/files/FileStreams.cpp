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

} // namespace bm
