#pragma once

#include "brelmark/sfnt/tables/cff/CffOperandStack.h"

#include <cstddef>
#include <cstdint>

namespace ot {

class CffIndex;

// Decodes DICT and charstring bytes into operands on its stack and operators (0 to 31;
// 12 x as 1000 + x). The bytes belong to the caller.
class CffTokenReader {
public:
    CffOperandStack stack;
    const std::uint8_t *data = nullptr;
    std::size_t position = 0;
    std::size_t end = 0;

    void setData(const std::uint8_t *bytes, std::size_t start, std::size_t length, std::int32_t capacity);
    // Entry i of an INDEX; an empty range when it has no such entry.
    void setEntry(const CffIndex &index, std::size_t i, std::int32_t capacity);
    bool atEnd() const { return position >= end; }
    // Next byte; kCffTokenPastEnd at the end.
    std::uint8_t readByte();

    // Next operator with its operands pushed, -1 at the end of the data.
    int nextDictToken();
    // The same for charstrings; a token cut short by the end of the data ends them (-1).
    int nextCharStringToken();

private:
    void readDictReal();
};

} // namespace ot
