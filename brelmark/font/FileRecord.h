#pragma once

#include <cstdint>
#include <string>

namespace bm {

// Where a font or style came from. The fields after macintoshFONDFamilyID are carried for
// readers and writers.
struct FileRecord {
    std::string path;
    std::uint8_t kind = 0;
    std::uint16_t macintoshFONDFamilyID = 0;
    std::uint8_t flags = 0;
    std::int32_t value1 = 0;
    std::int32_t value2 = 0;
    std::string note;
};

} // namespace bm
