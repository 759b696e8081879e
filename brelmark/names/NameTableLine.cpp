#include "brelmark/names/NameTableLine.h"

#include <cstdint>

namespace bm {

namespace {

// Whitespace as C's isspace in the "C" locale (a CR before the LF is one).
bool isNameTableSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

int nameTableDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    return 99;
}

// A C "%i" number at pos; false when there is none or it leaves the 32-bit range.
bool readNameTableNumber(std::string_view line, std::size_t &pos, std::int64_t &value)
{
    bool negative = false;
    if (pos < line.size() && (line[pos] == '+' || line[pos] == '-'))
        negative = line[pos++] == '-';
    int base = 10;
    if (pos < line.size() && line[pos] == '0') {
        base = 8;
        const bool hexPrefix = pos + 2 < line.size() && (line[pos + 1] | 0x20) == 'x'
                               && nameTableDigitValue(line[pos + 2]) < 16;
        if (hexPrefix) {
            base = 16;
            pos += 2;
        }
    }
    const std::size_t start = pos;
    value = 0;
    for (; pos < line.size() && nameTableDigitValue(line[pos]) < base; ++pos) {
        value = value * base + nameTableDigitValue(line[pos]);
        if (value > 0x7FFFFFFF + std::int64_t(negative))
            return false;
    }
    if (negative)
        value = -value;
    return pos > start;
}

} // namespace

bool parseNameTableLine(std::string_view line, NameTable::Entry &entry)
{
    if (line.empty() || line[0] == '%' || line.size() > nameTableMaxLine)
        return false;
    std::size_t pos = 0;
    while (pos < line.size() && isNameTableSpace(line[pos]))
        ++pos;
    std::int64_t value = 0;
    if (!readNameTableNumber(line, pos, value) || value < 0)
        return false;
    // The name must be set off from the number by whitespace.
    const std::size_t afterNumber = pos;
    while (pos < line.size() && isNameTableSpace(line[pos]))
        ++pos;
    if (pos == afterNumber || pos == line.size())
        return false;
    std::size_t end = pos;
    while (end < line.size() && !isNameTableSpace(line[end]))
        ++end;
    std::string_view name = line.substr(pos, end - pos);
    if (name.size() > nameTableMaxName)
        return false;

    const char marker = name[0];
    const bool marked = marker == '!' || marker == '>' || marker == '<';
    if (marked)
        name.remove_prefix(1);
    if (name.empty())
        return false;
    entry.name.assign(name);
    entry.unicode = static_cast<std::int32_t>(value);
    entry.secondary = marked;
    entry.friendly = marker == '>';
    entry.alternative = marker == '<';
    return true;
}

} // namespace bm
