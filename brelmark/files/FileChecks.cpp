#include "brelmark/files/FileChecks.h"

#include <fstream>

#include <sys/stat.h>

namespace bm {

bool isDirectory(const std::string &path)
{
    struct stat info;
    return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool isSymbolicLink(const std::string &path)
{
    struct stat info;
    return !path.empty() && lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

bool pathExists(const std::string &path)
{
    struct stat info;
    return !path.empty() && lstat(path.c_str(), &info) == 0;
}

bool fileReadable(const std::string &path)
{
    // Opening a folder as a stream succeeds on POSIX systems but reads nothing.
    if (path.empty() || isDirectory(path))
        return false;
    std::ifstream in(path, std::ios::in | std::ios::binary);
    return in.is_open();
}

std::int64_t fileModificationTime(const std::string &path)
{
    struct stat info;
    if (path.empty() || stat(path.c_str(), &info) != 0)
        return 0;
    return static_cast<std::int64_t>(info.st_mtime);
}

} // namespace bm
