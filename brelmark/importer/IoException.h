#pragma once

#include <cstdint>

namespace io {

// Codes of the file-import layer.
constexpr std::int32_t kPathWithoutName = 1001;     // neither a file name nor an extension
constexpr std::int32_t kPathNotReadable = 1002;     // neither a folder nor a readable file
constexpr std::int32_t kNoFondRecord = 1003;        // Mac naming asked without a FOND record
constexpr std::int32_t kTooManyCollectionFaces = 1005;
constexpr std::int32_t kNoStyle = 1006;

// The exception of the file-import layer, thrown by value.
struct Exception {
    std::int32_t code = 0;
};

} // namespace io
