#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/ByteInput.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/tables/cff/CffCodes.h"
#include "brelmark/sfnt/tables/cff/CffIndex.h"
#include "brelmark/sfnt/tables/cff/CffTokenReader.h"
#include "brelmark/sfnt/tables/cff/CharstringEncoding.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

std::int32_t dictErrorCode(const Bytes &bytes, std::int32_t capacity = ot::kCffDictCapacity)
{
    ot::CffTokenReader reader;
    reader.setData(bytes.data(), 0, bytes.size(), capacity);
    try {
        while (reader.nextDictToken() >= 0) {
        }
    } catch (const ot::Exception &e) {
        return e.code;
    }
    return 0;
}

TEST(CffDictTokens, NumberFormsDecode)
{
    struct Case {
        Bytes bytes;
        double value;
    };
    const Case cases[] = {
        {{0x1C, 0xFF, 0x38}, -200},             // 0xFF38 as signed 16 bits
        {{0x1E, 0x1A, 0x5F}, 1.5},              // nibbles 1 . 5 end
        {{0x1E, 0xE2, 0xA5, 0xC3, 0xFF}, -0.0025}, // - 2 . 5 E- 3
        {{139}, 0},
        {{247, 0}, 108},                        // (247 - 247) * 256 + 0 + 108
        {{254, 255}, -1131},                    // -(254 - 251) * 256 - 255 - 108
        {{29, 0, 1, 0, 0}, 65536},
    };
    for (const Case &c : cases) {
        ot::CffTokenReader reader;
        reader.setData(c.bytes.data(), 0, c.bytes.size(), ot::kCffDictCapacity);
        EXPECT_EQ(-1, reader.nextDictToken());
        ASSERT_EQ(1, reader.stack.size());
        EXPECT_DOUBLE_EQ(c.value, reader.stack.realFromTop(1));
    }
}

TEST(CffDictTokens, OperatorsAndEscapes)
{
    const Bytes bytes{139, 17, 12, 30, 31, 5};
    ot::CffTokenReader reader;
    reader.setData(bytes.data(), 0, bytes.size(), ot::kCffDictCapacity);
    EXPECT_EQ(17, reader.nextDictToken());
    EXPECT_EQ(1030, reader.nextDictToken());
    EXPECT_EQ(5, reader.nextDictToken()); // 31 is skipped
    EXPECT_EQ(-1, reader.nextDictToken());
}

TEST(CffDictTokens, MalformedDataFailsWithItsCode)
{
    Bytes longReal{0x1E};
    longReal.insert(longReal.end(), 33, 0x11); // 66 digit nibbles
    longReal.push_back(0xFF);
    EXPECT_EQ(ot::kCffRealTooLong, dictErrorCode(longReal));
    EXPECT_EQ(ot::kCffTokenPastEnd, dictErrorCode({0x1C, 0x01}));
    EXPECT_EQ(ot::kCffTokenPastEnd, dictErrorCode({0x1E, 0x12}));
    EXPECT_EQ(ot::kCffDictTooManyOperands, dictErrorCode(Bytes(3, 139), 2));
    EXPECT_EQ(0, dictErrorCode(Bytes(2, 139), 2));
}

TEST(CffDictNumbers, WrittenNumbersReadBack)
{
    for (const double value : {0.0, 107.0, -107.0, 108.0, 1131.0, -1132.0, 32767.0, -40000.0, 0.5, -12.25, 1e-4}) {
        Bytes bytes;
        ot::appendDictNumber(bytes, value);
        ot::CffTokenReader reader;
        reader.setData(bytes.data(), 0, bytes.size(), ot::kCffDictCapacity);
        EXPECT_EQ(-1, reader.nextDictToken());
        EXPECT_DOUBLE_EQ(value, reader.stack.realFromTop(1)) << value;
    }
}

TEST(CffIndex, WrittenEntriesReadBack)
{
    ot::CffIndex index(0);
    index.appendString("abc");
    index.appendString("");
    index.appendBytes(Bytes(300, 7));
    Bytes bytes;
    index.writeTo(bytes);
    // count 3, offSize 2 (last offset 304), 4 offsets, 303 data bytes
    EXPECT_EQ(3u + 4 * 2 + 303, bytes.size());
    EXPECT_EQ(bytes.size(), index.writtenSize());

    ot::CffIndex read;
    EXPECT_EQ(bytes.size(), read.readFrom(bytes.data(), bytes.size(), 0, false));
    ASSERT_EQ(3u, read.count());
    EXPECT_EQ("abc", read.entryString(0));
    EXPECT_EQ(0u, read.entrySize(1));
    EXPECT_EQ(300u, read.entrySize(2));
    EXPECT_EQ(0u, read.entrySize(3));
    EXPECT_EQ("", read.entryString(9));

    ot::ByteInput input(bytes);
    ot::CffIndex streamed;
    streamed.read(ot::BinaryStream(&input), false, true);
    EXPECT_EQ("abc", streamed.entryString(0));
}

TEST(CffIndex, EmptyIndexIsTwoBytes)
{
    ot::CffIndex index(0);
    Bytes bytes;
    index.writeTo(bytes);
    EXPECT_EQ((Bytes{0, 0}), bytes);
    EXPECT_EQ(2u, index.writtenSize());
    ot::CffIndex read;
    read.readFrom(bytes.data(), bytes.size(), 0, false);
    EXPECT_EQ(0u, read.count());
}

TEST(CffIndex, MalformedIndexesFail)
{
    const auto codeOf = [](const Bytes &bytes) {
        ot::CffIndex index;
        try {
            index.readFrom(bytes.data(), bytes.size(), 0, false);
        } catch (const ot::Exception &e) {
            return e.code;
        }
        return 0;
    };
    EXPECT_EQ(ot::kCffBadOffSize, codeOf({0, 1, 5, 1, 2}));
    EXPECT_EQ(ot::kReadError, codeOf({0, 1, 1, 1, 9, 0}));    // data runs past the end
    EXPECT_EQ(ot::kReadError, codeOf({0, 2, 1, 1, 3, 2, 0, 0})); // offsets going back
    EXPECT_EQ(ot::kReadError, codeOf({0xFF, 0xFF, 4}));         // offsets past the end
}

TEST(CffIndex, OffSizeAndBias)
{
    EXPECT_EQ(1, ot::offSizeFor(255));
    EXPECT_EQ(2, ot::offSizeFor(256));
    EXPECT_EQ(3, ot::offSizeFor(65536));
    EXPECT_EQ(4, ot::offSizeFor(1u << 24));
    EXPECT_EQ(107, ot::cffSubroutineBias(1239));
    EXPECT_EQ(1131, ot::cffSubroutineBias(1240));
    EXPECT_EQ(1131, ot::cffSubroutineBias(33899));
    EXPECT_EQ(32768, ot::cffSubroutineBias(33900));
}

} // namespace

// A 16-bit count cannot hold 65,536 entries: writing them must fail, not wrap to 0.
TEST(CffIndex, TooManyEntriesFailToWrite)
{
    ot::CffIndex index;
    for (int i = 0; i < 0x10000; ++i)
        index.appendString("a");
    std::vector<std::uint8_t> out;
    try {
        index.writeTo(out);
        FAIL() << "an index of 65,536 entries was written";
    } catch (const ot::Exception &e) {
        EXPECT_EQ(e.code, ot::kWriteError);
    }
}
