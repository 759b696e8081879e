#include "brelmark/files/WideText.h"

#include "brelmark/text/Utf.h"

#include <cstdint>

namespace bm {

namespace {

constexpr char16_t kWideReplacement = 0xFFFD;

int wideLegalSequenceLength(std::uint8_t lead)
{
    if (lead < 0x80)
        return 1;
    if (lead < 0xE0)
        return 2;
    return lead < 0xF0 ? 3 : 4;
}

void wideAppendCodePoint(std::u16string &out, std::uint32_t c)
{
    if (c < 0x10000) {
        out.push_back(static_cast<char16_t>(c));
        return;
    }
    c -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
}

void narrowAppendCodePoint(std::string &out, std::uint32_t c)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

} // namespace

std::u16string toWide(std::string_view utf8)
{
    utf8 = utf8.substr(0, utf8.find('\0'));
    const auto *p = reinterpret_cast<const std::uint8_t *>(utf8.data());
    const auto *end = p + utf8.size();
    std::u16string out;
    out.reserve(utf8.size());
    while (p < end) {
        if (!utf8SequenceIsLegal(p, end)) {
            out.push_back(kWideReplacement);
            ++p;
            continue;
        }
        static const std::uint8_t leadMasks[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
        const int length = wideLegalSequenceLength(*p);
        std::uint32_t c = p[0] & leadMasks[length];
        for (int i = 1; i < length; ++i)
            c = (c << 6) | (p[i] & 0x3F);
        wideAppendCodePoint(out, c);
        p += length;
    }
    return out;
}

std::string toNarrow(std::u16string_view utf16)
{
    utf16 = utf16.substr(0, utf16.find(u'\0'));
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        std::uint32_t c = utf16[i];
        const bool high = c >= 0xD800 && c <= 0xDBFF;
        const bool low = c >= 0xDC00 && c <= 0xDFFF;
        if (high && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        } else if (high || low) {
            c = kWideReplacement;
        }
        narrowAppendCodePoint(out, c);
    }
    return out;
}

} // namespace bm
