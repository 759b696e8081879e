#include "brelmark/text/NumberText.h"

#include "GermanLocale.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>
#include <stdexcept>
#include <string>

namespace {

constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();

bool allDigits(const std::string &s) { return s.find_first_not_of("0123456789") == std::string::npos; }

} // namespace

TEST(NumberText, ParsesDecimalIntegers)
{
    const struct { const char *text; std::int32_t value; bool ok; } cases[] = {
        {"42", 42, true},
        {"-17", -17, true},
        {"+8", 8, true},
        {"007", 7, true},
        {"12-3", 12, true},
        {"2147483647", kMax32, true},
        {"-2147483648", kMin32, true},
        {"2147483648", 0, false},
        {"99999999999", 0, false},
        {"1.5", 0, false},
        {"0x10", 0, false},
        {" 1", 0, false},
        {"", 0, false},
        {"-", 0, false},
        {"+-1", 0, false},
    };
    for (const auto &c : cases) {
        bool ok = !c.ok;
        EXPECT_EQ(bm::parseInteger(c.text, &ok), c.value) << '"' << c.text << '"';
        EXPECT_EQ(ok, c.ok) << '"' << c.text << '"';
        EXPECT_EQ(bm::isInteger(c.text), c.ok) << '"' << c.text << '"';
    }
    EXPECT_EQ(bm::parseInteger("-5"), -5);
}

TEST(NumberText, ParsesHexIntegers)
{
    const struct { const char *text; std::int32_t value; bool ok; } cases[] = {
        {"0x1f", 31, true},
        {"1F", 31, true},
        {"-0x10", -16, true},
        {"+ff", 255, true},
        {"0", 0, true},
        {"7fffffff", kMax32, true},
        {"-80000000", kMin32, true},
        {"80000000", 0, false},
        {"123456789abcdef0123", 0, false},
        {"", 0, false},
        {"0x", 0, false},
        {"-", 0, false},
        {"0X1f", 0, false},
        {"1g", 0, false},
        {" 1", 0, false},
    };
    for (const auto &c : cases) {
        bool ok = !c.ok;
        EXPECT_EQ(bm::parseHexInteger(c.text, &ok), c.value) << '"' << c.text << '"';
        EXPECT_EQ(ok, c.ok) << '"' << c.text << '"';
    }
}

TEST(NumberText, RecognisesNumbers)
{
    const struct { const char *text; bool hex; bool number; } cases[] = {
        {"", true, false},
        {"0x", true, true},        // a number reads the leading 0
        {"-0xAbC", true, true},
        {"12", true, true},
        {"1.5", false, true},
        {"12xyz", false, true},
        {"-.5e3", false, true},
        {" 7", false, true},
        {"0X1", false, true},
        {"+-1", false, false},
        {"x1", false, false},
        {"abc", true, false},
        {"-", true, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(bm::isHexNumber(c.text), c.hex) << '"' << c.text << '"';
        EXPECT_EQ(bm::isNumber(c.text), c.number) << '"' << c.text << '"';
    }
}

TEST(NumberText, FormatsNumbers)
{
    const struct { double x; int precision; const char *text; } cases[] = {
        {2.0000000000001, 3, "2"},   // fraction 1e-13 counts as integral
        {1.25, 6, "1.25"},
        {-0.5, 2, "-0.5"},
        {1.000000001, 3, "1"},       // "1.000" loses its zeros and the bare point
        {2.9999999999999, 4, "3"},   // "3.0000"
        {1234.5678, 2, "1234.57"},
        {0.5, 0, "0.5"},             // precision 0 means six decimals
        {0.1234567, 0, "0.123457"},
        {2.0000001, 0, "2"},         // "2.000000"
        {-0.0000001, 3, "0"},        // "-0.000" must not give "-0"
        {-0.0, 0, "0"},
        {12.0, 4, "12"},
        {-7.0, 0, "-7"},
        {3e9, 0, "3000000000"},      // beyond 32 bits
        {-3e9, 2, "-3000000000"},
        {1e20, 0, "100000000000000000000"},
        {0.000001, 0, "0.000001"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(bm::formatNumber(c.x, c.precision), c.text) << c.x << " precision " << c.precision;
}

TEST(NumberText, FormatsExtremeValuesSafely)
{
    // 1e300 is integral and prints in full: 301 digits.
    const std::string big = bm::formatNumber(1e300, 3);
    EXPECT_EQ(big.size(), 301u);
    EXPECT_EQ(big.front(), '1');
    EXPECT_TRUE(allDigits(big));

    // DBL_MAX has 309 integral digits, plus the sign.
    const std::string lowest = bm::formatNumber(-DBL_MAX, 6);
    EXPECT_EQ(lowest.size(), 310u);
    EXPECT_EQ(lowest.front(), '-');
    EXPECT_TRUE(allDigits(lowest.substr(1)));

    // A huge precision is capped; the double nearest 0.1 has 55 exact decimals.
    EXPECT_EQ(bm::formatNumber(0.1, 100000), "0.1000000000000000055511151231257827021181583404541015625");
    EXPECT_EQ(bm::formatNumber(std::numeric_limits<double>::infinity(), 2), "inf");
    EXPECT_EQ(bm::formatNumber(-std::numeric_limits<double>::infinity(), 2), "-inf");
    EXPECT_EQ(bm::formatNumber(std::nan(""), 2), "nan");
}

TEST(NumberText, FormatsPlistNumbers)
{
    const struct { double x; const char *text; } cases[] = {
        {3, "<integer>3</integer>"},
        {-0.0, "<integer>0</integer>"},
        {3e9, "<integer>3000000000</integer>"},
        {-1.0000000000001, "<integer>-1</integer>"},
        {0.25, "<real>0.25</real>"},
        {2.0000001, "<real>2</real>"},    // "%f" gives 2.000000
        {-1.5e-7, "<real>0</real>"},      // "-0.000000"
    };
    for (const auto &c : cases)
        EXPECT_EQ(bm::plistNumber(c.x), c.text) << c.x;
}

// The process locale must not leak into number text: German uses a decimal comma and a
// grouping point.
using NumberTextInGermanLocale = bmtest::GermanLocaleTest;

TEST_F(NumberTextInGermanLocale, KeepsThePointAndNoGrouping)
{
    ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
    EXPECT_EQ(bm::formatNumber(1.25, 6), "1.25");
    EXPECT_EQ(bm::formatNumber(1234567.5, 1), "1234567.5");
    EXPECT_EQ(bm::plistNumber(0.5), "<real>0.5</real>");
    EXPECT_TRUE(bm::isNumber("1.5"));
    EXPECT_FALSE(bm::isNumber(",5"));
    EXPECT_EQ(bm::parseInteger("1234"), 1234);
}
