#include "brelmark/glyphs/CharStringSource.h"
#include "brelmark/sfnt/tables/cff/CharStringFlattening.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>

namespace {

// Charstring bytes from small operands (-107..107, one byte each) and operator bytes.
struct Bytes {
    std::string text;
    Bytes &n(int value)
    {
        text.push_back(static_cast<char>(value + 139));
        return *this;
    }
    Bytes &op(std::initializer_list<int> codes)
    {
        for (int code : codes)
            text.push_back(static_cast<char>(code));
        return *this;
    }
};

constexpr int rmoveto = 21, hmoveto = 22, endchar = 14, hstemhm = 18, hintmask = 19, callsubr = 10,
              callgsubr = 29, ret = 11, escape = 12;
// With fewer than 1240 subroutines, subroutine 0 is called as -107.
constexpr int firstSubr = -107;

struct FlattenCase {
    const char *what;
    std::string charString;
    std::string localSubr;  // subroutine 0 of the local INDEX, when not empty
    std::string globalSubr; // subroutine 0 of the global INDEX, when not empty
    std::optional<std::string> flattened;
};

class CharStringFlattening : public ::testing::TestWithParam<FlattenCase> {};

TEST_P(CharStringFlattening, InlinesSubroutinesAndDropsTheWidth)
{
    const FlattenCase &c = GetParam();
    bm::CffSourceFont font;
    if (!c.localSubr.empty())
        font.localSubrs.push_back(c.localSubr);
    if (!c.globalSubr.empty())
        font.globalSubrs.push_back(c.globalSubr);
    EXPECT_EQ(ot::flattenedCharString(c.charString, font), c.flattened) << c.what;
}

const std::string kMove = Bytes().n(10).n(20).op({rmoveto}).text;
const std::string kEnd = Bytes().op({endchar}).text;

INSTANTIATE_TEST_SUITE_P(
    Cases, CharStringFlattening,
    ::testing::Values(
        FlattenCase{"no width", kMove + kEnd, "", "", kMove + kEnd},
        FlattenCase{"width before rmoveto", Bytes().n(50).text + kMove + kEnd, "", "", kMove + kEnd},
        FlattenCase{"width before hmoveto", Bytes().n(50).n(10).op({hmoveto, endchar}).text, "", "",
                    Bytes().n(10).op({hmoveto, endchar}).text},
        FlattenCase{"width before a lone endchar", Bytes().n(50).op({endchar}).text, "", "", kEnd},
        FlattenCase{"width before stems; the hint mask counts the implicit vertical stems",
                    Bytes().n(50).n(1).n(2).op({hstemhm}).n(3).n(4).op({hintmask, 0xC0}).text + kMove + kEnd, "", "",
                    Bytes().n(1).n(2).op({hstemhm}).n(3).n(4).op({hintmask, 0xC0}).text + kMove + kEnd},
        FlattenCase{"a local subroutine inlined", Bytes().n(10).n(20).n(firstSubr).op({callsubr, endchar}).text,
                    Bytes().op({rmoveto, ret}).text, "", kMove + kEnd},
        FlattenCase{"a global subroutine inlined", Bytes().n(firstSubr).op({callgsubr}).text + kEnd, "",
                    Bytes().n(10).n(20).op({rmoveto, ret}).text, kMove + kEnd},
        FlattenCase{"the glyph ends inside a subroutine", Bytes().n(firstSubr).op({callsubr}).text,
                    kMove + kEnd, "", kMove + kEnd},
        FlattenCase{"a flex stays", kMove + Bytes().n(1).op({escape, 35}).text + kEnd, "", "",
                    kMove + Bytes().n(1).op({escape, 35}).text + kEnd},
        FlattenCase{"a missing subroutine", Bytes().n(firstSubr + 1).op({callsubr}).text + kEnd,
                    Bytes().op({ret}).text, "", std::nullopt},
        FlattenCase{"computed operands", Bytes().n(1).n(2).op({escape, 10}).text + kEnd, "", "", std::nullopt},
        FlattenCase{"no endchar", kMove, "", "", std::nullopt},
        FlattenCase{"a subroutine calling itself", Bytes().n(firstSubr).op({callsubr}).text + kEnd,
                    Bytes().n(firstSubr).op({callsubr, ret}).text, "", std::nullopt},
        FlattenCase{"a hint mask cut short", Bytes().n(1).n(2).op({hstemhm}).n(3).n(4).op({hintmask}).text, "",
                    "", std::nullopt}));

// Each level calls the next 200 times: inlined, that would be 200^9 operators.
TEST(CharStringFlatteningLimits, CallsThatMultiplyStopAtTheLongestCharString)
{
    bm::CffSourceFont font;
    for (int level = 0; level < 9; ++level) {
        Bytes body;
        for (int call = 0; call < 200; ++call)
            body.n(firstSubr + level + 1).op({callsubr});
        font.localSubrs.push_back(body.op({ret}).text);
    }
    font.localSubrs.push_back(Bytes().n(1).n(1).op({rmoveto, ret}).text);
    EXPECT_EQ(ot::flattenedCharString(Bytes().n(firstSubr).op({callsubr, endchar}).text, font), std::nullopt);
}

} // namespace
