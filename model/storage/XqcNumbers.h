#pragma once

#include <cstddef>
#include <cstdint>

// The variable-length number forms of the compact binary block format.
//
// Compact integer: one byte for -120..120 (value + 120), two bytes for magnitudes
// 121..1911 (241.. negative, 248.. positive, then the low byte of magnitude - 120), else
// 0xFF and the 32-bit value big-endian.
//
// Compact real: the value in units of 10^-k (k up to the encoder's digits) when that
// fits 6, 10 or 15 bits, else 0x70 and the value as a little-endian float. Reals come
// back with single precision.
namespace xqc {

// Both encoders write at most maxNumberBytes to out and answer how many they wrote.
constexpr int maxNumberBytes = 5;
int encodeCompactInt(char *out, std::int32_t value);

// Writes reals with a number of decimal digits; 4 unless told otherwise.
class RealEncoder {
public:
    int digits() const { return digits_; }
    void setDigits(int digits);
    int encode(char *out, double value) const;

private:
    int digits_ = 4;
    double epsilon_ = 0.0001;
};

// Reads numbers from [data + pos, data + end). Each answers false, leaving pos where it
// was, when the number runs past end.
bool readCompactInt(const unsigned char *data, std::size_t end, std::size_t &pos,
                    std::int32_t &value);
bool readCompactReal(const unsigned char *data, std::size_t end, std::size_t &pos, float &value);
// The same without the single-precision step: a scaled integer comes back as the
// nearest double to mantissa / 10^k, so deltas such as 0.1 add up exactly as written.
bool readCompactReal(const unsigned char *data, std::size_t end, std::size_t &pos, double &value);

} // namespace xqc
