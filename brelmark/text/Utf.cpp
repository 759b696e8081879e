#include "brelmark/text/Utf.h"

namespace bm {

namespace {

constexpr std::uint32_t kUtfReplacement = 0xFFFD;
constexpr std::uint32_t kUtfMaxCodePoint = 0x10FFFF;

enum class Utf8SequenceCheck { complete, cutOff, illegal };

struct Utf8ByteLimits {
    std::uint8_t low;
    std::uint8_t high;
};

constexpr Utf8ByteLimits kUtf8Continuation = {0x80, 0xBF};

bool utfIsSurrogate(std::uint32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// Bytes in the sequence a lead byte starts; 0 for continuation bytes, the overlong leads
// 0xC0 and 0xC1, and leads of five- and six-byte forms.
int utf8LeadLength(std::uint8_t lead)
{
    if (lead < 0x80)
        return 1;
    if (lead < 0xC2)
        return 0;
    if (lead < 0xE0)
        return 2;
    if (lead < 0xF0)
        return 3;
    return lead < 0xF8 ? 4 : 0;
}

// Where the second byte may lie. The limits after 0xE0 and 0xF0 exclude overlong forms;
// legalOnly also excludes surrogates (after 0xED) and values above 0x10FFFF (after 0xF4).
Utf8ByteLimits utf8SecondByteLimits(std::uint8_t lead, bool legalOnly)
{
    switch (lead) {
    case 0xE0: return {0xA0, 0xBF};
    case 0xF0: return {0x90, 0xBF};
    case 0xED: return {0x80, legalOnly ? std::uint8_t(0x9F) : std::uint8_t(0xBF)};
    case 0xF4: return {0x80, legalOnly ? std::uint8_t(0x8F) : std::uint8_t(0xBF)};
    default: return kUtf8Continuation;
    }
}

// Checks the bytes of the sequence that are present, so that a sequence is only reported as
// cut off when more input could still complete it.
Utf8SequenceCheck checkUtf8SequenceAt(const std::uint8_t *source, const std::uint8_t *sourceEnd,
                                      bool legalOnly, int &length)
{
    length = utf8LeadLength(*source);
    if (length == 0 || (legalOnly && *source > 0xF4))
        return Utf8SequenceCheck::illegal;
    for (int i = 1; i < length; ++i) {
        if (source + i == sourceEnd)
            return Utf8SequenceCheck::cutOff;
        const Utf8ByteLimits limits = i == 1 ? utf8SecondByteLimits(*source, legalOnly) : kUtf8Continuation;
        if (source[i] < limits.low || source[i] > limits.high)
            return Utf8SequenceCheck::illegal;
    }
    return Utf8SequenceCheck::complete;
}

std::uint32_t decodeUtf8At(const std::uint8_t *source, int length)
{
    static const std::uint8_t leadMasks[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    std::uint32_t c = source[0] & leadMasks[length];
    for (int i = 1; i < length; ++i)
        c = (c << 6) | (source[i] & 0x3F);
    return c;
}

int utf8BytesForCodePoint(std::uint32_t c)
{
    if (c < 0x80)
        return 1;
    if (c < 0x800)
        return 2;
    return c < 0x10000 ? 3 : 4;
}

void writeUtf8At(std::uint32_t c, int length, std::uint8_t *target)
{
    static const std::uint8_t leadMarks[] = {0, 0x00, 0xC0, 0xE0, 0xF0};
    for (int i = length - 1; i > 0; --i) {
        target[i] = static_cast<std::uint8_t>(0x80 | (c & 0x3F));
        c >>= 6;
    }
    target[0] = static_cast<std::uint8_t>(leadMarks[length] | c);
}

} // namespace

UtfResult convertUtf8ToUtf32(const std::uint8_t *&source, const std::uint8_t *sourceEnd,
                             std::uint32_t *&target, std::uint32_t *targetEnd, UtfStrictness strictness)
{
    UtfResult result = utfOk;
    while (source < sourceEnd) {
        int length = 0;
        const Utf8SequenceCheck check = checkUtf8SequenceAt(source, sourceEnd, false, length);
        if (check == Utf8SequenceCheck::cutOff)
            return utfSourceCutOff;
        if (check == Utf8SequenceCheck::illegal)
            return utfIllegal;
        if (target >= targetEnd)
            return utfTargetFull;
        std::uint32_t c = decodeUtf8At(source, length);
        if (utfIsSurrogate(c)) {
            if (strictness == utfStrict)
                return utfIllegal;
            c = kUtfReplacement;
        } else if (c > kUtfMaxCodePoint) {
            c = kUtfReplacement;
            result = utfIllegal;
        }
        *target++ = c;
        source += length;
    }
    return result;
}

UtfResult convertUtf32ToUtf8(const std::uint32_t *&source, const std::uint32_t *sourceEnd,
                             std::uint8_t *&target, std::uint8_t *targetEnd, UtfStrictness strictness)
{
    UtfResult result = utfOk;
    while (source < sourceEnd) {
        std::uint32_t c = *source;
        bool outOfRange = false;
        if (utfIsSurrogate(c)) {
            if (strictness == utfStrict)
                return utfIllegal;
            c = kUtfReplacement;
        } else if (c > kUtfMaxCodePoint) {
            c = kUtfReplacement;
            outOfRange = true;
        }
        const int length = utf8BytesForCodePoint(c);
        if (targetEnd - target < length)
            return utfTargetFull;
        writeUtf8At(c, length, target);
        target += length;
        ++source;
        if (outOfRange)
            result = utfIllegal;
    }
    return result;
}

bool utf8SequenceIsLegal(const std::uint8_t *source, const std::uint8_t *sourceEnd)
{
    int length = 0;
    return source < sourceEnd
           && checkUtf8SequenceAt(source, sourceEnd, true, length) == Utf8SequenceCheck::complete;
}

} // namespace bm
