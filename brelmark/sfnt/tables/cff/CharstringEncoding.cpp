#include "brelmark/sfnt/tables/cff/CharstringEncoding.h"


#include <cmath>
#include <cstdio>

namespace ot {

void appendCffOperator(std::vector<std::uint8_t> &out, int op)
{
    if (op >= kCffEscapeOperator) {
        out.push_back(12);
        out.push_back(static_cast<std::uint8_t>(op - kCffEscapeOperator));
    } else {
        out.push_back(static_cast<std::uint8_t>(op));
    }
}

namespace {

// The one- and two-byte integer forms shared by charstrings and DICTs (-1131..1131).
bool appendCffShortInteger(std::vector<std::uint8_t> &out, std::int32_t v)
{
    if (v >= -107 && v <= 107) {
        out.push_back(static_cast<std::uint8_t>(v + 139));
    } else if (v >= 108 && v <= 1131) {
        const std::int32_t w = v - 108;
        out.push_back(static_cast<std::uint8_t>(247 + w / 256));
        out.push_back(static_cast<std::uint8_t>(w % 256));
    } else if (v >= -1131 && v <= -108) {
        const std::int32_t w = -v - 108;
        out.push_back(static_cast<std::uint8_t>(251 + w / 256));
        out.push_back(static_cast<std::uint8_t>(w % 256));
    } else {
        return false;
    }
    return true;
}

void appendCffBigEndian(std::vector<std::uint8_t> &out, std::uint32_t v, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

bool isCffInteger(double value)
{
    return std::abs(value - std::round(value)) < 1e-9 && std::abs(value) < 2147483647.0;
}

} // namespace

void appendCharStringNumber(std::vector<std::uint8_t> &out, double value)
{
    if (isCffInteger(value)) {
        const auto v = static_cast<std::int32_t>(std::lround(value));
        if (appendCffShortInteger(out, v))
            return;
        if (v >= -32768 && v <= 32767) {
            out.push_back(28);
            appendCffBigEndian(out, static_cast<std::uint32_t>(v), 2);
            return;
        }
    }
    out.push_back(255);
    const auto fixed = static_cast<std::int32_t>(std::lround(value * 65536.0));
    appendCffBigEndian(out, static_cast<std::uint32_t>(fixed), 4);
}

void appendDictInteger(std::vector<std::uint8_t> &out, std::int32_t value)
{
    if (appendCffShortInteger(out, value))
        return;
    if (value >= -32768 && value <= 32767) {
        out.push_back(28);
        appendCffBigEndian(out, static_cast<std::uint32_t>(value), 2);
    } else {
        out.push_back(29);
        appendCffBigEndian(out, static_cast<std::uint32_t>(value), 4);
    }
}

void appendDictReal(std::vector<std::uint8_t> &out, double value)
{
    // %g gives the shortest faithful form a DICT needs; it never depends on the locale's
    // decimal point because only digits, '.', 'e', '-' and '+' are mapped below.
    char text[40];
    std::snprintf(text, sizeof text, "%.10g", value);
    std::vector<std::uint8_t> nibbles;
    for (const char *p = text; *p; ++p) {
        const char c = *p;
        if (c >= '0' && c <= '9')
            nibbles.push_back(static_cast<std::uint8_t>(c - '0'));
        else if (c == '.' || c == ',')
            nibbles.push_back(0xA);
        else if (c == '-')
            nibbles.push_back(0xE);
        else if (c == 'e' || c == 'E') {
            if (p[1] == '-') {
                nibbles.push_back(0xC);
                ++p;
            } else {
                nibbles.push_back(0xB);
                if (p[1] == '+')
                    ++p;
            }
        }
    }
    nibbles.push_back(0xF);
    if (nibbles.size() % 2)
        nibbles.push_back(0xF);
    out.push_back(30);
    for (std::size_t i = 0; i < nibbles.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(nibbles[i] << 4 | nibbles[i + 1]));
}

void appendDictNumber(std::vector<std::uint8_t> &out, double value)
{
    if (isCffInteger(value))
        appendDictInteger(out, static_cast<std::int32_t>(std::lround(value)));
    else
        appendDictReal(out, value);
}

std::int32_t cffSubroutineBias(std::size_t count)
{
    if (count < 1240)
        return 107;
    if (count < 33900)
        return 1131;
    return 32768;
}

} // namespace ot
