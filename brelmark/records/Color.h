#pragma once

#include <string>

namespace bm {

// A colour with red, green, blue and alpha channels in 0..1.
struct Color {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 0;

    constexpr Color() = default;
    constexpr Color(double r_, double g_, double b_, double a_) : r(r_), g(g_), b(b_), a(a_) {}

    // "#rrrrggggbbbbaaaa": four groups of four lower-case hex digits, each channel
    // clamped to 0..1 and scaled to 0..65535.
    std::string toText() const;
    // Reads the form toText writes (17 characters, a leading '#', groups of up to four
    // hex digits). Any other text leaves the colour unchanged and answers false.
    bool fromText(const std::string &text);
};

} // namespace bm
