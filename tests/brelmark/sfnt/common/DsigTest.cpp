#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/tables/common/Dsig.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

std::string writtenDsig(ot::tDsig &table)
{
    std::ostringstream out;
    const ot::BinaryStream stream(&out);
    table.write(&stream);
    return out.str();
}

void readDsig(ot::tDsig &table, const std::string &bytes)
{
    std::istringstream in(bytes);
    const ot::BinaryStream stream(&in);
    table.read(&stream);
}

TEST(Dsig, EmptyTableIsEightBytes)
{
    ot::tDsig dsig;
    const std::string empty("\x00\x00\x00\x01\x00\x00\x00\x00", 8);
    EXPECT_EQ(writtenDsig(dsig), empty);
    readDsig(dsig, empty);
    EXPECT_TRUE(dsig.signatures.empty());
    EXPECT_EQ(dsig.state, ot::TableState::Loaded);
}

TEST(Dsig, OneSignatureRoundTripsAsFormat1WithoutFlags)
{
    // Read: format 2, flags 1, one block of 3 bytes at offset 20 (length 8 + 3 = 11).
    const std::string read("\x00\x00\x00\x01\x00\x01\x00\x01"
                           "\x00\x00\x00\x02\x00\x00\x00\x0B\x00\x00\x00\x14"
                           "\x00\x00\x00\x00\x00\x00\x00\x03\xAA\xBB\xCC",
                           31);
    ot::tDsig dsig;
    readDsig(dsig, read);
    ASSERT_EQ(dsig.signatures.size(), 1u);
    EXPECT_EQ(dsig.signatures[0].bytes, (std::vector<std::uint8_t>{0xAA, 0xBB, 0xCC}));
    std::string expected = read;
    expected[7] = 0;  // flags
    expected[11] = 1; // format
    EXPECT_EQ(writtenDsig(dsig), expected);
}

TEST(Dsig, BadInputIsRefused)
{
    struct Case {
        const char *name;
        std::string bytes;
        int code;
    };
    const Case cases[] = {
        {"version 2", std::string("\x00\x00\x00\x02\x00\x00\x00\x00", 8), 8},
        // One block that claims 0x7FFFFFFF bytes where one is left.
        {"overlong block",
         std::string("\x00\x00\x00\x01\x00\x01\x00\x00"
                     "\x00\x00\x00\x01\x00\x00\x00\x0B\x00\x00\x00\x14"
                     "\x00\x00\x00\x00\x7F\xFF\xFF\xFF\xAA",
                     29),
         ot::kReadError},
    };
    for (const Case &c : cases) {
        ot::tDsig dsig;
        int code = -1;
        try {
            readDsig(dsig, c.bytes);
        } catch (const ot::Exception &e) {
            code = e.code;
        }
        EXPECT_EQ(code, c.code) << c.name;
    }
}

} // namespace
