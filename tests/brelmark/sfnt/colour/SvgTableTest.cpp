#include "../BitmapTableFixture.h"

#include "brelmark/sfnt/tables/colour/Gzip.h"
#include "brelmark/sfnt/tables/colour/Svg.h"
#include "brelmark/sfnt/tables/colour/SvgSource.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <chrono>

namespace {

using bitmaptest::BitmapFont;
using bitmaptest::ByteBuilder;
using bitmaptest::Bytes;

std::string gzipped(const std::string &text)
{
    z_stream zs{};
    EXPECT_EQ(deflateInit2(&zs, 9, Z_DEFLATED, 31, 9, Z_DEFAULT_STRATEGY), Z_OK);
    std::string out(deflateBound(&zs, text.size()) + 64, '\0');
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(text.data()));
    zs.avail_in = static_cast<uInt>(text.size());
    zs.next_out = reinterpret_cast<Bytef *>(&out[0]);
    zs.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&zs, Z_FINISH), Z_STREAM_END);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

// An "SVG " table of version 0 with one document per (glyph, bytes) pair.
Bytes svgTable(const std::vector<std::pair<int, std::string>> &documents)
{
    ByteBuilder b;
    b.u16(0).u32(10).u32(0).u16(static_cast<std::uint32_t>(documents.size()));
    std::uint32_t at = 2 + 12 * static_cast<std::uint32_t>(documents.size());
    for (const auto &d : documents) {
        b.u16(d.first).u16(d.first).u32(at).u32(static_cast<std::uint32_t>(d.second.size()));
        at += static_cast<std::uint32_t>(d.second.size());
    }
    for (const auto &d : documents)
        b.text(d.second);
    return b.bytes;
}

std::string sourceOf(const ot::SvgEntry &entry)
{
    const bm::Shape &shape = entry.picture->shapes.front();
    return std::string(shape.svgData.begin(), shape.svgData.end());
}

const std::string kDoc = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 -500 2000 1000\"><rect/></svg>";

TEST(Gunzip, InflatesEndsAndRefuses)
{
    std::string out;
    EXPECT_EQ(ot::gunzip(gzipped(kDoc), out), ot::GunzipResult::Done);
    EXPECT_EQ(out, kDoc);
    EXPECT_EQ(ot::gunzip("", out), ot::GunzipResult::Done);
    EXPECT_TRUE(out.empty());
    const std::string packed = gzipped(kDoc);
    EXPECT_EQ(ot::gunzip(packed.substr(0, packed.size() - 6), out), ot::GunzipResult::Failed); // truncated
    EXPECT_EQ(ot::gunzip("\x1f\x8b\x08 garbage", out), ot::GunzipResult::Failed);
    // 100 bytes of output with a limit of 99: refused, not cut short.
    EXPECT_EQ(ot::gunzip(gzipped(std::string(100, 'a')), out, 99), ot::GunzipResult::TooLarge);
    EXPECT_EQ(ot::gunzip(gzipped(std::string(100, 'a')), out, 100), ot::GunzipResult::Done);
}

TEST(Gunzip, BombStopsAtTheCapQuickly)
{
    const std::string bomb = gzipped(std::string(ot::kMaxInflatedDocument + 1, '\0'));
    ASSERT_LT(bomb.size(), 100000u);
    const auto start = std::chrono::steady_clock::now();
    std::string out;
    EXPECT_EQ(ot::gunzip(bomb, out), ot::GunzipResult::TooLarge);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_FALSE(ot::gunzipText(bomb, out));
}

TEST(SvgTable, ReadsPlainAndGzippedDocumentsAlike)
{
    const std::string notGzip = std::string("\x1f\x8b\x07", 3) + "rest";
    BitmapFont font(4, svgTable({{1, kDoc}, {2, gzipped(kDoc)}, {3, notGzip}}));
    const auto &svg = font.readTable<ot::tSvg>("SVG ");
    ASSERT_EQ(svg.entries.size(), 3u);
    EXPECT_EQ(sourceOf(svg.entries[0]), kDoc);
    EXPECT_EQ(sourceOf(svg.entries[1]), kDoc);
    EXPECT_EQ(sourceOf(svg.entries[2]), notGzip); // third byte not 0x08: kept as it is
    EXPECT_EQ(svg.entries[1].firstGlyph, 2);
    EXPECT_EQ(svg.entries[1].picture->name, "SVG");
    // viewBox 0 -500 2000 1000 at 1000 units: sx = 0.5, sy = 1; (0.5, 0, 0, -1, 0.5 * 0, 1 * -500).
    const bm::Matrix m = svg.entries[0].picture->shapes.front().matrix;
    EXPECT_EQ(m.m11, 0.5);
    EXPECT_EQ(m.m22, -1);
    EXPECT_EQ(m.dx, 0);
    EXPECT_EQ(m.dy, -500);
}

TEST(SvgTable, BombIsReportedAndKeptCompressed)
{
    const std::string bomb = gzipped(std::string(ot::kMaxInflatedDocument + 1, ' '));
    BitmapFont font(1, svgTable({{0, bomb}}));
    testing::internal::CaptureStderr();
    const auto &svg = font.readTable<ot::tSvg>("SVG ");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("inflates past 32 MiB"), std::string::npos);
    EXPECT_EQ(sourceOf(svg.entries.at(0)), bomb);
}

TEST(SvgTable, OffsetsOutsideTheTableAreReadErrors)
{
    Bytes pastEnd = svgTable({{0, kDoc}});
    pastEnd[10 + 2 + 11] += 1; // length low byte: one byte more than the table holds
    Bytes listPastEnd = svgTable({{0, kDoc}});
    listPastEnd[5] = 0xFF; // document list offset
    for (const Bytes &bytes : {pastEnd, listPastEnd}) {
        BitmapFont font(1, bytes);
        EXPECT_EQ(bitmaptest::thrownCode([&] { font.readTable<ot::tSvg>("SVG "); }), ot::kReadError);
    }
}

TEST(SvgTable, OtherVersionsGiveNoEntries)
{
    BitmapFont font(1, ByteBuilder().u16(1).bytes);
    EXPECT_TRUE(font.readTable<ot::tSvg>("SVG ").entries.empty());
}

TEST(SvgTable, WritesDocumentsInGlyphOrderAndReadsThemBack)
{
    BitmapFont font(3);
    auto &svg = dynamic_cast<ot::tSvg &>(*font.file.createAndAddTable(bitmaptest::tagOf("SVG ")));
    svg.documents = {{2, "<svg>b</svg>"}, {0, "<svg>b</svg>"}};
    const Bytes bytes = bitmaptest::written(svg);
    // Header 10, count 2, two entries of 12: the first document at 2 + 24 = 26 from the list.
    ASSERT_EQ(bytes.size(), 10u + 2 + 24 + 24);
    EXPECT_EQ(bitmaptest::u16At(bytes, 12), 0);
    EXPECT_EQ(bitmaptest::u32At(bytes, 16), 26u);
    EXPECT_EQ(bitmaptest::u16At(bytes, 24), 2);
    EXPECT_EQ(bitmaptest::u16At(bytes, 26), 2);
    EXPECT_EQ(bitmaptest::u32At(bytes, 28), 26u + 12);

    BitmapFont back(3, bytes);
    const auto &read = back.readTable<ot::tSvg>("SVG ");
    ASSERT_EQ(read.entries.size(), 2u);
    EXPECT_EQ(sourceOf(read.entries[1]), "<svg>b</svg>");
}

TEST(SvgTable, PrepareKeepsOrWrapsSvgSources)
{
    const std::string source = "<?xml?><svg id=\"x\" viewBox=\"0 0 10 10\"><path d=\"M0 0\"/></svg>";
    BitmapFont font(4);
    for (std::size_t i : {1, 2}) {
        bm::Shape &shape = font.addPicture(i, "Body", bm::Bitmap(), bm::Matrix(1, 0, 0, -1, 0, 0));
        shape.svgData.assign(source.begin(), source.end());
    }
    // Glyph 2 is placed twice as large: (2, 0, 0, -2, 0, 0) followed by the flip gives (2, 0, 0, 2, 0, 0).
    font.glyph(2).bmData()->findLayer("Body", true)->shapes.front().matrix = bm::Matrix(2, 0, 0, -2, 0, 0);
    font.addPicture(3, "Body", bm::Bitmap(), bm::Matrix()).addContour(bm::Contour()); // plain black: no document
    auto &svg = dynamic_cast<ot::tSvg &>(*font.file.createAndAddTable(bitmaptest::tagOf("SVG ")));
    svg.prepare();
    ASSERT_EQ(svg.documents.size(), 2u);
    EXPECT_EQ(svg.documents.at(1), source);
    EXPECT_EQ(svg.documents.at(2), "<?xml?>" + ot::svgDocumentHeader(2) +
                                       "<g transform=\"scale(2,2)\" ><path d=\"M0 0\"/></g></svg>");
    EXPECT_EQ(ot::svgDocumentHeader(12), "<svg id=\"glyph12\" version=\"1.1\" xmlns=\"http://www.w3.org/2000/svg\" "
                                         "xmlns:xlink=\"http://www.w3.org/1999/xlink\">");
}

TEST(SvgTable, PrepareWritesDocumentsForShapesWithoutSource)
{
    BitmapFont font(2);
    bm::Shape &shape = font.addPicture(1, "Color", bm::Bitmap(), bm::Matrix());
    bm::Contour triangle;
    for (const bm::Point &p : {bm::Point{0, 0}, bm::Point{10, 0}, bm::Point{0, 10}})
        triangle.nodes.emplace_back(bm::bmLINE, p);
    shape.addContour(triangle);
    shape.body = bm::Brush(bm::bkSolid, bm::Color(1, 0, 0, 1));
    auto &svg = dynamic_cast<ot::tSvg &>(*font.file.createAndAddTable(bitmaptest::tagOf("SVG ")));
    svg.prepare();
    ASSERT_EQ(svg.documents.size(), 1u);
    // The glyph's y-up outline is flipped into SVG's y-down space.
    EXPECT_EQ(svg.documents.at(1), ot::svgDocumentHeader(1) +
                                       "<g transform=\"scale(1,-1)\"><path d=\"M 0 0 L 10 0 L 0 10 Z\" "
                                       "fill=\"#ff0000\"/></g>\n</svg>");
}

TEST(SvgTable, DocumentWithoutViewBoxKeepsTheFlip)
{
    const bm::Matrix m = ot::svgViewBoxMatrix("<svg><rect/></svg>", 1000);
    EXPECT_TRUE(m.multiplied(bm::Matrix(1, 0, 0, -1, 0, 0)).standard());
}

} // namespace
