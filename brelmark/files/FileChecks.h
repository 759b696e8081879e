#pragma once

#include <cstdint>
#include <string>

namespace bm {

// An existing folder, or a link to one; false for an empty path, a missing path or a file.
bool isDirectory(const std::string &path);
// The path itself is a symbolic link (whatever it points at, or nothing).
bool isSymbolicLink(const std::string &path);
// Anything exists at the path, links included even when dangling.
bool pathExists(const std::string &path);
// A file (not a folder) that can be opened for reading.
bool fileReadable(const std::string &path);
// Seconds since 1970; 0 for an empty or inaccessible path.
std::int64_t fileModificationTime(const std::string &path);

} // namespace bm
