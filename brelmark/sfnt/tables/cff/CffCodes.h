#pragma once

#include <cstdint>

namespace ot {

// Codes of the CFF and CFF2 tables and their charstring machinery.
constexpr std::int32_t kCffBadOffSize = 25;       // INDEX offSize not 1 to 4
constexpr std::int32_t kCffFvarMissing = 33;      // CFF2 without "fvar"
constexpr std::int32_t kCffNoName = 35;           // empty Name INDEX
constexpr std::int32_t kCffNoTopDict = 36;        // empty Top DICT INDEX or first Top DICT
constexpr std::int32_t kCffTokenPastEnd = 37;     // a DICT token runs past its data
constexpr std::int32_t kCffDictTooManyOperands = 38;
constexpr std::int32_t kCffStackFull = 39;        // or an operand position out of range
constexpr std::int32_t kCffTooFewOperands = 40;
constexpr std::int32_t kCffRealTooLong = 41;
constexpr std::int32_t kCffMultipleMaster = 42;
constexpr std::int32_t kCffNoCharStrings = 44;
constexpr std::int32_t kCffCharStringFailed = 45;
constexpr std::int32_t kCffBadSubroutine = 46;    // no subroutines, or number out of range
constexpr std::int32_t kCffDivideByZero = 47;
constexpr std::int32_t kCffNegativeSqrt = 48;
constexpr std::int32_t kCffNegativeRoll = 49;
constexpr std::int32_t kCffTransientIndex = 50;
constexpr std::int32_t kCffNoGlyph = 51;
constexpr std::int32_t kCffNoReader = 52;
constexpr std::int32_t kCffHvarMissing = 54;
constexpr std::int32_t kCffNoVariationStore = 55;
constexpr std::int32_t kCffAxisCountMismatch = 56;
constexpr std::int32_t kCffVsindexMisplaced = 57; // after a blend, or in a private DICT
constexpr std::int32_t kCffNoRegions = 58;
constexpr std::int32_t kCffBadVsindex = 59;
// Subroutine calls nested deeper than the nesting limit (or a subroutine calling itself).
constexpr std::int32_t kCffSubroutinesTooDeep = 60;
// A glyph's program runs more operators than the limit (calls that multiply each other).
constexpr std::int32_t kCffTooManyOperators = 61;

// Deepest subroutine nesting a charstring may use.
constexpr int kCffMaxSubroutineDepth = 10;
// Most operators one glyph's program may run, subroutines included: a charstring holds at
// most 65,535 bytes, so a real glyph stays far below, while nested calls that each call
// the next level many times would otherwise run for hours.
constexpr std::int32_t kCffMostOperatorsPerGlyph = 1 << 18;

} // namespace ot
