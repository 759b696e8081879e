#pragma once

#include <string>

namespace bm {

// Creates one folder; 0 on success, -1 on failure.
int makeDirectory(const std::string &path);
// Creates a folder and every missing parent. A failure is reported on the diagnostic
// stream ("File error: couldn't create directory ...") and answers false.
bool createDirectories(const std::string &path);
// Deletes a folder with everything below it, announcing each entry on standard output.
// Links are deleted themselves, never followed: nothing outside the tree is touched,
// and a path that is itself a link only loses the link.
void removeDirectoryTree(const std::string &path);
// Copies the tree below source into destination (created when missing). Hidden entries
// and devices are left out; links are copied as links. Existing destination files are
// left alone and count as failed copies. True only when source is a folder and every
// copy succeeded.
bool copyDirectory(const std::string &source, const std::string &destination);
// Copies one file, keeping its permission bits; never overwrites an existing file.
bool copyFile(const std::string &source, const std::string &destination);

} // namespace bm
