#pragma once

#include <cstdint>

// Conversions between UTF-8 bytes and 32-bit code points. Both cursors are advanced past what
// was converted, so after a stop they point at the sequence or code point that stopped it.
namespace bm {

enum UtfResult : int {
    utfOk = 0,           // all of the source was converted
    utfSourceCutOff = 1, // the source ends inside a sequence
    utfTargetFull = 2,   // no room for the next code point
    utfIllegal = 3,      // ill-formed input, or a surrogate in strict mode
};

enum UtfStrictness : int {
    utfStrict = 0,  // a surrogate stops the conversion
    utfLenient = 1, // a surrogate is written as U+FFFD and the conversion goes on
};

// Bad lead or continuation bytes and overlong forms stop the conversion. Values above
// 0x10FFFF are stored as U+FFFD and the conversion goes on; the answer is then utfIllegal
// unless a later stop gives another reason.
UtfResult convertUtf8ToUtf32(const std::uint8_t *&source, const std::uint8_t *sourceEnd,
                             std::uint32_t *&target, std::uint32_t *targetEnd, UtfStrictness strictness);
// Values above 0x10FFFF are written as U+FFFD with the answer utfIllegal, as above.
UtfResult convertUtf32ToUtf8(const std::uint32_t *&source, const std::uint32_t *sourceEnd,
                             std::uint8_t *&target, std::uint8_t *targetEnd, UtfStrictness strictness);
// Whether the bytes at source form one complete, legal UTF-8 sequence (no overlong form,
// no surrogate, nothing above 0x10FFFF). Only the first sequence is examined.
bool utf8SequenceIsLegal(const std::uint8_t *source, const std::uint8_t *sourceEnd);

} // namespace bm
