#pragma once

#include <string>
#include <string_view>

// Paths are UTF-8 byte strings. Both '/' and '\\' separate components when a path is
// split; the library joins components with '/'.
namespace bm {

// The parts of one path: "/x/y/Font.Bold.ufo" gives folder "/x/y/", name "Font.Bold"
// and extension ".ufo".
struct PathParts {
    std::string folder;    // up to and including the last separator; empty without one
    std::string name;      // last component without its extension
    std::string extension; // from the last '.' of the last component, '.' included

    PathParts() = default;
    explicit PathParts(std::string_view path) { parse(path); }
    void parse(std::string_view path);
};

// folder: up to and including the last separator (empty without one); name: the rest.
void splitPath(std::string_view path, std::string &folder, std::string &name);

// The path with its folder made absolute (the current directory when it has none).
// The folder must exist; false leaves result untouched.
bool absolutePath(const std::string &path, std::string &result);
// The canonical absolute form of an existing folder (links resolved); false leaves
// result untouched.
bool absoluteFolder(const std::string &folder, std::string &result);
bool currentDirectory(std::string &result);
// 0 on success, -1 on failure.
int changeDirectory(const std::string &path);

// folder + '/' + part, without doubling a separator already at the end of folder.
std::string joinPath(std::string_view folder, std::string_view part);

} // namespace bm
