#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/ByteInput.h"
#include "brelmark/sfnt/Exception.h"

#include "SfntTestCommon.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <locale>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

using sfnttest::thrownCode;

Bytes bytesOf(const std::ostringstream &out)
{
    const std::string s = out.str();
    return Bytes(s.begin(), s.end());
}

using sfnttest::tagOf;

// An output that accepts `room` bytes, then fails; it cannot tell its position.
class SmallSink : public std::streambuf {
public:
    explicit SmallSink(int room) : room_(room) {}
    int written() const { return written_; }

protected:
    int_type overflow(int_type c) override
    {
        if (written_ == room_)
            return traits_type::eof();
        ++written_;
        return c;
    }

private:
    int room_;
    int written_ = 0;
};

// Groups digits by thousands, as some user locales do.
struct ThousandsGrouping : std::numpunct<char> {
    char do_thousands_sep() const override { return ','; }
    std::string do_grouping() const override { return "\3"; }
};

} // namespace

TEST(BinaryStream, ReadsBigEndianValues)
{
    const Bytes data = {0x12, 0x34, 0xFF, 0xFE, 0x80, 0x00, 0x00, 0x01, 'c', 'm', 'a', 'p', 0x9C, 0xF0};
    ot::ByteInput input(data);
    const ot::BinaryStream s(&input);
    EXPECT_EQ(s.readUInt16(), 0x1234);
    EXPECT_EQ(s.readInt16(), -2);
    EXPECT_EQ(s.readUInt32(), 0x80000001u);
    ot::Tag tag = 0;
    s.readTag(tag);
    EXPECT_EQ(bm::tagToString(tag), "cmap");
    EXPECT_EQ(s.readUInt8(), 0x9C);
    EXPECT_EQ(s.readByte(), 0xF0);
    EXPECT_EQ(s.readByte(), std::char_traits<char>::eof()); // the end is answered, not thrown
}

TEST(BinaryStream, WritesBigEndianValues)
{
    std::ostringstream out;
    const ot::BinaryStream s(&out);
    s.writeUInt16(0x1234);
    s.writeInt16(-2);
    s.writeUInt32(0x80000001u);
    s.writeTag(tagOf("OS/2"));
    s.writeByte(0x9C);
    EXPECT_EQ(bytesOf(out), (Bytes{0x12, 0x34, 0xFF, 0xFE, 0x80, 0x00, 0x00, 0x01, 'O', 'S', '/', '2', 0x9C}));
}

TEST(BinaryStream, ReadsTagsAtPositions)
{
    const Bytes data = {0, 0, 'h', 'e', 'a', 'd', 'g', 'l', 'y', 'f'};
    ot::ByteInput input(data);
    const ot::BinaryStream s(&input);
    ot::Tag tag = 0;
    std::streamoff position = 2;
    s.readTagAt(tag, position);
    EXPECT_EQ(bm::tagToString(tag), "head");
    EXPECT_EQ(position, 6);
    s.readTagAt(tag, position);
    EXPECT_EQ(bm::tagToString(tag), "glyf");
    EXPECT_EQ(position, 10);
    EXPECT_EQ(thrownCode([&] { s.readTagAt(tag, position); }), ot::kReadError);
}

TEST(BinaryStream, MissingOrFailedStreamsThrow)
{
    const Bytes one = {7};
    ot::ByteInput atEnd(one);
    atEnd.get();
    atEnd.get(); // runs into the end
    std::ostringstream lost;
    lost.setstate(std::ios::badbit);
    const ot::BinaryStream none;
    const ot::BinaryStream ended(&atEnd);
    const ot::BinaryStream broken(&lost);
    ot::Tag tag = 0;

    const struct { const char *what; std::function<void()> call; int code; } cases[] = {
        {"readByte without input", [&] { none.readByte(); }, ot::kReadError},
        {"readUInt16 without input", [&] { none.readUInt16(); }, ot::kReadError},
        {"readTag at end of file", [&] { ended.readTag(tag); }, ot::kReadError},
        {"readUInt8 at end of file", [&] { ended.readUInt8(); }, ot::kReadError},
        {"readUInt32 at end of file", [&] { ended.readUInt32(); }, ot::kReadError},
        {"readByte at end of file", [&] { ended.readByte(); }, -1},
        {"writeByte without output", [&] { none.writeByte(1); }, ot::kWriteError},
        {"writeUInt32 on a lost output", [&] { broken.writeUInt32(1); }, ot::kWriteError},
        {"padTo4 on a lost output", [&] { broken.padTo4(); }, ot::kWriteError},
        {"seek without input", [&] { none.seek(0); }, ot::kReadError},
        {"bytesLeft without input", [&] { none.bytesLeft(); }, ot::kReadError},
    };
    for (const auto &c : cases)
        EXPECT_EQ(thrownCode(c.call), c.code) << c.what;
}

TEST(BinaryStream, ValueCutByTheEndThrowsAndLeavesTheEnd)
{
    const Bytes data = {1, 2, 3};
    ot::ByteInput input(data);
    const ot::BinaryStream s(&input);
    EXPECT_EQ(thrownCode([&] { s.readUInt32(); }), ot::kReadError);
    EXPECT_TRUE(input.eof());
    EXPECT_EQ(thrownCode([&] { s.readUInt8(); }), ot::kReadError);
    // A seek back recovers the data.
    s.seek(1);
    EXPECT_EQ(s.readUInt16(), 0x0203);
}

TEST(BinaryStream, WriteThatFailsThrows)
{
    SmallSink sink(3);
    std::ostream out(&sink);
    const ot::BinaryStream s(&out);
    s.writeUInt16(1);
    EXPECT_EQ(thrownCode([&] { s.writeUInt16(2); }), ot::kWriteError);
}

TEST(BinaryStream, SeekClearsOnlyTheEndOfTheInput)
{
    const Bytes data = {0xAB, 0xCD};
    ot::ByteInput input(data);
    std::ostringstream out;
    out.setstate(std::ios::badbit);
    const ot::BinaryStream s(&input, &out);
    EXPECT_EQ(thrownCode([&] { s.readUInt32(); }), ot::kReadError);

    EXPECT_EQ(&s.seek(0), &input);
    EXPECT_TRUE(input.good());
    EXPECT_TRUE(out.bad()); // an output error is never hidden by a seek
    EXPECT_EQ(s.readUInt16(), 0xABCD);
}

TEST(BinaryStream, SeekFailures)
{
    const Bytes data = {1, 2, 3, 4};
    ot::ByteInput input(data);
    const ot::BinaryStream s(&input);

    input.setstate(std::ios::failbit); // an error other than the end
    EXPECT_EQ(thrownCode([&] { s.seek(0); }), ot::kReadError);

    input.clear();
    EXPECT_EQ(thrownCode([&] { s.seek(5); }), ot::kReadError);
    input.clear();
    EXPECT_EQ(thrownCode([&] { s.seek(-1, std::ios::end); }), -1);
    EXPECT_EQ(s.readUInt8(), 4);
    EXPECT_EQ(thrownCode([&] { s.seek(4); }), -1); // the end itself is a position
    EXPECT_EQ(thrownCode([&] { s.seek(-1, std::ios::beg); }), ot::kReadError);
}

TEST(BinaryStream, PadsTheOutputToFourBytes)
{
    const struct { int written; std::size_t padding; } cases[] = {
        {0, 0}, {1, 3}, {2, 2}, {3, 1}, {4, 0}, {5, 3}, {8, 0},
    };
    for (const auto &c : cases) {
        std::ostringstream out;
        const ot::BinaryStream s(&out);
        for (int i = 0; i < c.written; ++i)
            s.writeByte(0xFF);
        s.padTo4();
        Bytes expected(c.written, 0xFF);
        expected.resize(c.written + c.padding, 0);
        EXPECT_EQ(bytesOf(out), expected) << c.written << " bytes written";
    }
}

TEST(BinaryStream, PadsNothingWhereThePositionIsUnknown)
{
    SmallSink sink(100);
    std::ostream out(&sink);
    const ot::BinaryStream s(&out);
    s.writeByte(1);
    ASSERT_EQ(out.tellp(), std::streampos(-1));
    s.padTo4(); // an unknown position counts as 0
    EXPECT_EQ(sink.written(), 1);
}

TEST(BinaryStream, BoundsCountsByTheBytesLeft)
{
    const Bytes data(10, 0);
    ot::ByteInput input(data);
    const ot::BinaryStream s(&input);
    s.seek(3);
    EXPECT_EQ(s.bytesLeft(), 7u);
    EXPECT_EQ(input.tellg(), 3); // measuring does not move the input
    EXPECT_EQ(thrownCode([&] { s.requireBytes(7); }), -1);
    EXPECT_EQ(thrownCode([&] { s.requireBytes(8); }), ot::kReadError);
}

TEST(BinaryStream, WorksOverAReadWriteStream)
{
    std::stringstream file(std::ios::in | std::ios::out | std::ios::binary);
    const ot::BinaryStream s(&file);
    s.writeTag(tagOf("name"));
    s.writeUInt32(0xDEADBEEF);
    s.padTo4();
    s.seek(4);
    EXPECT_EQ(s.readUInt32(), 0xDEADBEEFu);
    EXPECT_EQ(s.bytesLeft(), 0u);
}

TEST(Exception, ReportsItsCode)
{
    std::ostringstream out;
    out.imbue(std::locale(std::locale::classic(), new ThousandsGrouping));
    ot::Exception{6}.report(out);
    ot::Exception{12345}.report(out);
    EXPECT_EQ(out.str(), "Error (OT exception): 6\nError (OT exception): 12345\n");
}
