#pragma once

#include <cstdint>
#include <cstring>

namespace ot {

// A 64-bit multiply-and-fold mix of the values fed to it, one step per value: the digests
// of kept source records are taken at import and again at every export, so a digest must
// cost little more than reading the outline.
class OutlineDigest {
public:
    void add(std::uint64_t value)
    {
        value_ = (value_ ^ value) * 0x9E3779B97F4A7C15ULL;
        value_ ^= value_ >> 29;
    }
    void addDouble(double value)
    {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        add(bits);
    }
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 0xCBF29CE484222325ULL;
};

} // namespace ot
