#include "brelmark/sfnt/tables/variations/Avar.h"
#include "brelmark/sfnt/tables/variations/Fvar.h"
#include "brelmark/sfnt/tables/variations/Stat.h"

#include "brelmark/sfnt/ByteInput.h"

#include "../NamingTestTables.h"
#include "VariationAxisFixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using axisfixture::avarBytes;
using axisfixture::FixtureFont;
using axisfixture::fvarBytes;
using axisfixture::nameBytes;
using axisfixture::statBytes;
using axisfixture::statFormat1;
using axisfixture::statFormat2;
using axisfixture::statFormat3;
using axisfixture::statFormat4;
using sfnttest::getU16;
using sfnttest::getU32;

const std::vector<std::pair<std::uint16_t, std::string>> kNames = {
    {256, "Weight"}, {257, "Width"}, {258, "Regular"}, {259, "Bold Condensed\n"}, {260, "Light"},
    {261, "Regular"}, {262, "Bold"}, {263, "Normal"}, {264, "Condensed"}, {265, "Roman"}, {266, "Grade"},
};

std::string twoAxisFvar()
{
    return fvarBytes({{"wght", 100, 400, 900, 0, 256}, {"wdth", 75, 100, 100, 1, 257}},
                     {{258, {400, 100}}, {259, {700, 75}}});
}

std::string twoAxisAvar()
{
    return avarBytes({{{-1, -1}, {0, 0}, {0.5, 0.25}, {1, 1}}, {}});
}

// Weight: Light 300, Regular 350-450 (elidable), Bold 700 linked to 400; width: Normal
// 100 (elidable), Condensed 75. Width comes first in the display order.
std::string twoAxisStat()
{
    return statBytes(1, {{"wght", 256, 1}, {"wdth", 257, 0}},
                     {statFormat3(0, 0, 262, 700, 400), statFormat1(0, 0, 260, 300),
                      statFormat2(0, 2, 261, 400, 350, 450), statFormat1(1, 2, 263, 100),
                      statFormat1(1, 0, 264, 75)},
                     265);
}

struct LoadedAxes {
    FixtureFont font;
    ot::tFvar *fvar = nullptr;
    ot::tStat *stat = nullptr;

    explicit LoadedAxes(std::vector<std::pair<std::string, std::string>> tables) : font(tables)
    {
        fvar = font.table<ot::tFvar>("fvar", true);
        stat = font.table<ot::tStat>("STAT", false);
        if (stat) {
            stat->setAxes(&fvar->axes);
            font.file.loadTable(*stat);
        }
    }
};

LoadedAxes withStat(const std::string &stat)
{
    return LoadedAxes({{"fvar", twoAxisFvar()}, {"name", nameBytes(kNames)}, {"STAT", stat}});
}

std::vector<std::string> valueNames(const bm::Axis &axis)
{
    std::vector<std::string> names;
    for (const bm::AxisValue &v : axis.values)
        names.push_back(v.name);
    return names;
}

TEST(Fvar, ReadsAxesInstancesAndAvarMaps)
{
    LoadedAxes loaded({{"fvar", twoAxisFvar()}, {"avar", twoAxisAvar()}, {"name", nameBytes(kNames)}});
    ASSERT_NE(loaded.fvar, nullptr);
    const bm::Axes &axes = loaded.fvar->axes;
    ASSERT_EQ(axes.axes.size(), 2u);
    const bm::Axis &weight = axes.axes[0];
    const bm::Axis &width = axes.axes[1];
    EXPECT_EQ(weight.name, "Weight");
    EXPECT_EQ(weight.shortName, "wt");
    EXPECT_EQ(weight.type, "wght");
    EXPECT_EQ(weight.minimum, 100);
    EXPECT_EQ(weight.defaultValue, 400);
    EXPECT_EQ(weight.maximum, 900);
    EXPECT_FALSE(weight.hidden);
    EXPECT_EQ(width.name, "Width");
    EXPECT_EQ(width.shortName, "wd");
    EXPECT_TRUE(width.hidden);
    EXPECT_EQ(axes.elidedFallbackName, "Regular");

    ASSERT_EQ(axes.instances.size(), 2u);
    EXPECT_EQ(axes.instances[0].name, "Regular");
    EXPECT_EQ(axes.instances[1].name, "Bold Condensed"); // one line feed dropped
    EXPECT_EQ(axes.instances[1].location, (std::vector<double>{700, 75}));

    EXPECT_EQ(loaded.font.table<ot::tAvar>("avar", false)->state, ot::TableState::Loaded);
    // avar maps plain 0.5 (user 400 + 500 * 0.5 = 650) to 0.25.
    EXPECT_DOUBLE_EQ(weight.fromNormalized(0.25), 650);
    EXPECT_DOUBLE_EQ(weight.fromNormalized(0.625), 775); // halfway from (0.25, 650) to (1, 900)
    EXPECT_DOUBLE_EQ(weight.fromNormalized(-0.5), 250);  // halfway from (-1, 100) to (0, 400)
    EXPECT_DOUBLE_EQ(weight.toNormalized(650), 0.25);
    // No pairs: the straight map, 100 - 25 * 0.5.
    EXPECT_DOUBLE_EQ(width.fromNormalized(-0.5), 87.5);
}

TEST(Fvar, WithoutNamingTableKeepsTagTexts)
{
    // The default 1000 lies outside 100..900 and stays as read.
    LoadedAxes loaded({{"fvar", fvarBytes({{"wght", 100, 1000, 900, 0, 256}}, {{258, {400}}})}});
    const bm::Axes &axes = loaded.fvar->axes;
    ASSERT_EQ(axes.axes.size(), 1u);
    EXPECT_EQ(axes.axes[0].name, "wght");
    EXPECT_EQ(axes.axes[0].shortName, "");
    EXPECT_EQ(axes.axes[0].defaultValue, 1000);
    ASSERT_EQ(axes.instances.size(), 1u);
    EXPECT_EQ(axes.instances[0].name, "");
}

TEST(Fvar, DropsExactlyOneLineFeedAndShortensByTag)
{
    LoadedAxes loaded({{"fvar", fvarBytes({{"wght", 100, 400, 900, 0, 256}, {"opsz", 8, 12, 72, 0, 257}}, {})},
                       {"name", nameBytes({{256, "Weight\n\n"}, {257, "Optical size"}})}});
    const bm::Axes &axes = loaded.fvar->axes;
    EXPECT_EQ(axes.axes[0].name, "Weight\n");
    EXPECT_EQ(axes.axes[1].shortName, "op");
}

TEST(Fvar, WritesNothing)
{
    ot::tFvar fvar;
    ot::tAvar avar;
    EXPECT_TRUE(namingtest::written(fvar).empty());
    EXPECT_TRUE(namingtest::written(avar).empty());
    EXPECT_EQ(fvar.state, ot::TableState::Written);
    avar.prepare();
    EXPECT_EQ(avar.state, ot::TableState::Prepared);
}

TEST(Avar, RepeatedTargetKeepsTheLaterSource)
{
    LoadedAxes loaded({{"fvar", fvarBytes({{"wght", 100, 400, 900, 0, 256}}, {})},
                       {"avar", avarBytes({{{-1, -1}, {0, 0}, {0.25, 0.5}, {0.75, 0.5}, {1, 1}}})}});
    // 0.5 comes from 0.75: 400 + 500 * 0.75.
    EXPECT_DOUBLE_EQ(loaded.fvar->axes.axes[0].fromNormalized(0.5), 775);
}

TEST(Avar, FailureIsReportedAndFvarStillLoads)
{
    testing::internal::CaptureStderr();
    LoadedAxes loaded({{"fvar", twoAxisFvar()}, {"avar", avarBytes({{}})}});
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Failed to read 'avar' table (9)\n");
    EXPECT_EQ(loaded.fvar->state, ot::TableState::Loaded);
    EXPECT_TRUE(loaded.fvar->axes.axes[0].normalizedMap.size() == 3);
}

TEST(Avar, NeedsAnFvar)
{
    ot::tAvar avar;
    EXPECT_EQ(namingtest::thrownCode([&] { namingtest::readBytes(avar, {0, 1, 0, 0, 0, 0, 0, 0}); }), 3);
}

TEST(Stat, MergesValuesOrderAndFallbackName)
{
    LoadedAxes loaded = withStat(twoAxisStat());
    ASSERT_EQ(loaded.stat->state, ot::TableState::Loaded);
    const bm::Axes &axes = loaded.fvar->axes;
    EXPECT_EQ(axes.axisOrder, (std::vector<std::int32_t>{1, 0}));
    EXPECT_EQ(axes.axes[0].ordering, 0);
    EXPECT_EQ(axes.axes[1].ordering, 1);
    EXPECT_EQ(axes.elidedFallbackName, "Roman");

    const bm::Axis &weight = axes.axes[0];
    EXPECT_EQ(valueNames(weight), (std::vector<std::string>{"Light", "Regular", "Bold"}));
    const bm::AxisValue &regular = weight.values[1];
    EXPECT_TRUE(regular.elidable());
    EXPECT_EQ(regular.rangeMinimum, 350);
    EXPECT_EQ(regular.rangeMaximum, 450);
    const bm::AxisValue &bold = weight.values[2];
    EXPECT_EQ(bold.linked, 400);
    EXPECT_EQ(bold.rangeMinimum, 700);
    EXPECT_EQ(bold.rangeMaximum, 700);

    const bm::Axis &width = axes.axes[1];
    EXPECT_EQ(valueNames(width), (std::vector<std::string>{"Condensed", "Normal"}));
    EXPECT_EQ(width.values[0].axisIndex, 1);
}

TEST(Stat, OldVersionKeepsFallbackAndUnknownAxesContributeNothing)
{
    bm::AxisValue kept;
    kept.name = "Kept";
    LoadedAxes loaded({{"fvar", twoAxisFvar()}, {"name", nameBytes(kNames)}});
    bm::Axes &axes = loaded.fvar->axes;
    axes.axes[1].values = {kept};
    ot::tStat stat;
    stat.owner = &loaded.font.file;
    stat.setAxes(&axes);
    // Version 1.0; the second design axis is named "Grade", which no fvar axis is.
    const std::string bytes = statBytes(0, {{"wght", 256, 0}, {"GRAD", 266, 1}},
                                        {statFormat1(0, 0, 262, 700), statFormat1(1, 0, 264, 75)}, 0);
    namingtest::readBytes(stat, namingtest::Bytes(bytes.begin(), bytes.end()));
    EXPECT_EQ(axes.elidedFallbackName, "Regular");
    EXPECT_EQ(valueNames(axes.axes[0]), (std::vector<std::string>{"Bold"}));
    EXPECT_EQ(valueNames(axes.axes[1]), (std::vector<std::string>{"Kept"}));
}

TEST(Stat, NearlyEqualNominalsKeepTheFirstAfterSorting)
{
    // 400.0005 is stored as 400 + 32 / 65536 and sorts after 400.
    LoadedAxes loaded = withStat(statBytes(1, {{"wght", 256, 0}},
                                           {statFormat1(0, 0, 262, 400.0005), statFormat1(0, 0, 261, 400)}, 0));
    EXPECT_EQ(valueNames(loaded.fvar->axes.axes[0]), (std::vector<std::string>{"Regular"}));
}

TEST(Stat, MultiAxisValueBelongsToTheFirstDesignAxis)
{
    LoadedAxes loaded =
        withStat(statBytes(1, {{"wdth", 257, 0}, {"wght", 256, 1}}, {statFormat4(0, 262, {{1, 700}, {0, 75}})}, 0));
    const bm::Axis &width = loaded.fvar->axes.axes[1];
    ASSERT_EQ(width.values.size(), 1u);
    const bm::AxisValue &value = width.values[0];
    EXPECT_EQ(value.name, "Bold");
    EXPECT_EQ(value.nominal, 0);
    ASSERT_EQ(value.axisPairs.size(), 2u);
    EXPECT_EQ(value.axisPairs[0], (std::pair<std::int32_t, double>{1, 700}));
    EXPECT_EQ(value.axisPairs[1].second, 75);
}

std::string writtenStat(ot::tStat &stat)
{
    std::ostringstream out;
    const ot::BinaryStream stream(&out);
    stat.write(&stream);
    return out.str();
}

TEST(Stat, WritesRangeValuesAndReadsThemBack)
{
    LoadedAxes loaded = withStat(twoAxisStat());
    auto *names = loaded.font.table<ot::tName>("name", false);
    const std::size_t recordCount = names->records.size();
    const std::string out = writtenStat(*loaded.stat);
    EXPECT_EQ(loaded.stat->state, ot::TableState::Written);
    EXPECT_EQ(names->records.size(), recordCount); // every name was present already

    // Header 20 bytes, two design axes of 8, five offsets, five format-2 values of 20.
    ASSERT_EQ(out.size(), 20u + 16 + 10 + 100);
    EXPECT_EQ(getU32(out, 0), 0x00010001u);
    EXPECT_EQ(getU16(out, 4), 8);
    EXPECT_EQ(getU16(out, 6), 2);
    EXPECT_EQ(getU32(out, 8), 20u);
    EXPECT_EQ(getU16(out, 12), 5);
    EXPECT_EQ(getU32(out, 14), 36u);
    EXPECT_EQ(getU16(out, 18), 265); // "Roman"
    EXPECT_EQ(out.substr(20, 4), "wght");
    EXPECT_EQ(getU16(out, 24), 256);
    EXPECT_EQ(getU16(out, 26), 0);
    EXPECT_EQ(out.substr(28, 4), "wdth");
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(getU16(out, 36 + 2 * i), 10 + 20 * i);
    // Third value: Bold, linked value dropped, range 700..700.
    const std::size_t bold = 36 + 50;
    EXPECT_EQ(getU16(out, bold), 2);
    EXPECT_EQ(getU16(out, bold + 6), 262);
    EXPECT_EQ(getU32(out, bold + 8), 700u << 16);
    EXPECT_EQ(getU32(out, bold + 16), 700u << 16);

    bm::Axes copy = loaded.fvar->axes;
    for (bm::Axis &axis : copy.axes)
        axis.values.clear();
    ot::tStat reread;
    reread.owner = &loaded.font.file;
    reread.setAxes(&copy);
    namingtest::readBytes(reread, namingtest::Bytes(out.begin(), out.end()));
    for (std::size_t a = 0; a < 2; ++a) {
        const std::vector<bm::AxisValue> &before = loaded.fvar->axes.axes[a].values;
        const std::vector<bm::AxisValue> &after = copy.axes[a].values;
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t v = 0; v < after.size(); ++v) {
            EXPECT_EQ(after[v].name, before[v].name);
            EXPECT_EQ(after[v].flags, before[v].flags);
            EXPECT_EQ(after[v].nominal, before[v].nominal);
            EXPECT_EQ(after[v].rangeMinimum, before[v].rangeMinimum);
            EXPECT_EQ(after[v].rangeMaximum, before[v].rangeMaximum);
        }
    }
    // Reading renumbers the orderings by axis index, so the file order comes back.
    EXPECT_EQ(getU16(out, 34), 1);
    EXPECT_EQ(copy.axisOrder, (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(copy.elidedFallbackName, "Roman");
}

// A container whose only table is an empty naming table.
struct NamingOnlyFont {
    std::ostringstream out;
    ot::FontFile file{&out};
    ot::tName *names = nullptr;
    ot::tStat *stat = nullptr;

    NamingOnlyFont()
    {
        ot::Tag tag = 0;
        bm::tagFromString(tag, "name");
        names = dynamic_cast<ot::tName *>(file.createAndAddTable(tag));
        bm::tagFromString(tag, "STAT");
        stat = dynamic_cast<ot::tStat *>(file.createAndAddTable(tag));
    }
};

TEST(Stat, BuildsNameIdsAndWritesSubfamilyIdWithoutFallbackName)
{
    NamingOnlyFont font;
    bm::Axes axes;
    bm::Axis weight("wght");
    weight.name = "Weight";
    bm::AxisValue bold;
    bold.name = "Bold";
    bold.nominal = 700;
    bold.rangeMinimum = bold.rangeMaximum = 700;
    weight.values = {bold};
    axes.axes = {weight};
    font.stat->build(&axes, *font.names);
    EXPECT_EQ(font.stat->axisNameIds.at("Weight"), 256);
    EXPECT_EQ(axes.axes[0].values[0].nameId, 257);
    EXPECT_EQ(font.names->state, ot::TableState::Prepared);

    const std::string out = writtenStat(*font.stat);
    EXPECT_EQ(getU16(out, 18), 2);
    EXPECT_EQ(getU16(out, 24), 256);
    EXPECT_EQ(getU16(out, 20 + 8 + 2 + 6), 257);
}

TEST(Stat, NameIdForReusesOnlyCustomIds)
{
    ot::tName names;
    names.setName(300, 3, 1, 0x409, "Heavy");
    names.setName(2, 3, 1, 0x409, "Bold");
    names.setName(256, 1, 0, 0, "Other");
    EXPECT_EQ(ot::tStat::nameIdFor("Heavy", names), 300);
    EXPECT_EQ(names.records.size(), 3u);
    EXPECT_EQ(ot::tStat::nameIdFor("Bold", names), 257); // 256 is taken
    ASSERT_EQ(names.records.size(), 5u);
    EXPECT_NE(names.findRecord(3, 1, 0x409, 257), nullptr);
    EXPECT_NE(names.findRecord(1, 0, 0, 257), nullptr);
}

TEST(Stat, Failures)
{
    NamingOnlyFont font;
    std::ostringstream out;
    ot::FontFile nameless(&out);
    FixtureFont inputOnly({{"name", nameBytes(kNames)}});
    bm::Axes axes;
    ot::tStat loose;
    ot::tStat withoutNames;
    withoutNames.owner = &nameless;
    withoutNames.setAxes(&axes);
    ot::tStat withoutOutput;
    withoutOutput.owner = &inputOnly.file;
    withoutOutput.setAxes(&axes);
    struct Case {
        const char *what;
        std::function<void()> call;
        int code;
    };
    const Case cases[] = {
        {"read without axes", [&] { namingtest::readBytes(loose, {0, 1, 0, 1}); }, 3},
        {"write without axes", [&] { writtenStat(loose); }, 3},
        {"build without axes", [&] { loose.build(nullptr, *font.names); }, 3},
        {"assign without axes", [&] { loose.assignNameIds(*font.names); }, 3},
        {"write without naming table", [&] { writtenStat(withoutNames); }, 20},
        {"write without output", [&] { withoutOutput.write(nullptr); }, 6},
    };
    for (const Case &c : cases)
        EXPECT_EQ(namingtest::thrownCode(c.call), c.code) << c.what;
}

// The first installed font with an fvar table; empty when there is none.
std::string installedVariableFont()
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::recursive_directory_iterator it("/usr/share/fonts", error);
    for (const fs::recursive_directory_iterator end; !error && it != end; it.increment(error)) {
        const std::string ext = it->path().extension().string();
        if (ext != ".ttf" && ext != ".otf")
            continue;
        const std::string path = it->path().string();
        if (!sfnttest::tableBytesOf(sfnttest::fileBytes(path), "fvar").empty())
            return path;
    }
    return {};
}

TEST(Stat, InstalledVariableFontRoundTrip)
{
    const std::string path = installedVariableFont();
    if (path.empty())
        GTEST_SKIP() << "no variable font installed";
    std::istringstream input(sfnttest::fileBytes(path));
    ot::FontFile file(&input);
    file.readDirectory();
    ot::Tag tag = 0;
    bm::tagFromString(tag, "fvar");
    auto *fvar = dynamic_cast<ot::tFvar *>(file.table(tag, true));
    ASSERT_NE(fvar, nullptr);
    EXPECT_FALSE(fvar->axes.axes.empty());
    bm::tagFromString(tag, "STAT");
    auto *stat = dynamic_cast<ot::tStat *>(file.table(tag, false));
    if (!stat)
        return;
    stat->setAxes(&fvar->axes);
    file.loadTable(*stat);
    const std::string out = writtenStat(*stat);
    bm::Axes copy = fvar->axes;
    ot::tStat reread;
    reread.owner = &file;
    reread.setAxes(&copy);
    namingtest::readBytes(reread, namingtest::Bytes(out.begin(), out.end()));
    for (std::size_t a = 0; a < copy.axes.size(); ++a) {
        ASSERT_EQ(copy.axes[a].values.size(), fvar->axes.axes[a].values.size());
        for (std::size_t v = 0; v < copy.axes[a].values.size(); ++v)
            EXPECT_EQ(copy.axes[a].values[v].name, fvar->axes.axes[a].values[v].name);
    }
    EXPECT_EQ(copy.axisOrder, fvar->axes.axisOrder);
}

} // namespace
