#include "brelmark/font/Font.h"
#include "brelmark/font/Style.h"
#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/glyphs/Rendered.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

template <typename Record>
std::string xmlOf(const Record &record)
{
    std::ostringstream out;
    record.writeXml(out);
    return out.str();
}

TEST(RecordXml, GlyphMetricsAndChildren)
{
    bm::Glyph bare;
    bare.defaultWidth = 500;
    EXPECT_EQ(xmlOf(bare), "<glyph advanceWidth=\"500\" advanceHeight=\"0\" vsb=\"0\">\n</glyph>\n");

    bm::Glyph glyph("A&B");
    glyph.mark = 3;
    glyph.index = 0;
    glyph.defaultWidth = 600;
    glyph.defaultHeight = 1000;
    bm::Layer &layer = glyph.bmDataCreate()->layers.emplace_back("body");
    layer.hasAdvanceWidth = true; // only the width comes from the layer
    layer.advanceWidth = 612.5;
    glyph.unicodes = {0x41, 0x1F600};
    glyph.components.push_back({"acute", bm::Matrix()});
    glyph.components.push_back({"grave", bm::Matrix::translation(10, -2)});
    glyph.flags["done"] = true;
    EXPECT_EQ(xmlOf(glyph), "<glyph name=\"A&amp;B\" mark=\"3\" index=\"0\" advanceWidth=\"612.5\""
                            " advanceHeight=\"1000\" vsb=\"0\">\n"
                            "<unicode hex=\"0041\" />\n<unicode hex=\"1f600\" />\n"
                            "<component link=\"acute\" />\n"
                            "<component link=\"grave\">\n<matrix xOffset=\"10\" yOffset=\"-2\" />\n</component>\n"
                            "<flags>\n  <key>done</key>\n  <boolean>true</boolean>\n</flags>\n</glyph>\n");
}

TEST(RecordXml, LayerForms)
{
    EXPECT_EQ(xmlOf(bm::Layer()), "<layer />\n");

    bm::Layer guided("g");
    guided.guides.emplace_back();
    EXPECT_EQ(xmlOf(guided), "<layer name=\"g\">\n</layer>\n");

    bm::Layer layer;
    layer.opacity = 0.5;
    layer.visible = false;
    layer.locked = true;
    layer.reference = {3, 0};
    layer.matrix = bm::Matrix::scaling(2, 1);
    bm::Shape &shape = layer.shapes.emplace_back();
    shape.addContour(bm::Contour(true));
    bm::Contour contour;
    contour.name = "c";
    contour.nodes = {{bm::bmMOVE, {0, 0}}, {bm::bmLINE, {1, 2}, true}, {bm::bmCURVE, {1.5, -3}}, {bm::bmOFFCURVE, {0, 0}}};
    shape.addContour(contour);
    EXPECT_EQ(xmlOf(layer), "<layer count=\"1\" opacity=\"0.5\" visible=\"false\" locked=\"true\">\n"
                            "<matrix xScale=\"2\" />\n<point x=\"3\" y=\"0\" />\n"
                            "<shape count=\"2\">\n<contour open=\"true\" />\n"
                            "<contour name=\"c\" count=\"4\">\n"
                            "<node x=\"0\" y=\"0\" kind=\"move\" />\n<node x=\"1\" y=\"2\" smooth=\"true\" />\n"
                            "<node x=\"1.5\" y=\"-3\" kind=\"curve\" />\n<node x=\"0\" y=\"0\" kind=\"off\" />\n"
                            "</contour>\n</shape>\n</layer>\n");
}

TEST(RecordXml, Rectangles)
{
    struct Case {
        bm::Rect rect;
        const char *xml;
    };
    const Case cases[] = {
        {bm::Rect(), "<rect empty=\"true\" />\n"},
        {bm::Rect(5, 0, 1, 2), "<rect empty=\"true\" />\n"}, // inverted
        {bm::Rect(1, 2, 1, 6), "<rect left=\"1\" bottom=\"2\" height=\"4\" />\n"},
        {bm::Rect(-1, 0, 2.5, 1), "<rect left=\"-1\" bottom=\"0\" width=\"3.5\" height=\"1\" />\n"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(xmlOf(c.rect), c.xml);
}

TEST(RecordXml, StyleWritesOnlyChangedMetrics)
{
    bm::Metrics metrics;
    metrics.setDefaults(1000);
    EXPECT_EQ(xmlOf(metrics), "<metrics upm=\"1000\">\n</metrics>\n");
    metrics.weight = 700;
    metrics.curveTension = 0.55;
    metrics.measurementLine = 300;
    EXPECT_EQ(xmlOf(metrics),
              "<metrics upm=\"1000\" weight=\"700\" measurementLine=\"300\" curveTension=\"0.55\">\n</metrics>\n");

    bm::StyleNames names;
    names.tfn = "Sans";
    names.weight = "Bold";
    const std::string xml = xmlOf(names);
    EXPECT_EQ(xml.substr(0, xml.find('\n')), "<names tfn=\"Sans\" weight=\"Bold\">");
}

TEST(RecordXml, FontMapsGlyphNamesToFiles)
{
    bm::Font font;
    font.name = "F";
    bm::Glyph *upper = new bm::Glyph("A");
    bm::Glyph *lower = new bm::Glyph("a_");
    font.addGlyph(upper);
    font.addGlyph(lower);
    font.addGlyph(new bm::Glyph(""));
    bm::GlyphFileTable files;
    files["stale"] = bm::Ref<bm::Glyph>(upper);
    std::ostringstream out;
    font.writeXml(out, files);
    // The master layer is a locked service layer. Both names give a_; the dump keeps that
    // (file writers use uniqueGlyphFileId).
    EXPECT_EQ(out.str(), "<font name=\"F\">\n<layer locked=\"true\" service=\"true\" />\n<glyphs>\n  <key>A</key>\n  <string>a_.xml</string>\n"
                         "  <key>a_</key>\n  <string>a_.xml</string>\n</glyphs>\n</font>\n");
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files["a_"].get(), lower);
    EXPECT_EQ(upper->refCount(), 1); // the stale entry and the replaced one were released
    EXPECT_EQ(lower->refCount(), 2);
}

TEST(RecordXml, BitmapSketch)
{
    bm::Rendered rendered;
    rendered.rendered = 12;
    rendered.metrics = 7.5;
    rendered.position = {1, -2};
    rendered.bitmap.create(22, 21, 24); // opaque: every cell is filled
    std::ostringstream out;
    rendered.writeText(out);
    std::string filled;
    for (int i = 0; i < 20; ++i)
        filled += "[]";
    std::string expected = "Rendered: 12\nMetrics: 7.5\nPosition: 1, -2\nPicture: 22 x 21, BPP = 24\n";
    for (int i = 0; i < 20; ++i)
        expected += filled + "\n";
    EXPECT_EQ(out.str(), expected);

    bm::Bitmap alpha;
    alpha.create(3, 1, 8);
    alpha.data[1] = 128; // 128 / 255 scaled back is 128: filled
    alpha.data[2] = 127;
    std::ostringstream sketch;
    alpha.writeText(sketch);
    EXPECT_EQ(sketch.str(), "Picture: 3 x 1, BPP = 8\n  []  \n");
}

} // namespace
