#include "brelmark/font/Font.h"
#include "brelmark/geometry/pens/Transfer.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/names/NameAtoms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Writes the font-level calls it receives, one text each; glyphs and layers by name only.
class FontRecorder : public bm::Transfer {
public:
    std::vector<std::string> calls;
    bool takeFont = false;

    bool beginFont(const std::string &name, int count, int passThrough) override
    {
        record("beginFont " + name + " " + std::to_string(count) + " " + std::to_string(passThrough));
        return true;
    }
    bool font(const bm::Font &) override { return takeFont; }
    void weightVector(int count, const bm::WeightEntry *) override { record("weights " + std::to_string(count)); }
    void table(const std::string &tag, const std::string &) override { record("table " + tag); }
    void stem(double width, bool horizontal, bool secondSet, const bm::Stem &, const bm::StemProgram &) override
    {
        record("stem " + std::to_string(static_cast<int>(width)) + " " + std::to_string(horizontal) +
               std::to_string(secondSet));
    }
    void zone(double position, double, std::uint8_t, bool secondSet, bool thirdSet, const bm::Zone &,
              const bm::StemProgram &) override
    {
        record("zone " + std::to_string(static_cast<int>(position)) + " " + std::to_string(secondSet) +
               std::to_string(thirdSet));
    }
    void kerningPair(const std::string &left, const std::string &right, double) override
    {
        record("pair " + left + " " + right);
    }
    bool beginLayer(double, double, const std::string &name, bool, bool, int) override
    {
        record("layer " + name);
        return false;
    }
    bool beginGlyph(const std::string &name, int) override
    {
        record("glyph " + name);
        return false;
    }
    bool endFont() override
    {
        record("endFont");
        return true;
    }

private:
    void record(const std::string &text) { calls.push_back(text); }
};

TEST(FontTransfer, CallOrder)
{
    bm::Font font;
    font.name = "Sans";
    font.weights = {{1, 1}, {2, 2}};
    font.tables = {{"prep", "x"}, {"cvt ", "y"}};
    font.hinting.stemsH = {{"thin", 0, {}}, {"h", 80, {}}};
    font.hinting.t1stemsV = {{"v", 90, {}}};
    font.hinting.zones = {{"base", -10, 10, false, {}}};
    font.hinting.familyZones = {{"top", 700, 12, true, {}}};
    const std::int32_t a = bm::NameAtoms::instance().atomFor("a");
    font.kerning.setPair(bm::KerningObject::glyph(a), bm::KerningObject::glyph(a), -10, false);
    font.master.name = "master";
    font.glyphs = {new bm::Glyph("a"), nullptr, new bm::Glyph("b")};
    FontRecorder pen;
    EXPECT_TRUE(font.transferTo(pen, 9));
    const std::vector<std::string> expected = {
        "beginFont Sans 3 9", "weights 2", "table cvt ", "table prep", "stem 80 10", "stem 90 01", "zone -10 00",
        "zone 700 11", "pair a a", "layer master", "glyph a", "glyph b", "endFont"};
    EXPECT_EQ(pen.calls, expected);

    FontRecorder taker;
    taker.takeFont = true;
    font.transferTo(taker);
    EXPECT_EQ(taker.calls, (std::vector<std::string>{"beginFont Sans 3 0", "endFont"}));
}

} // namespace
