#pragma once

#include "brelmark/hinting/HintingMaxima.h"
#include "brelmark/sfnt/Table.h"

#include <cstdint>

namespace ot {

constexpr std::uint32_t kMaxpVersion05 = 0x00005000; // numGlyphs only (CFF outlines)
constexpr std::uint32_t kMaxpVersion10 = 0x00010000;

// The maximum profile table.
class tMaxp : public Table {
public:
    std::uint16_t numGlyphs = 0;
    std::uint32_t version = kMaxpVersion10;
    std::uint16_t maxPoints = 0;
    std::uint16_t maxContours = 0;
    std::uint16_t maxCompositePoints = 0;
    std::uint16_t maxCompositeContours = 0;
    std::uint16_t maxZones = 0;
    std::uint16_t maxTwilightPoints = 0;
    std::uint16_t maxStorage = 0;
    std::uint16_t maxFunctionDefs = 0;
    std::uint16_t maxInstructionDefs = 0;
    std::uint16_t maxStackElements = 0;
    std::uint16_t maxSizeOfInstructions = 0;
    std::uint16_t maxComponentElements = 0;
    std::uint16_t maxComponentDepth = 0;

    tMaxp();

    // The six maxima that hinting decides.
    bm::HintingMaxima hintingMaxima() const;
    void setHintingMaxima(const bm::HintingMaxima &maxima);

    // kUnsupportedVersion for a version other than 0.5 and 1.0.
    void read(const BinaryStream *stream) override;
    // The thirteen maxima only for version 1.0.
    void write(const BinaryStream *stream) override;
    // The values come from the outline table and the export driver: nothing to derive.
    void prepare() override;
};

} // namespace ot
