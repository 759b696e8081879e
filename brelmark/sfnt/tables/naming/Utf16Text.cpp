#include "brelmark/sfnt/tables/naming/Utf16Text.h"

#include "brelmark/text/Utf.h"

namespace ot {

namespace {

bool utf16IsHigh(std::uint32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool utf16IsLow(std::uint32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

void appendUtf8Of(std::string &out, std::uint32_t c)
{
    const auto put = [&](std::uint32_t byte) { out.push_back(static_cast<char>(byte)); };
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        put(0xC0 | c >> 6);
        put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        put(0xE0 | c >> 12);
        put(0x80 | (c >> 6 & 0x3F));
        put(0x80 | (c & 0x3F));
    } else {
        put(0xF0 | c >> 18);
        put(0x80 | (c >> 12 & 0x3F));
        put(0x80 | (c >> 6 & 0x3F));
        put(0x80 | (c & 0x3F));
    }
}

} // namespace

std::string codePointsToUtf8(const std::vector<std::uint32_t> &codePoints)
{
    std::string out;
    out.reserve(codePoints.size());
    for (const std::uint32_t c : codePoints)
        appendUtf8Of(out, c <= 0x10FFFF ? c : 0xFFFD);
    return out;
}

std::string utf16BigEndianToUtf8(const std::uint8_t *bytes, std::size_t count)
{
    std::vector<std::uint32_t> codePoints;
    codePoints.reserve(count / 2);
    const std::size_t units = count / 2;
    for (std::size_t i = 0; i < units; ++i) {
        std::uint32_t unit = std::uint32_t{bytes[2 * i]} << 8 | bytes[2 * i + 1];
        if (utf16IsHigh(unit)) {
            if (i + 1 == units)
                break;
            const std::uint32_t next = std::uint32_t{bytes[2 * i + 2]} << 8 | bytes[2 * i + 3];
            if (utf16IsLow(next)) {
                unit = 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00);
                ++i;
            }
        }
        codePoints.push_back(unit);
    }
    return codePointsToUtf8(codePoints);
}

std::vector<std::uint16_t> utf8ToUtf16(const std::string &text)
{
    std::vector<std::uint32_t> codePoints(text.size());
    const auto *source = reinterpret_cast<const std::uint8_t *>(text.data());
    std::uint32_t *target = codePoints.data();
    const bm::UtfResult result = bm::convertUtf8ToUtf32(source, source + text.size(), target,
                                                        codePoints.data() + codePoints.size(), bm::utfStrict);
    std::vector<std::uint16_t> units;
    if (result != bm::utfOk) {
        for (const char c : text)
            units.push_back(static_cast<unsigned char>(c));
        return units;
    }
    codePoints.resize(static_cast<std::size_t>(target - codePoints.data()));
    for (const std::uint32_t c : codePoints) {
        if (c < 0x10000) {
            units.push_back(static_cast<std::uint16_t>(c));
        } else {
            units.push_back(static_cast<std::uint16_t>(0xD800 + ((c - 0x10000) >> 10)));
            units.push_back(static_cast<std::uint16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        }
    }
    return units;
}

std::vector<std::uint8_t> utf16ToBigEndian(const std::vector<std::uint16_t> &units)
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(2 * units.size());
    for (const std::uint16_t unit : units) {
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
        bytes.push_back(static_cast<std::uint8_t>(unit));
    }
    return bytes;
}

} // namespace ot
