#pragma once

#include <cstdint>

// The sfnt fixed-point number formats.
namespace bm {

// F2DOT14: x·16384 rounded half away from zero and clamped to the 16-bit range
// (NaN gives 0): 1.0 is 16384, -0.5 is -8192.
std::int16_t toF2Dot14(double x);
// The number an F2DOT14 word stands for: signed top two bits plus the low fourteen / 16384.
double fromF2Dot14(std::int16_t value);
// 16.16 Fixed: floor(x) in the high half and the truncated fraction in the low half,
// clamped to the 32-bit range (NaN gives 0): -1.5 is 0xFFFE8000.
std::int32_t toFixed(double x);

} // namespace bm
