#include "brelmark/hinting/ZoneAutodetect.h"

#include "brelmark/font/Font.h"
#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/glyphs/Glyph.h"

#include "tests/brelmark/glyphs/GlyphFixtures.h"

#include <gtest/gtest.h>

#include <locale>
#include <sstream>
#include <string>

namespace {

// Zones as "name top position width", e.g. "base 0 0 12".
std::string zonesText(const std::vector<bm::Zone> &zones)
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    for (const bm::Zone &zone : zones)
        text << zone.name << ' ' << zone.top << ' ' << zone.position << ' ' << zone.width << ';';
    return text.str();
}

class ZoneAutodetectTest : public ::testing::Test {
protected:
    // A glyph whose "Body" layer is a box spanning bottom..top.
    bm::Glyph &add(const std::string &name, double bottom, double top)
    {
        auto *glyph = new bm::Glyph(name);
        glyph->bmDataCreate()->bodyLayerStrict().shapes.push_back(bmtest::boxShape(0, bottom, 100, top - bottom));
        font.addGlyph(glyph);
        return *glyph;
    }

    std::string detect(const std::string &master = std::string())
    {
        bm::ZoneAutodetect detector(font, 1000, master);
        detector.zones = {bm::Zone()};
        detector.calculateZones();
        return zonesText(detector.zones);
    }

    bm::Font font;
};

} // namespace

TEST_F(ZoneAutodetectTest, WithoutReferenceGlyphsOnlyTheBaseline)
{
    EXPECT_EQ(detect(), "base 0 0 0;");
    // A flat x-height alone makes no zone when no overshoot glyph can be measured.
    add("period", -5, 100);
    add("x", 0, 500);
    font.addGlyph(new bm::Glyph("a")); // no outline data
    auto *empty = new bm::Glyph("o");
    empty->bmDataCreate()->bodyLayerStrict(); // a layer without outlines
    font.addGlyph(empty);
    EXPECT_EQ(detect(), "base 0 0 0;");
}

TEST_F(ZoneAutodetectTest, BaselineOvershootIgnoresDescendingGlyphs)
{
    // -40 lies below -(1000 * 30 / 1000) = -30.
    add("O", -12, 712);
    add("U", -10, 700);
    add("V", -40, 700);
    EXPECT_EQ(detect(), "base 0 0 12;");
}

TEST_F(ZoneAutodetectTest, StandardZones)
{
    add("O", -12, 712);
    add("x", 0, 500);
    add("v", 0, 498);
    // rho reaches (700 - 500) / 500 = 0.4 above the x-height: it resets the overshoot, and "o",
    // measured after it, sets 512.
    add("rho", -200, 700);
    add("o", -12, 512);
    add("H", 0, 700);
    add("p", -190, 500);
    // -215 overshoots the flat descender -200 (of rho) by 15 / 200 = 0.075.
    add("g", -215, 510);
    EXPECT_EQ(detect(), "base 0 0 12;xhgt 1 500 12;caps 1 700 12;dsc 0 -200 15;");
}

TEST_F(ZoneAutodetectTest, OvershootStartsOverAtAGlyphOutOfRange)
{
    add("x", 0, 500);
    add("a", 0, 510);
    add("e", 0, 490); // below the flat height, measured after "a"
    EXPECT_EQ(detect(), "base 0 0 0;xhgt 1 500 0;");
}

TEST_F(ZoneAutodetectTest, ZonesTooCloseToAnEarlierOneAreLeftOut)
{
    // xhgt spans 600..601, caps would span 603..610: a gap of 2 is below 3.
    add("x", 0, 600);
    add("o", 0, 601);
    add("H", 0, 603);
    add("O", -10, 610);
    EXPECT_EQ(detect(), "base 0 0 10;xhgt 1 600 1;");
}

TEST_F(ZoneAutodetectTest, DescenderMustReachBelowTheBaselineZone)
{
    add("O", -12, 700);
    add("p", -10, 500);
    add("g", -11, 500);
    EXPECT_EQ(detect(), "base 0 0 12;");
}

TEST_F(ZoneAutodetectTest, MasterLayerIsMeasured)
{
    add("x", 0, 500).bmData()->layers.push_back(bm::Layer("Bold"));
    font.findGlyph("x")->layerByName("Bold")->shapes.push_back(bmtest::boxShape(0, 0, 100, 520));
    add("o", 0, 512).bmData()->layers.push_back(bm::Layer("Bold"));
    font.findGlyph("o")->layerByName("Bold")->shapes.push_back(bmtest::boxShape(0, 0, 100, 530));
    add("a", 0, 525); // no "Bold" layer: skipped for that master
    EXPECT_EQ(detect(), "base 0 0 0;xhgt 1 500 25;");
    EXPECT_EQ(detect("Bold"), "base 0 0 0;xhgt 1 520 10;");
}
