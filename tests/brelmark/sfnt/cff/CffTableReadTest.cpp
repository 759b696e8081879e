#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/ByteInput.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/tables/cff/Cff.h"
#include "brelmark/sfnt/tables/cff/CffCodes.h"
#include "brelmark/sfnt/tables/cff/CharstringEncoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The parts of a small CFF table; offsets are filled in by build().
struct CffFixture {
    Bytes topDict;      // operators besides charset, Encoding, CharStrings and Private
    Bytes privateDict;
    Bytes charset;      // empty: predefined charset number charsetId
    std::uint32_t charsetId = 0;
    Bytes encoding;     // empty: standard encoding
    std::vector<Bytes> charStrings;

    Bytes build() const
    {
        Bytes top = topDict;
        const auto offsetOperator = [&top](std::uint32_t value, int op) {
            top.push_back(29);
            for (int shift = 24; shift >= 0; shift -= 8)
                top.push_back(static_cast<std::uint8_t>(value >> shift));
            ot::appendCffOperator(top, op);
        };
        Bytes head{1, 0, 4, 4};
        ot::CffIndex names(0);
        names.appendString("Test");
        names.writeTo(head);
        // Top DICT INDEX: 2 + 1 + 2 offsets + data; the offsets below are 5 bytes each.
        const std::size_t topSize = top.size() + 4 * 6 + 5;
        ot::CffIndex strings(0);
        strings.appendString("custom");
        Bytes tail;
        strings.writeTo(tail);
        ot::CffIndex(0).writeTo(tail); // global subroutines
        const std::size_t charStringsAt = head.size() + 3 + 2 + topSize + tail.size();
        ot::CffIndex glyphs(0);
        for (const Bytes &cs : charStrings)
            glyphs.appendBytes(cs);
        const std::size_t privateAt = charStringsAt + glyphs.writtenSize();
        const std::size_t charsetAt = privateAt + privateDict.size();
        const std::size_t encodingAt = charsetAt + charset.size();
        offsetOperator(charset.empty() ? charsetId : static_cast<std::uint32_t>(charsetAt), 15);
        offsetOperator(encoding.empty() ? 0 : static_cast<std::uint32_t>(encodingAt), 16);
        offsetOperator(static_cast<std::uint32_t>(charStringsAt), 17);
        offsetOperator(static_cast<std::uint32_t>(privateDict.size()), 29);
        top.pop_back(); // the size is an operand of Private, not an operator
        offsetOperator(static_cast<std::uint32_t>(privateAt), 18);
        ot::CffIndex topIndex(0);
        topIndex.appendBytes(top);
        Bytes table = head;
        topIndex.writeTo(table);
        EXPECT_EQ(head.size() + 3 + 2 + topSize, table.size());
        table.insert(table.end(), tail.begin(), tail.end());
        glyphs.writeTo(table);
        table.insert(table.end(), privateDict.begin(), privateDict.end());
        table.insert(table.end(), charset.begin(), charset.end());
        table.insert(table.end(), encoding.begin(), encoding.end());
        return table;
    }
};

Bytes dict(const std::vector<double> &operands, int op)
{
    Bytes bytes;
    for (const double v : operands)
        ot::appendDictNumber(bytes, v);
    ot::appendCffOperator(bytes, op);
    return bytes;
}

Bytes operator+(Bytes a, const Bytes &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const Bytes kEndchar{14};

struct ReadCff {
    Bytes bytes;
    ot::tCff table;

    explicit ReadCff(const CffFixture &fixture) : bytes(fixture.build())
    {
        ot::ByteInput input(bytes);
        table.length = static_cast<std::uint32_t>(bytes.size());
        const ot::BinaryStream stream(&input);
        table.read(&stream);
    }
    std::string name(std::size_t g) const { return table.glyphs.at(g)->name; }
};

TEST(CffTableRead, BlueValuesGiveBaselineAndTopZones)
{
    CffFixture f;
    f.privateDict = dict({-15, 15, 480, 12}, 6) + dict({-250, 10}, 7) + dict({30, 10}, 8) + dict({20}, 20);
    f.charStrings = {kEndchar};
    const ReadCff read(f);
    const std::vector<bm::Zone> &zones = read.table.hinting.t1zones;
    ASSERT_EQ(3u, zones.size());
    // edges -15, 0, 480, 492: baseline pair (upper 0 <= 20), then a top zone
    EXPECT_FALSE(zones[0].top);
    EXPECT_EQ(0, zones[0].position);
    EXPECT_EQ(15, zones[0].width);
    EXPECT_TRUE(zones[1].top);
    EXPECT_EQ(480, zones[1].position);
    EXPECT_EQ(12, zones[1].width);
    // OtherBlues -250 -240: bottom zone at -240, width 10
    EXPECT_FALSE(zones[2].top);
    EXPECT_EQ(-240, zones[2].position);
    EXPECT_EQ(10, zones[2].width);
    // FamilyBlues 30 40: upper edge above 20, so a top zone
    ASSERT_EQ(1u, read.table.hinting.familyZones.size());
    EXPECT_TRUE(read.table.hinting.familyZones[0].top);
    EXPECT_EQ(30, read.table.hinting.familyZones[0].position);
    EXPECT_EQ(20, read.table.glyphs[0]->advanceWidth()); // defaultWidthX
    EXPECT_EQ(ot::TableState::Loaded, read.table.state);
}

TEST(CffTableRead, PredefinedCharsetCoversItsSizeOnly)
{
    CffFixture f;
    f.charStrings.assign(300, kEndchar);
    const ReadCff read(f);
    ASSERT_EQ(300u, read.table.glyphs.size());
    EXPECT_EQ(".notdef", read.name(0));
    EXPECT_EQ("zcaron", read.name(228));
    EXPECT_EQ(".notdef", read.name(229));
}

TEST(CffTableRead, CustomCharsetAndEncoding)
{
    CffFixture f;
    f.charStrings.assign(3, kEndchar);
    f.charset = {0, 0, 34, 1, 135}; // format 0: glyph 1 "A" (SID 34), glyph 2 SID 391 (the custom string)
    f.encoding = {0, 2, 65, 66};    // format 0: codes 65 and 66 for glyphs 1 and 2
    const ReadCff read(f);
    EXPECT_EQ("A", read.name(1));
    EXPECT_EQ("custom", read.name(2));
    EXPECT_EQ((std::map<std::int32_t, std::string>{{65, "A"}, {66, "custom"}}), read.table.encoding);
}

TEST(CffTableRead, CidKeyedGlyphNames)
{
    CffFixture f;
    f.topDict = dict({391, 391, 0}, 1030);
    f.charStrings.assign(3, kEndchar);
    f.charset = {2, 0, 1, 0, 1}; // format 2: CID 1 and one more from glyph 1
    const ReadCff read(f);
    EXPECT_TRUE(read.table.isCid);
    EXPECT_EQ("", read.name(0));
    EXPECT_EQ("cid1", read.name(1));
    EXPECT_EQ("cid2", read.name(2));

    f.charset.clear(); // ISOAdobe size 229 < 300 glyphs
    f.charStrings.assign(300, kEndchar);
    const ReadCff predefined(f);
    EXPECT_EQ("__250", predefined.name(250));
}

TEST(CffTableRead, FontMatrixShearsEveryGlyph)
{
    CffFixture f;
    f.topDict = dict({0.001, 0, 0.0002, 0.001, 0, 0}, 1007);
    f.charStrings = {Bytes{139, 139, 21, 139, 239, 5, 14}}; // 0 0 rmoveto 0 100 rlineto endchar
    const ReadCff read(f);
    const bm::Layer *body = read.table.glyphs[0]->bmData()->findLayer("Body", true);
    ASSERT_TRUE(body && !body->shapes.empty() && !body->shapes.front().contours.empty());
    // c / d = 0.0002 / 0.001 = 0.2: (0, 100) goes to (20, 100)
    const bm::Node &top = body->shapes.front().contours.front().nodes.back();
    EXPECT_DOUBLE_EQ(20, top.point.x);
    EXPECT_DOUBLE_EQ(100, top.point.y);
    EXPECT_EQ(ot::kCffIdentity, read.table.matrix);
}

TEST(CffTableRead, BrokenGlyphIsReportedAndKept)
{
    CffFixture f;
    f.charStrings = {Bytes{139, 139, 21, 140, 139, 12, 12}}; // 0 0 rmoveto 1 0 div
    testing::internal::CaptureStderr();
    const ReadCff read(f);
    EXPECT_EQ("Error (OT exception): 47\n", testing::internal::GetCapturedStderr());
    EXPECT_EQ(1u, read.table.glyphs.size());
}

void put16(Bytes &out, std::uint32_t v)
{
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

void put32(Bytes &out, std::uint32_t v)
{
    put16(out, v >> 16);
    put16(out, v & 0xFFFF);
}

// A CFF2 table: one axis, one region peaking at 1, one glyph and one blended private DICT.
Bytes cff2Table()
{
    const Bytes charString{149, 144, 140, 16, 139, 5}; // 10 (+5) 1 blend 0 rlineto
    const Bytes privateDict{124, 154, 134, 144, 141, 23, 6}; // BlueValues -15 15 (+-5 +5) 2 blend
    constexpr std::uint32_t kTop = 5, kStore = 28, kCharStrings = 60;
    const std::uint32_t fdArray = kCharStrings + 4 + 1 + 2 + static_cast<std::uint32_t>(charString.size());
    const std::uint32_t privateAt = fdArray + 4 + 1 + 2 + 11;
    Bytes t{2, 0, 5, 0, 19};
    const auto offset = [&t](std::uint32_t v) {
        t.push_back(29);
        put32(t, v);
    };
    offset(kCharStrings);
    t.push_back(17);
    offset(kStore);
    t.push_back(24);
    offset(fdArray);
    t.insert(t.end(), {12, 36});
    EXPECT_EQ(kTop + 19, t.size());
    put32(t, 0); // no global subroutines
    put16(t, 30); // the store's length, then the store
    put16(t, 1);
    put32(t, 12);
    put16(t, 1);
    put32(t, 22);
    put16(t, 1); // axes
    put16(t, 1); // regions
    for (const std::uint32_t f2dot14 : {0u, 0x4000u, 0x4000u})
        put16(t, f2dot14);
    for (const std::uint32_t v : {0u, 0u, 1u, 0u}) // no items, no words, region 0
        put16(t, v);
    EXPECT_EQ(kCharStrings, t.size());
    put32(t, 1);
    t.insert(t.end(), {1, 1, static_cast<std::uint8_t>(1 + charString.size())});
    t.insert(t.end(), charString.begin(), charString.end());
    EXPECT_EQ(fdArray, t.size());
    put32(t, 1);
    t.insert(t.end(), {1, 1, 12});
    offset(static_cast<std::uint32_t>(privateDict.size()));
    offset(privateAt);
    t.push_back(18);
    EXPECT_EQ(privateAt, t.size());
    t.insert(t.end(), privateDict.begin(), privateDict.end());
    return t;
}

TEST(CffTableRead, Cff2BlendsGlyphsAndPrivateValuesPerMaster)
{
    const Bytes bytes = cff2Table();
    ot::ByteInput input(bytes);
    ot::tCff table;
    table.length = static_cast<std::uint32_t>(bytes.size());
    const ot::BinaryStream stream(&input);
    table.read(&stream);
    ASSERT_EQ(1u, table.glyphs.size());
    const bm::LayerList &layers = table.glyphs[0]->bmData()->layers;
    ASSERT_EQ(2u, layers.size());
    // master 0 lines to 10, master 1 (the region's peak) to 10 + 5
    EXPECT_EQ(10, layers.front().shapes.front().contours.front().nodes.back().point.x);
    EXPECT_EQ(15, layers.back().shapes.front().contours.front().nodes.back().point.x);
    // edges -15, 0 and -20, 0: baseline zones of width 15 and 20
    ASSERT_EQ(2u, table.masterHinting.size());
    ASSERT_EQ(1u, table.masterHinting[1].t1zones.size());
    EXPECT_EQ(15, table.masterHinting[0].t1zones[0].width);
    EXPECT_EQ(20, table.masterHinting[1].t1zones[0].width);
}

TEST(CffTableRead, MissingPartsFailWithTheirCode)
{
    CffFixture f;
    f.charStrings = {kEndchar};
    Bytes bytes = f.build();
    bytes[4] = 0; // Name INDEX count 0
    bytes[5] = 0;
    ot::ByteInput input(bytes);
    ot::tCff table;
    table.length = static_cast<std::uint32_t>(bytes.size());
    try {
        const ot::BinaryStream stream(&input);
        table.read(&stream);
        FAIL();
    } catch (const ot::Exception &e) {
        EXPECT_EQ(ot::kCffNoName, e.code);
    }
    f.topDict = dict({}, 1024); // multiple-master operator
    try {
        ReadCff read(f);
        FAIL();
    } catch (const ot::Exception &e) {
        EXPECT_EQ(ot::kCffMultipleMaster, e.code);
    }
}

} // namespace
