#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace bm {

// Unicode values of the 256 codes that share their upper bits (code >> 8 == high).
struct CodepageBlock {
    std::int32_t high = 0;
    std::array<std::int32_t, 256> unicode{}; // 0: no value
};

// A legacy character set: codes 0 to 0xFFFFFF mapped to Unicode values, read from a
// "%%MORVANE CODEPAGE: number; name" file.
struct Codepage {
    static constexpr std::int32_t kCodeLimit = 0x1000000;

    std::string name;
    std::string group;
    std::string source;
    std::uint16_t number = 0xFFFF; // 0xFFFF until read or when the header's is not a number
    std::int32_t index = -1;       // position in the sorted list
    CodepageBlock firstBlock;      // codes 0 to 255
    std::vector<CodepageBlock> moreBlocks; // in the order their first code appeared

    // False for a bad stream or header; lines that do not parse are skipped.
    bool load(std::istream &in);

    // 0 for a code without a value or outside 0 to 0xFFFFFF.
    std::int32_t unicodeAt(std::int32_t code) const;
    // Codes outside 0 to 0xFFFFFF are ignored.
    void setUnicode(std::int32_t code, std::int32_t value);

private:
    void readLine(std::string_view line);
};

} // namespace bm
