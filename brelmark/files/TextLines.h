#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>

namespace bm {

// Reads one line: it ends at a NUL, a line feed or a carriage return, and the line ends
// that follow directly are dropped too, so blank lines vanish. Answers the line's length;
// 0 (and an empty line) when the stream is not good.
std::int32_t readLine(std::istream &in, std::string &line);

enum class BoundedLine { end, complete, tooLong };

// Reads up to the next line feed (which is dropped; a carriage return stays). A line of
// more than maxLength bytes is consumed whole and answered as tooLong with line empty,
// so that a reader can skip it and go on. end: nothing was left to read.
BoundedLine readBoundedLine(std::istream &in, std::string &line, std::size_t maxLength);

} // namespace bm
