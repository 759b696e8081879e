#include "brelmark/font/FontHinting.h"
#include "brelmark/geometry/pens/Transfer.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

bm::Zone hintZone(const std::string &name, double position, double width, bool top)
{
    bm::Zone zone;
    zone.name = name;
    zone.position = position;
    zone.width = width;
    zone.top = top;
    return zone;
}

bm::Zone topZone(double position, double width) { return hintZone("", position, width, true); }
bm::Zone bottomZone(double position, double width) { return hintZone("", position, width, false); }

bm::Stem hintStem(const std::string &name, double width)
{
    bm::Stem stem;
    stem.name = name;
    stem.width = width;
    return stem;
}

using Values = std::vector<double>;

// Records stems and zones as "stem <name> <horizontal><type1> <program size>" and
// "zone <name> <top><type1><family> <program size>".
class HintRecorder : public bm::Transfer {
public:
    std::vector<std::string> calls;

    void stem(double, bool horizontal, bool type1, const bm::Stem &stem, const bm::StemProgram &program) override
    {
        calls.push_back("stem " + stem.name + " " + flags({horizontal, type1}) + " " +
                        std::to_string(program.size()));
    }
    void zone(double, double, std::uint8_t top, bool type1, bool family, const bm::Zone &zone,
              const bm::StemProgram &program) override
    {
        calls.push_back("zone " + zone.name + " " + flags({top != 0, type1, family}) + " " +
                        std::to_string(program.size()));
    }

private:
    static std::string flags(std::initializer_list<bool> values)
    {
        std::string text;
        for (const bool value : values)
            text += value ? '1' : '0';
        return text;
    }
};

} // namespace

TEST(FontHinting, ZonesBySide)
{
    bm::FontHinting hinting;
    hinting.zones = {hintZone("base", 0, 15, false), hintZone("xhgt", 500, 12, true),
                     hintZone("dsc", -200, 10, false), hintZone("caps", 700, 14, true)};
    EXPECT_EQ(hinting.zoneCount(true), 2);
    EXPECT_EQ(hinting.zoneCount(false), 2);
    ASSERT_NE(hinting.zone(1, true), nullptr);
    EXPECT_EQ(hinting.zone(1, true)->name, "caps");
    ASSERT_NE(hinting.zone(1, false), nullptr);
    EXPECT_EQ(hinting.zone(1, false)->name, "dsc");
    EXPECT_EQ(hinting.zone(2, true), nullptr);
    EXPECT_EQ(hinting.zone(-1, true), nullptr);
    hinting.zone(0, true)->width = 10;
    EXPECT_EQ(hinting.zones[1].width, 10);
}

TEST(FontHinting, BlueArrays)
{
    const struct {
        const char *what;
        std::vector<bm::Zone> zones;
        Values blues;
        Values otherBlues;
    } cases[] = {
        {"baseline first, then tops in list order",
         {topZone(700, 14), bottomZone(0, 15), topZone(500, 12)},
         {-15, 0, 700, 714, 500, 512},
         {}},
        {"default baseline pair; other bottom zones go to the other blues",
         {bottomZone(-200, 10), topZone(500, 12)},
         {-20, 0, 500, 512},
         {-210, -200}},
        // The default pair and six top pairs fill the fourteen places; the seventh pair is left out.
        {"seven top zones",
         {topZone(100, 1), topZone(200, 1), topZone(300, 1), topZone(400, 1), topZone(500, 1), topZone(600, 1),
          topZone(700, 1)},
         {-20, 0, 100, 101, 200, 201, 300, 301, 400, 401, 500, 501, 600, 601},
         {}},
        {"six other bottom zones",
         {bottomZone(-100, 1), bottomZone(-200, 1), bottomZone(-300, 1), bottomZone(-400, 1),
          bottomZone(-500, 1), bottomZone(-600, 1)},
         {-20, 0},
         {-101, -100, -201, -200, -301, -300, -401, -400, -501, -500}},
    };
    for (const auto &c : cases) {
        bm::FontHinting hinting;
        hinting.t1zones = c.zones;
        hinting.zones = {bottomZone(0, 99)}; // the TrueType zones play no part
        Values values = {1, 2, 3};
        EXPECT_EQ(hinting.blueValues(values), static_cast<std::int32_t>(c.blues.size())) << c.what;
        EXPECT_EQ(values, c.blues) << c.what;
        EXPECT_EQ(hinting.otherBlues(values), static_cast<std::int32_t>(c.otherBlues.size())) << c.what;
        EXPECT_EQ(values, c.otherBlues) << c.what;
    }
}

TEST(FontHinting, FamilyBlueArraysAreSorted)
{
    bm::FontHinting hinting;
    hinting.t1zones = {bottomZone(0, 99)}; // the font's own zones play no part
    hinting.familyZones = {topZone(700, 14), bottomZone(-200, 10), bottomZone(0, 15), topZone(500, 12)};
    Values values;
    EXPECT_EQ(hinting.familyBlues(values), 6);
    EXPECT_EQ(values, (Values{-15, 0, 500, 512, 700, 714}));
    EXPECT_EQ(hinting.familyOtherBlues(values), 2);
    EXPECT_EQ(values, (Values{-210, -200}));

    // No default baseline pair for the family.
    hinting.familyZones = {topZone(500, 12)};
    EXPECT_EQ(hinting.familyBlues(values), 2);
    EXPECT_EQ(values, (Values{500, 512}));
    EXPECT_EQ(hinting.familyOtherBlues(values), 0);
}

TEST(FontHinting, StemSnap)
{
    Values values;
    EXPECT_EQ(bm::FontHinting::stemSnap(values, {hintStem("", 80), hintStem("", 0), hintStem("", 76),
                                                  hintStem("", 80), hintStem("", -5)}),
              2);
    EXPECT_EQ(values, (Values{76, 80}));

    // Only the first twelve positive widths are taken, before sorting.
    std::vector<bm::Stem> stems;
    for (int width = 13; width >= 1; --width)
        stems.push_back(hintStem("", width));
    EXPECT_EQ(bm::FontHinting::stemSnap(values, stems), 12);
    EXPECT_EQ(values.front(), 2);
    EXPECT_EQ(values.back(), 13);
}

TEST(FontHinting, GenerateStemsProgramCoversTheTrueTypeStems)
{
    bm::FontHinting hinting;
    hinting.stemsH = {hintStem("h", 80)};
    hinting.stemsV = {hintStem("v", 75)};
    hinting.t1stemsH = {hintStem("t1", 80)};
    hinting.generateStemsProgram(1000, false);
    // Sizes shared at pixel index 1: see the stem program tests.
    EXPECT_EQ(hinting.stemsH[0].program.at(2), 20);
    EXPECT_EQ(hinting.stemsV[0].program.at(2), 20);
    EXPECT_TRUE(hinting.t1stemsH[0].program.empty());
}

TEST(FontHinting, TransferSendsStemsThenZonesWithTheirPrograms)
{
    bm::FontHinting hinting;
    hinting.stemsH = {hintStem("h", 80), hintStem("thin", 0)};
    hinting.stemsH[0].program = {{2, 20}};
    hinting.stemsV = {hintStem("v", 90)};
    hinting.t1stemsH = {hintStem("t1h", 70)};
    hinting.t1stemsV = {hintStem("t1v", 60)};
    hinting.zones = {hintZone("base", 0, 15, false)};
    hinting.zones[0].program = {{1, 9}, {2, 40}};
    hinting.t1zones = {hintZone("t1caps", 700, 14, true)};
    hinting.familyZones = {hintZone("family", -200, 10, false)};
    HintRecorder pen;
    hinting.transferTo(pen);
    EXPECT_EQ(pen.calls, (std::vector<std::string>{"stem h 10 1", "stem v 00 0", "stem t1h 11 0", "stem t1v 01 0",
                                                   "zone base 000 2", "zone t1caps 110 0", "zone family 011 0"}));
}
