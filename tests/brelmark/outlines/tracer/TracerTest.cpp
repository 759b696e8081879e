#include "brelmark/outlines/tracer/Tracer.h"
#include "brelmark/records/Bitmap.h"
#include "brelmark/text/NumberText.h"

#include "TraceBitmaps.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using bmtest::inkRows;
using bmtest::inkWhere;

namespace {

struct TracerRelease {
    void operator()(tracer::Tracer *engine) const { tracer::destroyTracer(engine); }
};

// Each output record as "x y type".
std::vector<std::string> traceRecords(const bm::Bitmap &bitmap, std::int32_t curveDegree,
                                      std::int32_t tolerance = 1)
{
    const std::unique_ptr<tracer::Tracer, TracerRelease> engine(tracer::createTracer());
    bm::TraceOptions options;
    options.curveDegree = curveDegree;
    options.tolerance = tolerance;
    tracer::setOptions(engine.get(), options);
    tracer::traceAll(engine.get(), bitmap);
    std::vector<std::string> texts;
    for (const tracer::Record *r = tracer::result(engine.get()).first(); r; r = r->next())
        texts.push_back(bm::formatNumber(r->x) + " " + bm::formatNumber(r->y) + " " + std::to_string(r->type));
    return texts;
}

int contourCount(const std::vector<std::string> &records)
{
    int n = 0;
    for (const std::string &r : records)
        n += r.size() > 2 && r.compare(r.size() - 2, 2, " 1") == 0;
    return n;
}

// One 32-bit pixel (bytes r, g, b, a) at (1, 1) of a 3 x 3 bitmap.
bm::Bitmap rgbaDot(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
{
    bm::Bitmap bitmap;
    bitmap.create(3, 3, 32);
    std::uint8_t *p = bitmap.data + bitmap.bytesPerRow + 4;
    p[0] = r;
    p[1] = g;
    p[2] = b;
    p[3] = a;
    return bitmap;
}

} // namespace

TEST(Tracer, BitmapsWithoutReadableInkGiveNothing)
{
    const struct {
        const char *what;
        std::function<bm::Bitmap()> make;
    } cases[] = {
        {"all background", [] { return inkWhere(8, 6, [](int, int) { return false; }); }},
        {"no pixels", [] { return bm::Bitmap(); }},
        {"unknown depth",
         [] {
             bm::Bitmap b = inkRows({"###", "###"});
             b.bitsPerPixel = 12;
             return b;
         }},
        {"no row length",
         [] {
             bm::Bitmap b = inkRows({"###", "###"});
             b.bytesPerRow = 0;
             return b;
         }},
    };
    for (const auto &c : cases)
        for (std::int32_t degree : {0, 2, 3})
            EXPECT_TRUE(traceRecords(c.make(), degree).empty()) << c.what << " degree " << degree;
}

TEST(Tracer, SinglePixelGivesSmallShapeAroundIt)
{
    // The walk meets no other ink, so the polygon is the pixel (5, 5) alone. An outer contour
    // is written backwards: the last emitted point, (5, 6), comes first as type 1.
    const bm::Bitmap dot = inkWhere(10, 10, [](int x, int y) { return x == 5 && y == 5; });
    EXPECT_EQ(traceRecords(dot, 2),
              (std::vector<std::string>{"5 6 1", "3 5 14", "5 4 4", "7 5 14", "5 6 4"}));
    EXPECT_EQ(traceRecords(dot, 3),
              (std::vector<std::string>{"5 6 1", "4 6 14", "4 4 14", "5 4 4", "6 4 14", "6 6 14", "5 6 4"}));
    EXPECT_TRUE(traceRecords(dot, 1).empty());
    EXPECT_TRUE(traceRecords(dot, 7).empty()) << "unknown degrees draw lines only";
}

TEST(Tracer, HoleIsWrittenInWalkOrder)
{
    const bm::Bitmap pierced =
        inkRows({".......", ".#####.", ".#####.", ".##.##.", ".#####.", ".#####.", "......."});
    const std::vector<std::string> records = traceRecords(pierced, 2);
    ASSERT_EQ(contourCount(records), 2);
    ASSERT_EQ(records.front(), "1 5 1") << "the outer contour is found first";
    // The hole around the background pixel (3, 3) keeps the emission order of the dot.
    const std::vector<std::string> hole(records.end() - 5, records.end());
    EXPECT_EQ(hole, (std::vector<std::string>{"3 4 1", "5 3 14", "3 2 4", "1 3 14", "3 4 4"}));
}

TEST(Tracer, InkIsDarkAndOpaque)
{
    const struct {
        const char *what;
        bm::Bitmap bitmap;
        bool ink;
    } cases[] = {
        {"black", rgbaDot(0, 0, 0, 255), true},
        {"alpha 127/255 is below one half", rgbaDot(0, 0, 0, 127), false},
        {"alpha 128/255", rgbaDot(0, 0, 0, 128), true},
        {"grey 178/255 = 0.698 lightness", rgbaDot(178, 178, 178, 255), true},
        {"grey 179/255 = 0.702 lightness", rgbaDot(179, 179, 179, 255), false},
        {"green weighs 0.59", rgbaDot(0, 255, 0, 255), true},
        {"yellow weighs 0.3 + 0.59", rgbaDot(255, 255, 0, 255), false},
        {"8-bit alpha", inkWhere(3, 3, [](int x, int y) { return x == 1 && y == 1; }), true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(contourCount(traceRecords(c.bitmap, 3)), c.ink ? 1 : 0) << c.what;

    bm::Bitmap oneBit;
    oneBit.create(3, 3, 1);
    oneBit.data[oneBit.bytesPerRow] = 0x40; // (1, 1)
    EXPECT_EQ(traceRecords(oneBit, 3).front(), "1 2 1");
    bm::Bitmap rgb;
    rgb.create(3, 3, 24);
    std::fill(rgb.data, rgb.data + rgb.size, 255);
    rgb.data[rgb.bytesPerRow + 3] = rgb.data[rgb.bytesPerRow + 4] = rgb.data[rgb.bytesPerRow + 5] = 0;
    EXPECT_EQ(traceRecords(rgb, 3).front(), "1 2 1");
}

TEST(Tracer, ToleranceIsTheScanStep)
{
    // With step 2 only even grid points are looked at.
    const bm::Bitmap even = inkWhere(10, 10, [](int x, int y) { return x == 4 && y == 4; });
    const bm::Bitmap odd = inkWhere(10, 10, [](int x, int y) { return x == 5 && y == 5; });
    EXPECT_EQ(contourCount(traceRecords(even, 3, 2)), 1);
    EXPECT_EQ(contourCount(traceRecords(odd, 3, 2)), 0);
    EXPECT_EQ(contourCount(traceRecords(odd, 3, 0)), 1) << "a tolerance below 1 counts as 1";
}

TEST(Tracer, SizesBeyondThePixelDataAreNeverRead)
{
    // Two rows of four 8-bit pixels, borrowed; ink at (1, 0) and in the last byte.
    std::uint8_t pixels[8] = {0, 255, 0, 0, 0, 0, 0, 255};
    const auto borrowed = [&pixels](std::uint32_t width, std::uint32_t height, std::uint32_t bytesPerRow,
                                    std::size_t size) {
        bm::Bitmap b;
        b.width = width;
        b.height = height;
        b.bitsPerPixel = 8;
        b.bytesPerRow = bytesPerRow;
        b.data = pixels;
        b.size = size;
        return b;
    };
    const struct {
        const char *what;
        bm::Bitmap bitmap;
        int contours;
    } cases[] = {
        {"as stored", borrowed(4, 2, 4, 8), 2},
        {"huge sides", borrowed(0xffffffffu, 0xffffffffu, 4, 8), 2},
        {"rows claimed beyond the data", borrowed(4, 1000000, 4, 8), 2},
        {"a cut last row", borrowed(4, 2, 4, 7), 1},
        {"width beyond the row length", borrowed(100, 2, 2, 4), 1},
        {"row length beyond the data", borrowed(4, 2, 1000, 8), 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(contourCount(traceRecords(c.bitmap, 3)), c.contours) << c.what;
}
