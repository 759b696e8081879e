#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/ByteInput.h"
#include "brelmark/sfnt/Exception.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

TEST(ReadToBuffer, ReadsCountBytesIntoTheStartOfTheBuffer)
{
    const std::vector<std::uint8_t> data{1, 2, 3, 4, 5};
    ot::ByteInput input(data);
    const ot::BinaryStream stream(&input);
    stream.readUInt8();
    std::vector<std::uint8_t> buffer(4, 9);
    stream.readToBuffer(buffer, 3);
    EXPECT_EQ(buffer, (std::vector<std::uint8_t>{2, 3, 4, 9}));
    EXPECT_EQ(stream.readUInt8(), 5);
}

// A buffer too small for the count, or a count of 0, leaves buffer and position alone.
TEST(ReadToBuffer, ShortBufferOrZeroCountDoesNothing)
{
    const std::vector<std::uint8_t> data{1, 2, 3, 4, 5};
    ot::ByteInput input(data);
    const ot::BinaryStream stream(&input);
    std::vector<std::uint8_t> buffer(2, 9);
    stream.readToBuffer(buffer, 5);
    stream.readToBuffer(buffer, 0);
    EXPECT_EQ(buffer, (std::vector<std::uint8_t>{9, 9}));
    EXPECT_EQ(stream.readUInt8(), 1);
}

TEST(ReadToBuffer, MissingFailedOrShortInputThrowsReadError)
{
    std::vector<std::uint8_t> buffer(4);
    const ot::BinaryStream none;
    std::istringstream failed("abcd");
    failed.setstate(std::ios::badbit);
    std::istringstream shortInput("ab");
    for (const ot::BinaryStream &stream : {none, ot::BinaryStream(&failed), ot::BinaryStream(&shortInput)}) {
        try {
            stream.readToBuffer(buffer, 4);
            ADD_FAILURE() << "no exception";
        } catch (const ot::Exception &e) {
            EXPECT_EQ(e.code, ot::kReadError);
        }
    }
}
