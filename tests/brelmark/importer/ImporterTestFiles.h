#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bmtest {

std::string readWholeFile(const std::string &path);

// One entry of a zip archive made for a test.
struct ZipEntry {
    std::string name;
    std::string content;
    bool symbolicLink = false; // content is then the link's target
};

// Writes a zip archive of the entries, in order; false when minizip fails.
bool writeZip(const std::string &path, const std::vector<ZipEntry> &entries);

// A font collection of the given sfnt files: each face's table offsets are moved by the
// face's position, as a collection counts them from the start of the file. The faces'
// positions are appended to facePositions.
std::string makeCollection(const std::vector<std::string> &faces, std::vector<std::uint32_t> &facePositions);

} // namespace bmtest
