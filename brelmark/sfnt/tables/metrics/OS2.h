#pragma once

#include "brelmark/records/EmbeddingRights.h"
#include "brelmark/sfnt/Table.h"
#include "brelmark/style/FsSelection.h"
#include "brelmark/style/Panose.h"

#include <bitset>
#include <cstdint>
#include <string>

namespace ot {

// The OS/2 and Windows metrics table, its bit fields decoded. Versions 0 to 5 are read
// and written with the fields each version has.
class tOS2 : public Table {
public:
    std::uint16_t version = 4;
    std::int16_t xAvgCharWidth = 0;
    std::uint16_t usWeightClass = 400;
    std::uint16_t usWidthClass = 5;
    bm::EmbeddingRights embedding; // fsType
    // Metric defaults are fractions of a 2048-unit em, rounded half up.
    std::int16_t ySubscriptXSize = 205;     // 0.1
    std::int16_t ySubscriptYSize = 205;     // 0.1
    std::int16_t ySubscriptXOffset = 0;
    std::int16_t ySubscriptYOffset = 287;   // 0.14
    std::int16_t ySuperscriptXSize = 205;   // 0.1
    std::int16_t ySuperscriptYSize = 205;   // 0.1
    std::int16_t ySuperscriptXOffset = 0;
    std::int16_t ySuperscriptYOffset = 963; // 0.47
    std::int16_t yStrikeoutSize = 102;      // 0.05
    std::int16_t yStrikeoutPosition = 512;  // 0.25
    std::int16_t sFamilyClass = 0;
    bm::Panose panose;
    std::bitset<128> ulUnicodeRange; // bit 32 * i + j is bit j of ulUnicodeRange(i + 1)
    std::string achVendID = "ZORV";  // up to four characters
    bm::FsSelection fsSelection;
    std::uint16_t usFirstCharIndex = 0;
    std::uint16_t usLastCharIndex = 0;
    std::int16_t sTypoAscender = 1434;  // 0.7
    std::int16_t sTypoDescender = -410; // 0.2 below the baseline
    std::int16_t sTypoLineGap = 102;    // 0.05
    std::uint16_t usWinAscent = 0;
    std::uint16_t usWinDescent = 0;
    std::bitset<64> ulCodePageRange; // from version 1
    std::int16_t sxHeight = 1024;    // from version 2
    std::int16_t sCapHeight = 1434;  // 0.7
    std::uint16_t usDefaultChar = 0;
    std::uint16_t usBreakChar = 32;
    std::uint16_t usMaxContext = 0;
    std::uint16_t usLowerOpticalPointSize = 0; // from version 5, in twentieths of a point
    std::uint16_t usUpperOpticalPointSize = 0xFFFF;

    tOS2();
    // A copy is a plain record of the values; it keeps the owner.
    tOS2(const tOS2 &) = default;
    tOS2 &operator=(const tOS2 &) = default;

    // kReadError (kWriteError) without a stream or when it fails.
    void read(const BinaryStream *stream) override;
    void write(const BinaryStream *stream) override;
    // The average advance width and the first and last character from the container's
    // glyph records.
    void prepare() override;
};

} // namespace ot
