#include "brelmark/sfnt/tables/glyf/Glyf.h"

#include "GlyfTestFont.h"
#include "TestFonts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>

namespace {

using glyftest::Bytes;
using glyftest::tagOf;

Bytes fileBytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A font file held in memory, its directory read by the container.
struct MemoryFontFile {
    Bytes bytes;
    ot::ByteInput input;
    ot::FontFile file;

    explicit MemoryFontFile(Bytes content) : bytes(std::move(content)), input(bytes), file(&input) { file.readDirectory(); }

    template <typename T>
    T &loaded(const char *tag)
    {
        auto *table = dynamic_cast<T *>(file.table(tagOf(tag), true));
        if (!table)
            throw ot::Exception{-1};
        return *table;
    }
};

Bytes writtenTable(ot::Table &table)
{
    std::ostringstream out;
    const ot::BinaryStream stream(&out);
    table.write(&stream);
    return glyftest::outputBytes(out);
}

// The written glyph equals the original up to the zero bytes that pad either of them.
bool sameUpToPadding(const Bytes &a, const Bytes &b)
{
    const Bytes &shorter = a.size() < b.size() ? a : b;
    const Bytes &longer = a.size() < b.size() ? b : a;
    if (longer.size() - shorter.size() >= 4 || !std::equal(shorter.begin(), shorter.end(), longer.begin()))
        return false;
    return std::all_of(longer.begin() + static_cast<std::ptrdiff_t>(shorter.size()), longer.end(),
                       [](std::uint8_t byte) { return byte == 0; });
}

Bytes slice(const Bytes &bytes, const ot::LocaEntry &entry)
{
    return Bytes(bytes.begin() + entry.offset, bytes.begin() + entry.offset + entry.length);
}

void expectSameGlyph(const bm::Glyph &a, const bm::Glyph &b)
{
    EXPECT_EQ(a.name, b.name);
    ASSERT_EQ(a.components.size(), b.components.size()) << a.name;
    for (auto ca = a.components.begin(), cb = b.components.begin(); ca != a.components.end(); ++ca, ++cb) {
        EXPECT_EQ(ca->name, cb->name) << a.name;
        EXPECT_EQ(ca->matrix, cb->matrix) << a.name;
    }
    const bm::TrueTypeData &ta = *a.ttData();
    const bm::TrueTypeData &tb = *b.ttData();
    EXPECT_EQ(ta.state, tb.state);
    EXPECT_EQ(ta.advanceWidth, tb.advanceWidth);
    EXPECT_EQ(ta.leftSideBearing, tb.leftSideBearing);
    EXPECT_EQ((std::vector<int>{ta.xMin, ta.yMin, ta.xMax, ta.yMax}), (std::vector<int>{tb.xMin, tb.yMin, tb.xMax, tb.yMax}))
        << a.name;
    EXPECT_EQ(ta.endpoint, tb.endpoint) << a.name;
    EXPECT_EQ(ta.instructions, tb.instructions) << a.name;
    ASSERT_EQ(ta.points.size(), tb.points.size()) << a.name;
    for (std::size_t i = 0; i < ta.points.size(); ++i) {
        EXPECT_EQ(ta.points[i].x, tb.points[i].x) << a.name << " point " << i;
        EXPECT_EQ(ta.points[i].y, tb.points[i].y) << a.name << " point " << i;
        EXPECT_EQ(ta.points[i].flag, tb.points[i].flag) << a.name << " point " << i;
    }
}

class GlyfRoundTrip : public testing::TestWithParam<const char *> {};

// Read glyf and loca, write them again: simple glyphs keep their bytes; every glyph,
// composites included (their flags are the writer's own), reads back to the same record.
TEST_P(GlyfRoundTrip, WrittenTablesReadBackToTheSameGlyphs)
{
    const std::string path = bmtest::systemFont(GetParam());
    if (path.empty())
        GTEST_SKIP() << GetParam() << " is not installed";
    const Bytes original = fileBytes(path);
    MemoryFontFile source(original);
    ot::tGlyf &glyf = source.loaded<ot::tGlyf>("glyf");
    ot::tLoca &loca = source.loaded<ot::tLoca>("loca");
    ASSERT_GT(glyf.glyphs.size(), 100u);
    const std::vector<ot::LocaEntry> originalEntries = loca.entries;
    const Bytes originalGlyf(original.begin() + glyf.offset, original.begin() + glyf.offset + glyf.length);

    const Bytes glyfOut = writtenTable(glyf);
    const Bytes locaOut = writtenTable(loca);
    const std::int16_t locaFormat = source.loaded<ot::tHead>("head").indexToLocFormat;
    EXPECT_EQ(locaOut.size(), (glyf.glyphs.size() + 1) * (locaFormat ? 4 : 2));

    std::size_t simpleGlyphs = 0;
    std::size_t composites = 0;
    for (std::size_t id = 0; id < glyf.glyphs.size(); ++id) {
        const bm::Glyph &g = *glyf.glyphs[id];
        if (!g.components.empty()) {
            ++composites;
            continue;
        }
        ++simpleGlyphs;
        EXPECT_TRUE(sameUpToPadding(slice(originalGlyf, originalEntries[id]), slice(glyfOut, loca.entries[id])))
            << "glyph " << id << " " << g.name;
    }
    EXPECT_GT(simpleGlyphs, 0u);
    EXPECT_GT(composites, 0u);

    // The same file with the written glyf and loca appended in place of the originals.
    Bytes combined = original;
    combined.resize((combined.size() + 3) / 4 * 4);
    const auto glyfAt = static_cast<std::uint32_t>(combined.size());
    combined.insert(combined.end(), glyfOut.begin(), glyfOut.end());
    const auto locaAt = static_cast<std::uint32_t>(combined.size());
    combined.insert(combined.end(), locaOut.begin(), locaOut.end());
    MemoryFontFile copy(combined);
    copy.loaded<ot::tHead>("head").indexToLocFormat = locaFormat;
    for (const auto &[tag, at, size] : {std::tuple{"glyf", glyfAt, glyfOut.size()}, std::tuple{"loca", locaAt, locaOut.size()}}) {
        ot::Table *t = copy.file.table(tagOf(tag), false);
        t->offset = at;
        t->length = static_cast<std::uint32_t>(size);
    }
    ot::tGlyf &reread = copy.loaded<ot::tGlyf>("glyf");
    ASSERT_EQ(reread.glyphs.size(), glyf.glyphs.size());
    for (std::size_t id = 0; id < glyf.glyphs.size(); ++id)
        expectSameGlyph(*glyf.glyphs[id], *reread.glyphs[id]);
}

INSTANTIATE_TEST_SUITE_P(Fonts, GlyfRoundTrip, testing::Values("DejaVuSans.ttf", "NotoSans-Regular.ttf"));

} // namespace
