#include "brelmark/text/Utf.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;
using CodePoints = std::vector<std::uint32_t>;

namespace {

Bytes bytesOf(const std::string &s) { return Bytes(s.begin(), s.end()); }

struct Utf8Run {
    bm::UtfResult result;
    std::size_t consumed;
    CodePoints written;
};

Utf8Run toUtf32(const Bytes &in, bm::UtfStrictness strictness, std::size_t room = 16)
{
    CodePoints out(room);
    const std::uint8_t *source = in.data();
    std::uint32_t *target = out.data();
    const bm::UtfResult result =
        bm::convertUtf8ToUtf32(source, in.data() + in.size(), target, out.data() + out.size(), strictness);
    out.resize(static_cast<std::size_t>(target - out.data()));
    return {result, static_cast<std::size_t>(source - in.data()), out};
}

struct Utf32Run {
    bm::UtfResult result;
    std::size_t consumed;
    Bytes written;
};

Utf32Run toUtf8(const CodePoints &in, bm::UtfStrictness strictness, std::size_t room = 32)
{
    Bytes out(room);
    const std::uint32_t *source = in.data();
    std::uint8_t *target = out.data();
    const bm::UtfResult result =
        bm::convertUtf32ToUtf8(source, in.data() + in.size(), target, out.data() + out.size(), strictness);
    out.resize(static_cast<std::size_t>(target - out.data()));
    return {result, static_cast<std::size_t>(source - in.data()), out};
}

} // namespace

TEST(Utf, RoundTripsEveryEncodedLength)
{
    const struct { std::uint32_t codePoint; std::string utf8; } cases[] = {
        {0x00, std::string(1, '\0')},
        {0x41, "A"},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0xE9, "\xC3\xA9"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0x20AC, "\xE2\x82\xAC"},
        {0xD7FF, "\xED\x9F\xBF"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x1F600, "\xF0\x9F\x98\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
    };
    for (const auto &c : cases) {
        const Utf32Run encoded = toUtf8({c.codePoint}, bm::utfStrict);
        EXPECT_EQ(encoded.result, bm::utfOk) << std::hex << c.codePoint;
        EXPECT_EQ(encoded.consumed, 1u) << std::hex << c.codePoint;
        EXPECT_EQ(encoded.written, bytesOf(c.utf8)) << std::hex << c.codePoint;

        const Utf8Run decoded = toUtf32(bytesOf(c.utf8), bm::utfStrict);
        EXPECT_EQ(decoded.result, bm::utfOk) << std::hex << c.codePoint;
        EXPECT_EQ(decoded.consumed, c.utf8.size()) << std::hex << c.codePoint;
        EXPECT_EQ(decoded.written, CodePoints{c.codePoint}) << std::hex << c.codePoint;
    }
}

TEST(Utf, DecodingStopsAtTheSequenceAtFault)
{
    const auto strict = bm::utfStrict;
    const auto lenient = bm::utfLenient;
    const struct { const char *name; std::string in; bm::UtfStrictness mode; Utf8Run expected; } cases[] = {
        {"empty", "", strict, {bm::utfOk, 0, {}}},
        {"cut after a letter", "A\xC3", strict, {bm::utfSourceCutOff, 1, {0x41}}},
        {"cut three-byte", "\xE2\x82", strict, {bm::utfSourceCutOff, 0, {}}},
        // The bytes present are already wrong: more input would not help.
        {"bad continuation before the end", "\xE2\x41", strict, {bm::utfIllegal, 0, {}}},
        {"stray continuation", "A\x80" "B", strict, {bm::utfIllegal, 1, {0x41}}},
        {"overlong two-byte", "\xC0\xAF", strict, {bm::utfIllegal, 0, {}}},
        {"overlong three-byte", "\xE0\x80\xAF", strict, {bm::utfIllegal, 0, {}}},
        {"overlong four-byte", "\xF0\x80\x80\xAF", strict, {bm::utfIllegal, 0, {}}},
        {"five-byte form", "\xF8\x88\x80\x80\x80", lenient, {bm::utfIllegal, 0, {}}},
        {"bad third byte", "\xE2\x82\xC0", strict, {bm::utfIllegal, 0, {}}},
        {"strict surrogate", "A\xED\xA0\x80", strict, {bm::utfIllegal, 1, {0x41}}},
        {"lenient surrogate", "\xED\xA0\x80" "B", lenient, {bm::utfOk, 4, {0xFFFD, 0x42}}},
        // Above 0x10FFFF: replaced and the conversion goes on.
        {"0x110000", "\xF4\x90\x80\x80" "A", strict, {bm::utfIllegal, 5, {0xFFFD, 0x41}}},
        {"0x1FFFFF", "\xF7\xBF\xBF\xBF", lenient, {bm::utfIllegal, 4, {0xFFFD}}},
    };
    for (const auto &c : cases) {
        const Utf8Run run = toUtf32(bytesOf(c.in), c.mode);
        EXPECT_EQ(run.result, c.expected.result) << c.name;
        EXPECT_EQ(run.consumed, c.expected.consumed) << c.name;
        EXPECT_EQ(run.written, c.expected.written) << c.name;
    }
}

TEST(Utf, StopsWhenTheTargetIsFull)
{
    const Utf8Run decoded = toUtf32(bytesOf("A\xE2\x82\xAC"), bm::utfStrict, 1);
    EXPECT_EQ(decoded.result, bm::utfTargetFull);
    EXPECT_EQ(decoded.consumed, 1u);
    EXPECT_EQ(decoded.written, CodePoints{0x41});

    // U+20AC needs three bytes; two are left after the A.
    const Utf32Run encoded = toUtf8({0x41, 0x20AC}, bm::utfStrict, 3);
    EXPECT_EQ(encoded.result, bm::utfTargetFull);
    EXPECT_EQ(encoded.consumed, 1u);
    EXPECT_EQ(encoded.written, bytesOf("A"));

    // A replacement that does not fit is not counted as written.
    const Utf32Run replaced = toUtf8({0x110000}, bm::utfStrict, 2);
    EXPECT_EQ(replaced.result, bm::utfTargetFull);
    EXPECT_EQ(replaced.consumed, 0u);
}

TEST(Utf, EncodingHandlesSurrogatesAndOutOfRangeValues)
{
    const Utf32Run strict = toUtf8({0x41, 0xDC00, 0x42}, bm::utfStrict);
    EXPECT_EQ(strict.result, bm::utfIllegal);
    EXPECT_EQ(strict.consumed, 1u);
    EXPECT_EQ(strict.written, bytesOf("A"));

    const Utf32Run lenient = toUtf8({0xD800, 0x42}, bm::utfLenient);
    EXPECT_EQ(lenient.result, bm::utfOk);
    EXPECT_EQ(lenient.written, bytesOf("\xEF\xBF\xBD" "B"));

    const Utf32Run outOfRange = toUtf8({0x110000, 0x42}, bm::utfStrict);
    EXPECT_EQ(outOfRange.result, bm::utfIllegal);
    EXPECT_EQ(outOfRange.consumed, 2u);
    EXPECT_EQ(outOfRange.written, bytesOf("\xEF\xBF\xBD" "B"));
}

TEST(Utf, TellsLegalSequences)
{
    const struct { std::string text; bool legal; } cases[] = {
        {"", false},
        {"A", true},
        {"A\xFF", true}, // only the first sequence counts
        {"\xC3\xA9", true},
        {"\xC3", false},
        {"\xC1\xBF", false},
        {"\xE0\x9F\xBF", false},
        {"\xED\x9F\xBF", true},
        {"\xED\xA0\x80", false},
        {"\xF0\x8F\xBF\xBF", false},
        {"\xF4\x8F\xBF\xBF", true},
        {"\xF4\x90\x80\x80", false},
        {"\xF5\x80\x80\x80", false},
        {"\x80", false},
    };
    for (const auto &c : cases) {
        const Bytes bytes = bytesOf(c.text);
        EXPECT_EQ(bm::utf8SequenceIsLegal(bytes.data(), bytes.data() + bytes.size()), c.legal)
            << ::testing::PrintToString(bytes);
    }
}
