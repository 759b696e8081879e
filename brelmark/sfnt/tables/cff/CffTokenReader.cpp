#include "brelmark/sfnt/tables/cff/CffTokenReader.h"

#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/tables/cff/CffCodes.h"
#include "brelmark/sfnt/tables/cff/CffIndex.h"
#include "brelmark/sfnt/tables/cff/CharstringEncoding.h"

#include <cmath>
#include <locale>
#include <sstream>
#include <string>

namespace ot {

namespace {

constexpr int kCffMaxRealNibbles = 64;
constexpr std::size_t kCffMaxRealText = 128;

// Single precision, as the real was written, then kept to seven decimals.
double parseCffReal(const std::string &text)
{
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    float value = 0;
    in >> value;
    return std::round(static_cast<double>(value) * 1e7) / 1e7;
}

} // namespace

void CffTokenReader::setData(const std::uint8_t *bytes, std::size_t start, std::size_t length, std::int32_t capacity)
{
    data = bytes;
    position = start;
    end = start + length;
    stack.setCapacity(capacity);
}

void CffTokenReader::setEntry(const CffIndex &index, std::size_t i, std::int32_t capacity)
{
    const std::uint8_t *bytes = index.entryData(i);
    setData(bytes, 0, bytes ? index.entrySize(i) : 0, capacity);
}

std::uint8_t CffTokenReader::readByte()
{
    if (position >= end || !data)
        throw Exception{kCffTokenPastEnd};
    return data[position++];
}

void CffTokenReader::readDictReal()
{
    static const char *const kNibbleText[16] = {"0", "1", "2", "3", "4", "5", "6", "7",
                                                "8", "9", ".", "E", "E-", "", "-", ""};
    std::string text;
    int nibbles = 0;
    for (;;) {
        const std::uint8_t b = readByte();
        for (const int nibble : {b >> 4, b & 0xF}) {
            if (nibble == 0xF) {
                stack.pushReal(parseCffReal(text));
                return;
            }
            if (++nibbles > kCffMaxRealNibbles)
                throw Exception{kCffRealTooLong};
            text += kNibbleText[nibble];
            if (text.size() > kCffMaxRealText)
                throw Exception{kCffRealTooLong};
        }
    }
}

int CffTokenReader::nextDictToken()
{
    while (position < end) {
        const std::uint8_t b0 = readByte();
        if (b0 <= 27) {
            if (b0 == 12)
                return kCffEscapeOperator + readByte();
            return b0;
        }
        if (b0 == 31)
            continue;
        if (stack.size() >= stack.capacity())
            throw Exception{kCffDictTooManyOperands};
        if (b0 == 28) {
            const int hi = readByte();
            stack.pushInt(static_cast<std::int16_t>(hi << 8 | readByte()));
        } else if (b0 == 29 || b0 == 255) {
            std::uint32_t v = 0;
            for (int i = 0; i < 4; ++i)
                v = v << 8 | readByte();
            stack.pushInt(static_cast<std::int32_t>(v));
        } else if (b0 == 30) {
            readDictReal();
        } else if (b0 <= 246) {
            stack.pushInt(b0 - 139);
        } else if (b0 <= 250) {
            stack.pushInt((b0 - 247) * 256 + readByte() + 108);
        } else {
            stack.pushInt(-(b0 - 251) * 256 - readByte() - 108);
        }
    }
    return -1;
}

int CffTokenReader::nextCharStringToken()
{
    try {
        while (position < end) {
            const std::uint8_t b0 = readByte();
            if (b0 == 12)
                return kCffEscapeOperator + readByte();
            if (b0 < 32 && b0 != 28)
                return b0;
            if (b0 == 28) {
                const int hi = readByte();
                stack.pushInt(static_cast<std::int16_t>(hi << 8 | readByte()));
            } else if (b0 == 255) {
                std::uint32_t v = 0;
                for (int i = 0; i < 4; ++i)
                    v = v << 8 | readByte();
                stack.pushReal(static_cast<std::int32_t>(v) / 65536.0);
            } else if (b0 <= 246) {
                stack.pushInt(b0 - 139);
            } else if (b0 <= 250) {
                stack.pushInt((b0 - 247) * 256 + readByte() + 108);
            } else {
                stack.pushInt(-(b0 - 251) * 256 - readByte() - 108);
            }
        }
    } catch (const Exception &e) {
        if (e.code != kCffTokenPastEnd)
            throw;
        position = end;
    }
    return -1;
}

} // namespace ot
