#include "brelmark/records/Color.h"

#include "brelmark/geometry/curves/Point.h"

#include <charconv>

namespace bm {

namespace {

constexpr double kColorChannelMax = 65535;
constexpr std::size_t kColorTextLength = 17;

int colorChannelValue(double v)
{
    if (!(v > 0)) // NaN reads as 0
        return 0;
    if (v > 1)
        v = 1;
    return roundHalfAway(v * kColorChannelMax);
}

void appendColorChannel(std::string &out, double v)
{
    static const char digits[] = "0123456789abcdef";
    const int value = colorChannelValue(v);
    for (int shift = 12; shift >= 0; shift -= 4)
        out += digits[(value >> shift) & 0xf];
}

} // namespace

std::string Color::toText() const
{
    std::string text = "#";
    for (double v : {r, g, b, a})
        appendColorChannel(text, v);
    return text;
}

bool Color::fromText(const std::string &text)
{
    if (text.size() != kColorTextLength || text[0] != '#')
        return false;
    const char *p = text.data() + 1;
    const char *const end = text.data() + text.size();
    double channels[4];
    for (double &channel : channels) {
        unsigned value = 0;
        const char *groupEnd = end - p > 4 ? p + 4 : end;
        const auto result = std::from_chars(p, groupEnd, value, 16);
        if (result.ec != std::errc())
            return false;
        channel = value / kColorChannelMax;
        p = result.ptr;
    }
    r = channels[0];
    g = channels[1];
    b = channels[2];
    a = channels[3];
    return true;
}

} // namespace bm
