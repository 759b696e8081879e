#pragma once

#include <cstdint>
#include <iosfwd>

namespace ot {

// Codes raised by the big-endian streams; other sfnt code throws codes of its own.
constexpr std::int32_t kReadError = 2;  // reading or seeking: no input, or input not good
constexpr std::int32_t kWriteError = 6; // writing: no output, or output not good
constexpr std::int32_t kCancelled = 34; // a progress callback asked an import or export to stop

// The one exception type of the sfnt layer, thrown by value.
struct Exception {
    std::int32_t code = 0;

    // Writes "Error (OT exception): <code>" and a line end (to std::cerr by default).
    void report() const;
    void report(std::ostream &out) const;
};

// Reports why an import or export ended on std::cerr: a cancel as "Operation was
// cancelled by user", any other code as report does.
void reportOperationFailure(const Exception &e);

} // namespace ot
