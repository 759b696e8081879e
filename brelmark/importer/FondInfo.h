#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace bm {

// One kerning pair of a Mac FOND family: character codes and a 4.12 fixed value in ems.
struct FondKerningPair {
    std::uint8_t first = 0;
    std::uint8_t second = 0;
    std::int16_t value = 0;
};

// What the import takes from one entry of a Mac FOND family resource.
struct FondInfo {
    bool bold = false;
    bool italic = false;
    std::string postscriptName;
    std::string baseName;   // the family's base font name
    std::string styleName;  // the entry's style name
    std::string familyName; // the FOND resource's name
    double ascent = 0.75;   // fractions of the em
    double descent = -0.25;
    double leading = 0;
    std::int16_t fontId = 0; // resource id of the entry's font
    std::vector<FondKerningPair> kerning;
    std::map<std::uint8_t, std::string> encoding; // the family's own glyph names for codes

    void reset() { *this = FondInfo(); }
};

} // namespace bm
