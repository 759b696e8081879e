#include "brelmark/files/Paths.h"

#include "brelmark/files/FileChecks.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <vector>

#include <unistd.h>

namespace bm {

namespace {

bool pathEndsInSeparator(std::string_view path)
{
    return !path.empty() && (path.back() == '/' || path.back() == '\\');
}

} // namespace

void PathParts::parse(std::string_view path)
{
    folder.clear();
    name.clear();
    extension.clear();
    splitPath(path, folder, name);
    const std::size_t point = name.rfind('.');
    if (point != std::string::npos) {
        extension = name.substr(point);
        name.erase(point);
    }
}

void splitPath(std::string_view path, std::string &folder, std::string &name)
{
    const std::size_t separator = path.find_last_of("/\\");
    if (separator == std::string_view::npos) {
        folder.clear();
        name = std::string(path);
        return;
    }
    folder = std::string(path.substr(0, separator + 1));
    name = std::string(path.substr(separator + 1));
}

bool absolutePath(const std::string &path, std::string &result)
{
    std::string folder, name;
    splitPath(path, folder, name);
    std::string absolute;
    if (folder.empty() ? !currentDirectory(absolute) : !absoluteFolder(folder, absolute))
        return false;
    if (!absolute.empty() && !pathEndsInSeparator(absolute))
        absolute += '/';
    result = absolute + name;
    return true;
}

bool absoluteFolder(const std::string &folder, std::string &result)
{
    // realpath leaves the process's current directory alone, unlike entering the folder.
    if (!isDirectory(folder))
        return false;
    const std::unique_ptr<char, decltype(&std::free)> resolved(realpath(folder.c_str(), nullptr), &std::free);
    if (!resolved)
        return false;
    result = resolved.get();
    return true;
}

bool currentDirectory(std::string &result)
{
    std::vector<char> buffer(512);
    while (!getcwd(buffer.data(), buffer.size())) {
        if (errno != ERANGE || buffer.size() > 1024 * 1024)
            return false;
        buffer.resize(buffer.size() * 2);
    }
    result = buffer.data();
    return true;
}

int changeDirectory(const std::string &path)
{
    return chdir(path.c_str()) == 0 ? 0 : -1;
}

std::string joinPath(std::string_view folder, std::string_view part)
{
    std::string joined(folder);
    if (!joined.empty() && joined.back() != '/')
        joined += '/';
    joined += part;
    return joined;
}

} // namespace bm
