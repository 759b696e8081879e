#include "brelmark/xml/XmlText.h"

#include "brelmark/charsets/CodepageMap.h"
#include "brelmark/text/Utf.h"

#include <cstdio>

namespace bm {

namespace {

// Length of the UTF-8 sequence that the lead byte starts (the lead is legal).
std::size_t xmlSequenceLength(std::uint8_t lead)
{
    return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

std::uint32_t xmlDecodeLegalSequence(const std::uint8_t *p, std::size_t length)
{
    static const std::uint8_t leadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    std::uint32_t value = p[0] & leadMask[length];
    for (std::size_t i = 1; i < length; ++i)
        value = (value << 6) | (p[i] & 0x3Fu);
    return value;
}

// Characters XML 1.0 does not allow, even as references.
bool isXmlForbidden(std::uint32_t c)
{
    return (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0xFFFE || c == 0xFFFF;
}

void appendXmlCharacter(std::string &out, std::uint32_t c)
{
    switch (c) {
    case '"': out += "&quot;"; return;
    case '&': out += "&amp;"; return;
    case '\'': out += "&#39;"; return;
    case '<': out += "&lt;"; return;
    case '>': out += "&gt;"; return;
    default: break;
    }
    if (c < 0x80) {
        out += static_cast<char>(c);
        return;
    }
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "&#x%x;", static_cast<unsigned>(c));
    out += buffer;
}

} // namespace

std::string xmlEscape(std::string_view text)
{
    const CodepageMap *western = codepageMap(0);
    const auto *p = reinterpret_cast<const std::uint8_t *>(text.data());
    const std::uint8_t *end = p + text.size();
    std::string out;
    out.reserve(text.size());
    while (p < end) {
        std::uint32_t c;
        if (utf8SequenceIsLegal(p, end)) {
            const std::size_t length = xmlSequenceLength(*p);
            c = xmlDecodeLegalSequence(p, length);
            p += length;
        } else {
            const std::int32_t mapped = CodepageMap::unicodeAt(western, *p++);
            c = mapped < 0 ? 0x20 : static_cast<std::uint32_t>(mapped);
        }
        if (!isXmlForbidden(c))
            appendXmlCharacter(out, c);
    }
    return out;
}

std::string xmlCharRef(std::uint32_t unicode)
{
    const bool alnum = (unicode >= '0' && unicode <= '9') || (unicode >= 'a' && unicode <= 'z')
                       || (unicode >= 'A' && unicode <= 'Z');
    if (alnum)
        return std::string(1, static_cast<char>(unicode));
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "&#x%x;", static_cast<unsigned>(unicode));
    return buffer;
}

std::string hexUnicode(std::uint32_t unicode)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.4X", static_cast<unsigned>(unicode));
    return buffer;
}

} // namespace bm
