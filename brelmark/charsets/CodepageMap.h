#pragma once

#include <array>
#include <cstdint>

namespace bm {

// A built-in single-byte code page: the Unicode value of each code.
struct CodepageMap {
    // Bit of the OS/2 code page ranges the map stands for; 0xFFFF for none.
    std::int32_t rangeBit;
    std::int32_t unicode[256];

    // The lowest code holding the value; 0xFFFF when none or without a map.
    static int codeForUnicode(const CodepageMap *map, std::int32_t value);
    // -1 without a map.
    static std::int32_t unicodeAt(const CodepageMap *map, int code);
};

constexpr int codepageMapCount = 28;
// The maps in index order: 0..8 Windows 1252, 1250, 1251, 1253..1258; 9 Mac OS Roman;
// 10 KOI8-R; 11 ISO 8859-2; 12 IBM 437; 13 EBCDIC 500; 14..25 DOS 737, 775, 850, 852,
// 855, 857, 860, 861, 863, 865, 866, 869; 26 EBCDIC 875; 27 symbol (U+F000 + code).
extern const CodepageMap codepageMaps[codepageMapCount];

// Null for an index outside 0..27.
const CodepageMap *codepageMap(int index);

struct CodepageRangeName {
    int bit;
    const char *text;
};
// The OS/2 code page range bits that have names, by bit.
extern const std::array<CodepageRangeName, 34> codepageRangeNames;

// Null when the bit has no name.
const char *codepageRangeName(int bit);
// The range name of the map's bit; null for an index outside 0..27 or an unnamed bit.
const char *codepageMapName(int index);

} // namespace bm
