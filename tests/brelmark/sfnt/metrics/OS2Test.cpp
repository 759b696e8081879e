#include "brelmark/glyphs/Glyph.h"
#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/ByteInput.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/FontFile.h"
#include "brelmark/sfnt/OutlineTable.h"
#include "brelmark/sfnt/tables/metrics/OS2.h"

#include "TestFonts.h"
#include "../SfntTestCommon.h"

#include <gtest/gtest.h>

#include <memory>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

using sfnttest::thrownCode;

Bytes writtenBytes(ot::tOS2 &table)
{
    std::ostringstream out;
    const ot::BinaryStream stream(&out);
    table.write(&stream);
    const std::string text = out.str();
    return Bytes(text.begin(), text.end());
}

void readFrom(ot::tOS2 &table, const Bytes &bytes)
{
    ot::ByteInput input(bytes);
    const ot::BinaryStream stream(&input);
    table.read(&stream);
}

std::uint32_t bigEndian32(const Bytes &file, std::size_t at)
{
    return std::uint32_t{file[at]} << 24 | std::uint32_t{file[at + 1]} << 16 | std::uint32_t{file[at + 2]} << 8 |
           file[at + 3];
}

// The bytes of one table of an sfnt file, found through its table directory.
Bytes sfntTable(const std::string &path, const std::string &tag)
{
    std::ifstream in(path, std::ios::binary);
    const Bytes file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t count = std::size_t{file.at(4)} << 8 | file.at(5);
    for (std::size_t record = 12; record < 12 + 16 * count; record += 16) {
        if (std::string(file.begin() + record, file.begin() + record + 4) != tag)
            continue;
        const std::uint32_t offset = bigEndian32(file, record + 8);
        const std::uint32_t length = bigEndian32(file, record + 12);
        return Bytes(file.begin() + offset, file.begin() + offset + length);
    }
    return {};
}

// The default table, field by field: the metric defaults are fractions of 2048 units
// rounded half up (0.1 -> 205, 0.14 -> 287, 0.47 -> 963, 0.05 -> 102, 0.25 -> 512,
// 0.7 -> 1434, 0.2 -> 410 below the baseline).
const Bytes kDefaultOS2 = {
    0x00, 0x04,             // version 4
    0x00, 0x00,             // xAvgCharWidth
    0x01, 0x90,             // usWeightClass 400
    0x00, 0x05,             // usWidthClass
    0x00, 0x00,             // fsType: installable
    0x00, 0xCD, 0x00, 0xCD, // subscript sizes 205, 205
    0x00, 0x00, 0x01, 0x1F, // subscript offsets 0, 287
    0x00, 0xCD, 0x00, 0xCD, // superscript sizes
    0x00, 0x00, 0x03, 0xC3, // superscript offsets 0, 963
    0x00, 0x66, 0x02, 0x00, // strikeout size 102, position 512
    0x00, 0x00,             // sFamilyClass
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,                   // PANOSE
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, // ulUnicodeRange1 to 4
    'Z', 'O', 'R', 'V',                             // achVendID
    0x00, 0x00,             // fsSelection
    0x00, 0x00, 0x00, 0x00, // first and last character
    0x05, 0x9A,             // sTypoAscender 1434
    0xFE, 0x66,             // sTypoDescender -410 = 0x10000 - 0x19A
    0x00, 0x66,             // sTypoLineGap 102
    0x00, 0x00, 0x00, 0x00, // usWinAscent, usWinDescent
    0, 0, 0, 0, 0, 0, 0, 0, // ulCodePageRange1 and 2
    0x04, 0x00,             // sxHeight 1024
    0x05, 0x9A,             // sCapHeight 1434
    0x00, 0x00,             // usDefaultChar
    0x00, 0x20,             // usBreakChar
    0x00, 0x00,             // usMaxContext
};

Bytes withWord(Bytes bytes, std::size_t at, std::uint16_t word)
{
    bytes[at] = static_cast<std::uint8_t>(word >> 8);
    bytes[at + 1] = static_cast<std::uint8_t>(word);
    return bytes;
}

using sfnttest::tagOf;

TEST(OS2Table, DefaultTableIsTheHandWorkedVersion4Layout)
{
    ot::tOS2 table;
    EXPECT_EQ(table.state, ot::TableState::Created);
    const Bytes bytes = writtenBytes(table);
    ASSERT_EQ(bytes.size(), 96u);
    EXPECT_EQ(bytes, kDefaultOS2);
    EXPECT_EQ(table.state, ot::TableState::Written);
}

// The round trip alone would hide a field order that reading and writing share, so
// some fields are checked against the file's bytes decoded by hand.
struct FontOS2Case {
    const char *file;
    std::uint16_t version;
    std::size_t length;
    std::int16_t xAvgCharWidth;
    std::int16_t ySubscriptYSize;
    const char *vendor;
    std::int16_t sTypoDescender;
    std::uint16_t usLastCharIndex;
    bool unicodeBit64; // bit 0 of ulUnicodeRange3
};

TEST(OS2Table, FontTablesReadAndWriteByteIdentically)
{
    const FontOS2Case cases[] = {
        // ulUnicodeRange 0xE7006EFF 0xD200FDFF 0x0A246029 ..., ulCodePageRange1 0x600001FF
        {"DejaVuSans.ttf", 1, 86, 1038, 1433, "PfEd", -492, 0xFFFF, true},
        // ulUnicodeRange 0xE00002FF 0x4000217B 0 0, ulCodePageRange1 0x2000019F
        {"Cantarell-Regular.otf", 4, 96, 568, 650, "ABAT", -217, 0xFB02, false},
    };
    for (const FontOS2Case &c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = bmtest::systemFont(c.file);
        if (path.empty())
            GTEST_SKIP() << c.file << " is not installed";
        const Bytes bytes = sfntTable(path, "OS/2");
        ASSERT_EQ(bytes.size(), c.length);
        ot::tOS2 table;
        readFrom(table, bytes);
        EXPECT_EQ(table.state, ot::TableState::Loaded);
        EXPECT_EQ(table.version, c.version);
        EXPECT_EQ(table.xAvgCharWidth, c.xAvgCharWidth);
        EXPECT_EQ(table.usWeightClass, 400);
        EXPECT_EQ(table.ySubscriptYSize, c.ySubscriptYSize);
        EXPECT_EQ(table.achVendID, c.vendor);
        EXPECT_TRUE(table.fsSelection.regular); // 0x0040
        EXPECT_EQ(table.sTypoDescender, c.sTypoDescender);
        EXPECT_EQ(table.usLastCharIndex, c.usLastCharIndex);
        EXPECT_TRUE(table.ulUnicodeRange[9]);
        EXPECT_FALSE(table.ulUnicodeRange[8]);
        EXPECT_TRUE(table.ulUnicodeRange[32]);
        EXPECT_EQ(table.ulUnicodeRange[64], c.unicodeBit64);
        EXPECT_TRUE(table.ulCodePageRange[29]);
        EXPECT_FALSE(table.ulCodePageRange[9]);
        EXPECT_EQ(writtenBytes(table), bytes);
    }
}

TEST(OS2Table, Version2FieldsAndPanoseAreRead)
{
    const std::string cantarell = bmtest::systemFont("Cantarell-Regular.otf");
    const std::string dejaVu = bmtest::dejaVuSans();
    if (cantarell.empty() || dejaVu.empty())
        GTEST_SKIP() << "test fonts are not installed";
    ot::tOS2 table;
    readFrom(table, sfntTable(cantarell, "OS/2"));
    EXPECT_EQ(table.sxHeight, 482);
    EXPECT_EQ(table.sCapHeight, 694);
    EXPECT_EQ(table.usBreakChar, 32);
    EXPECT_EQ(table.usMaxContext, 3);
    readFrom(table, sfntTable(dejaVu, "OS/2"));
    EXPECT_EQ(table.panose.toText(), "2 11 6 3 3 8 4 2 2 4");
}

TEST(OS2Table, EmbeddingLevelFromFsType)
{
    struct Case {
        std::uint16_t fsType;
        std::int32_t levelBefore;
        std::int32_t level;
        bool noSubsetting;
        bool bitmapOnly;
        std::uint16_t written;
    };
    const Case cases[] = {
        {0x0000, 3, 0, false, false, 0x0000},
        {0x0002, 0, 1, false, false, 0x0002},
        {0x0004, 0, 2, false, false, 0x0004},
        {0x0008, 0, 3, false, false, 0x0008},
        {0x000C, 0, 2, false, false, 0x0004}, // bit 2 is tested before bit 3
        {0x0006, 0, 1, false, false, 0x0002},
        {0x0010, 3, 3, false, false, 0x0008}, // only a reserved bit: the level stays
        {0x0300, 2, 0, true, true, 0x0300},   // installable, the flags still count
        {0x0104, 0, 2, true, false, 0x0104},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fsType);
        ot::tOS2 table;
        table.embedding.level = c.levelBefore;
        readFrom(table, withWord(kDefaultOS2, 8, c.fsType));
        EXPECT_EQ(table.embedding.level, c.level);
        EXPECT_EQ(table.embedding.noSubsetting, c.noSubsetting);
        EXPECT_EQ(table.embedding.bitmapOnly, c.bitmapOnly);
        EXPECT_EQ(writtenBytes(table), withWord(kDefaultOS2, 8, c.written));
    }
}

TEST(OS2Table, SmallWeightClassesAreHundreds)
{
    const std::pair<std::uint16_t, std::uint16_t> cases[] = {{7, 700}, {0, 0}, {10, 1000}, {11, 11}, {950, 950}};
    for (const auto &[stored, read] : cases) {
        ot::tOS2 table;
        readFrom(table, withWord(kDefaultOS2, 4, stored));
        EXPECT_EQ(table.usWeightClass, read) << stored;
    }
}

TEST(OS2Table, VersionDecidesTheFieldsWritten)
{
    const std::pair<std::uint16_t, std::size_t> cases[] = {{0, 78}, {1, 86}, {2, 96}, {3, 96}, {4, 96}, {5, 100}};
    for (const auto &[version, length] : cases) {
        ot::tOS2 table;
        table.version = version;
        const Bytes bytes = writtenBytes(table);
        EXPECT_EQ(bytes.size(), length) << version;
        // Only a table that reached the version 2 fields counts as written.
        EXPECT_EQ(table.state, version >= 2 ? ot::TableState::Written : ot::TableState::Created) << version;
    }
}

TEST(OS2Table, Version1KeepsTheLaterFields)
{
    ot::tOS2 table;
    table.sxHeight = 7;
    table.usBreakChar = 9;
    table.usMaxContext = 4;
    Bytes version1(kDefaultOS2.begin(), kDefaultOS2.begin() + 86);
    version1[1] = 1;
    version1[78] = 0x80; // ulCodePageRange1 bit 31
    readFrom(table, version1);
    EXPECT_EQ(table.state, ot::TableState::Loaded);
    EXPECT_TRUE(table.ulCodePageRange[31]);
    EXPECT_EQ(table.sxHeight, 7);
    EXPECT_EQ(table.usBreakChar, 9);
    EXPECT_EQ(table.usMaxContext, 4);
}

TEST(OS2Table, Version5KeepsTheOpticalSizes)
{
    Bytes version5 = withWord(kDefaultOS2, 0, 5);
    for (const std::uint8_t b : {0x00, 0x50, 0x00, 0xC8})
        version5.push_back(b);
    ot::tOS2 table;
    readFrom(table, version5);
    EXPECT_EQ(table.usLowerOpticalPointSize, 80);
    EXPECT_EQ(table.usUpperOpticalPointSize, 200);
    EXPECT_EQ(writtenBytes(table), version5);
}

TEST(OS2Table, Version5WithoutRoomForItsFieldsIsReadAsVersion4)
{
    // Bare bytes: the stream ends after 96 bytes; in a font: the table's own length.
    ot::tOS2 table;
    readFrom(table, withWord(kDefaultOS2, 0, 5));
    EXPECT_EQ(table.version, 4);
    EXPECT_EQ(writtenBytes(table), kDefaultOS2);

    Bytes followed = withWord(kDefaultOS2, 0, 5);
    for (const std::uint8_t b : {0x00, 0x50, 0x00, 0xC8})
        followed.push_back(b);
    ot::tOS2 windowed;
    windowed.length = 96; // the next bytes belong to another table
    readFrom(windowed, followed);
    EXPECT_EQ(windowed.version, 4);
    EXPECT_EQ(windowed.usUpperOpticalPointSize, 0xFFFF);
    EXPECT_EQ(writtenBytes(windowed).size(), 96u);
}

TEST(OS2Table, MoreFontTablesWriteBackByteIdentically)
{
    for (const char *file : {"NotoSans-Regular.ttf", "NimbusRoman-Bold.otf"}) {
        SCOPED_TRACE(file);
        const std::string path = bmtest::systemFont(file);
        if (path.empty())
            GTEST_SKIP() << file << " is not installed";
        const Bytes bytes = sfntTable(path, "OS/2");
        ASSERT_FALSE(bytes.empty());
        ot::tOS2 table;
        table.length = static_cast<std::uint32_t>(bytes.size());
        readFrom(table, bytes);
        EXPECT_EQ(writtenBytes(table), bytes);
    }
}

TEST(OS2Table, VendorCodeIsFourBytes)
{
    const std::pair<const char *, const char *> written[] = {{"AB", "AB  "}, {"", "    "}, {"LONGER", "LONG"}};
    for (const auto &[vendor, bytes] : written) {
        ot::tOS2 table;
        table.achVendID = vendor;
        const Bytes out = writtenBytes(table);
        EXPECT_EQ(std::string(out.begin() + 58, out.begin() + 62), bytes) << vendor;
    }
    const std::pair<std::string, const char *> read[] = {{std::string("AB\0\0", 4), "AB"},
                                                         {std::string("A\0BC", 4), "A"}};
    for (const auto &[bytes, vendor] : read) {
        Bytes in = kDefaultOS2;
        std::copy(bytes.begin(), bytes.end(), in.begin() + 58);
        ot::tOS2 table;
        readFrom(table, in);
        EXPECT_EQ(table.achVendID, vendor);
    }
}

TEST(OS2Table, MissingOrFailingStreamsThrow)
{
    ot::tOS2 alone;
    EXPECT_EQ(thrownCode([&] { alone.read(nullptr); }), ot::kReadError);
    EXPECT_EQ(thrownCode([&] { alone.write(nullptr); }), ot::kWriteError);

    const Bytes cut(kDefaultOS2.begin(), kDefaultOS2.begin() + 60);
    EXPECT_EQ(thrownCode([&] { readFrom(alone, cut); }), ot::kReadError);

    std::ostringstream failed;
    failed.setstate(std::ios::badbit);
    const ot::BinaryStream failedStream(&failed);
    EXPECT_EQ(thrownCode([&] { alone.write(&failedStream); }), ot::kWriteError);

    // A container made for output has nothing to read from.
    std::ostringstream out;
    ot::FontFile outputOnly(&out);
    auto *table = outputOnly.createAndAddTable(tagOf("OS/2"));
    EXPECT_EQ(thrownCode([&] { table->read(nullptr); }), ot::kReadError);
    table->write(nullptr);
    EXPECT_EQ(out.str().size(), 96u);
}

TEST(OS2Table, ReadsFromTheContainerAtItsOffset)
{
    std::stringstream file;
    file << "padding!";
    file.write(reinterpret_cast<const char *>(withWord(kDefaultOS2, 2, 321).data()), 96);
    ot::FontFile container(&file);
    auto *table = static_cast<ot::tOS2 *>(container.createAndAddTable(tagOf("OS/2")));
    table->offset = 8;
    table->read(nullptr);
    EXPECT_EQ(table->xAvgCharWidth, 321);
}

struct GlyphSpec {
    double width;
    std::vector<std::int32_t> unicodes;
};

// A container whose outline table holds glyphs with these widths and Unicode values
// (a null entry for a width below -100).
class OS2Prepare : public ::testing::Test {
protected:
    ot::tOS2 &tableOver(const std::vector<GlyphSpec> &glyphs, bool withOutlines)
    {
        if (withOutlines) {
            // The glyph records of a CFF font: its outline table derives nothing from them.
            container_.outlineKind = 1;
            // A plain outline table: the real CFF table would build its charstrings on prepare.
            auto plain = std::make_unique<ot::OutlineTable>();
            plain->tag = tagOf("CFF ");
            auto *outlines = static_cast<ot::OutlineTable *>(container_.addTable(std::move(plain)));
            for (const GlyphSpec &spec : glyphs) {
                bm::Glyph *glyph = nullptr;
                if (spec.width > -100) {
                    glyph = new bm::Glyph("g");
                    glyph->setAdvanceWidth(spec.width);
                    glyph->unicodes = spec.unicodes;
                }
                outlines->glyphs.push_back(glyph);
            }
        }
        auto *table = static_cast<ot::tOS2 *>(container_.createAndAddTable(tagOf("OS/2")));
        table->xAvgCharWidth = 77;
        return *table;
    }

private:
    std::stringstream file_;
    ot::FontFile container_{&file_};
};

TEST_F(OS2Prepare, AverageWidthAndCharacterRange)
{
    // Positive widths only, truncated: (500 + 333) / 2 = 416. U+1F600 saturates the last index.
    ot::tOS2 &table = tableOver({{500, {0x41}}, {0, {0x20}}, {-1000, {}}, {333.7, {0x1F600}}, {-10, {}}}, true);
    table.prepare();
    EXPECT_EQ(table.xAvgCharWidth, 416);
    EXPECT_EQ(table.usFirstCharIndex, 0x20);
    EXPECT_EQ(table.usLastCharIndex, 0xFFFF);
    EXPECT_EQ(table.state, ot::TableState::Prepared);
}

TEST_F(OS2Prepare, OnlyASupplementaryCharacter)
{
    ot::tOS2 &table = tableOver({{600, {0x1F600}}}, true);
    table.prepare();
    EXPECT_EQ(table.xAvgCharWidth, 600);
    EXPECT_EQ(table.usFirstCharIndex, 0xFFFF);
    EXPECT_EQ(table.usLastCharIndex, 0xFFFF);
}

TEST_F(OS2Prepare, NoUnicodeValuesGiveZeroRange)
{
    ot::tOS2 &table = tableOver({{250, {}}}, true);
    table.usFirstCharIndex = 5;
    table.prepare();
    EXPECT_EQ(table.usFirstCharIndex, 0);
    EXPECT_EQ(table.usLastCharIndex, 0);
    EXPECT_EQ(table.xAvgCharWidth, 250);
}

TEST_F(OS2Prepare, ZeroWidthsKeepTheAverage)
{
    ot::tOS2 &table = tableOver({{0, {0x41}}, {0, {0x42}}}, true);
    table.prepare();
    EXPECT_EQ(table.xAvgCharWidth, 77);
    EXPECT_EQ(table.usFirstCharIndex, 0x41);
    EXPECT_EQ(table.usLastCharIndex, 0x42);
}

TEST_F(OS2Prepare, NoGlyphListGivesZeroRange)
{
    ot::tOS2 &table = tableOver({}, false);
    table.usLastCharIndex = 9;
    table.prepare();
    EXPECT_EQ(table.usFirstCharIndex, 0);
    EXPECT_EQ(table.usLastCharIndex, 0);
    EXPECT_EQ(table.xAvgCharWidth, 77);
    EXPECT_EQ(table.state, ot::TableState::Prepared);
}

} // namespace
