#include "model/contours/ContourTextNumber.h"
#include "model/contours/NodeNameText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>

namespace {

TEST(ContourTextNumber, FormatsFixedWithFourDecimalsTrimmed)
{
    const struct {
        double value;
        const char *text;
    } cases[] = {
        {0, "0"},           {2.00003, "2"},     {2.5, "2.5"},         {-0.00004, "0"},
        {99.99996, "100"},  {0.12345, "0.1235"}, {-0.12345, "-0.1235"}, {1234.5678, "1234.5678"},
        {150.5, "150.5"},   {-7.25, "-7.25"},   {123456789.5, "123456789.5"}, {1e-5, "0"},
        {3000000000.0, "3000000000"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(formatTextNumber(c.value), QString::fromLatin1(c.text)) << c.value;
}

TEST(ContourTextNumber, IgnoresTheProcessLocale)
{
    const char *previous = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    EXPECT_EQ(formatTextNumber(1.25), QStringLiteral("1.25"));
    double value = 0;
    EXPECT_TRUE(parseTextNumber(u"1.25", value));
    EXPECT_EQ(value, 1.25);
    std::setlocale(LC_NUMERIC, previous ? previous : "C");
}

TEST(ContourTextNumber, ParsesWholeTokensOnly)
{
    const struct {
        const char16_t *token;
        bool ok;
        double value;
    } cases[] = {
        {u"12", true, 12},    {u"-0.5", true, -0.5}, {u"+3", true, 3},   {u"1e2", true, 100},
        {u"1,5", false, 0},   {u"12px", false, 0},   {u"", false, 0},    {u"nan", false, 0},
        {u"inf", false, 0},   {u"1e999", false, 0},  {u"+", false, 0},   {u"--1", false, 0},
    };
    for (const auto &c : cases) {
        double value = 0;
        EXPECT_EQ(parseTextNumber(c.token, value), c.ok) << QString::fromUtf16(c.token).toStdString();
        if (c.ok) {
            EXPECT_EQ(value, c.value);
        }
    }
}

TEST(NodeNameText, EncodesBytesOutsideThePlainSet)
{
    const struct {
        const char *name;
        const char *text;
    } cases[] = {
        {"top", "top"},        {"a.b_c-9", "a.b_c-9"}, {"two words", "two%20words"},
        {"it's", "it%27s"},    {"k:v", "k%3Av"},       {"{x}", "%7Bx%7D"},
        {"100%", "100%25"},    {"\xC3\xA9", "%C3%A9"},
    };
    for (const auto &c : cases) {
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(encodeNodeName(name), QString::fromLatin1(c.text));
        EXPECT_EQ(decodeNodeName(encodeNodeName(name)), name);
    }
}

TEST(NodeNameText, ReadsPlainOlderNames)
{
    EXPECT_EQ(decodeNodeName(u"top"), QStringLiteral("top"));
    EXPECT_EQ(decodeNodeName(u"50%off"), QStringLiteral("50%off"));
    EXPECT_EQ(decodeNodeName(u"end%"), QStringLiteral("end%"));
    EXPECT_EQ(decodeNodeName(u"a%4"), QStringLiteral("a%4"));
    EXPECT_EQ(decodeNodeName(u"\u00e9t\u00e9%20x"), QString::fromUtf8("\xC3\xA9t\xC3\xA9 x"));
}

} // namespace
