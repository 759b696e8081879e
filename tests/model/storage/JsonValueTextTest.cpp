#include "model/storage/JsonTokenQueue.h"
#include "model/storage/JsonValueText.h"

#include <gtest/gtest.h>

#include <QBuffer>

#include <cmath>
#include <limits>

namespace {

TEST(JsonValueText, RealsAreFixedTrimmedAndNeverExponents)
{
    struct Case {
        double value;
        int decimals;
        const char *text;
    } cases[] = {
        {0.5, 4, "0.5"},
        {1234.56789, 4, "1234.5679"},
        {1.000002, 4, "1"},
        {2.5, 6, "2.5"},
        {3.0, 6, "3"},
        {2.000001, 5, "2"},
        {-3.25, 4, "-3.25"},
        {-0.00001, 4, "0"},
        {-0.0, 4, "0"},
        {1e20, 4, "100000000000000000000"},
        {1.5e-7, 10, "0.00000015"},
        {0.1 + 0.2, 10, "0.3"},
        {std::nan(""), 4, "0"},
        {std::numeric_limits<double>::infinity(), 4, "0"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(jsonio::realText(c.value, c.decimals).toStdString(), c.text) << c.value;
}

TEST(JsonValueText, PrecisionIsKeptBetweenFourAndTenDecimals)
{
    EXPECT_EQ(jsonio::realDecimals(0), 4);
    EXPECT_EQ(jsonio::realDecimals(4), 4);
    EXPECT_EQ(jsonio::realDecimals(8), 8);
    EXPECT_EQ(jsonio::realDecimals(15), 10);
    EXPECT_EQ(jsonio::realDecimals(std::nan("")), 4);
}

TEST(JsonValueText, PointsRectsAndColours)
{
    EXPECT_EQ(jsonio::pointText(QPointF(0.00000005, 12.5)), "0 12.5");
    EXPECT_EQ(jsonio::pointText(QPointF(-0.00001, 1.23456)), "0 1.2346");
    EXPECT_EQ(jsonio::rectText(QRectF(1, 2, 3.5, -4)), "1 2 3.5 -4");
    EXPECT_EQ(jsonio::colorText(QColor("#FF0000")), "red");
    EXPECT_EQ(jsonio::colorText(QColor("#00FFFF")), "cyan");
    EXPECT_EQ(jsonio::colorText(QColor("#123456")), "#123456");
    EXPECT_EQ(jsonio::colorText(QColor(255, 0, 0, 128)), "#80ff0000");
    EXPECT_EQ(jsonio::colorText(QColor(Qt::transparent)), "transparent");
}

TEST(JsonValueText, EscapesControlsQuotesAndBackslashesButKeepsUtf8)
{
    EXPECT_EQ(jsonio::escapedText(QString::fromUtf8("a\"b\\c\td\x01/")), "a\\\"b\\\\c\\td\\u0001/");
    EXPECT_EQ(jsonio::escapedText(QString::fromUtf8("é")), QString::fromUtf8("é"));
}

TEST(JsonValueText, JsonNumberShapes)
{
    for (const char *integer : {"0", "12", "-3", "1234567890123456789012"})
        EXPECT_TRUE(jsonio::isJsonInteger(integer)) << integer;
    for (const char *other : {"007", "+5", "12abc", "", "-", "1.5", "1e3"})
        EXPECT_FALSE(jsonio::isJsonInteger(other)) << other;
    for (const char *fractional : {"1.50", "-0.5", "1e3", "2.5E-2"})
        EXPECT_TRUE(jsonio::isJsonFractionalNumber(fractional)) << fractional;
    for (const char *other : {"12", ".5", "1.", "1e", "0x10", "nan"})
        EXPECT_FALSE(jsonio::isJsonFractionalNumber(other)) << other;
}

TEST(JsonTokenText, EscapesDecode)
{
    struct Case {
        const char *escaped;
        QString decoded;
    } cases[] = {
        {"\\u0001", QString(QChar(1))},
        {"a\\/b", "a/b"},
        {"\\\"\\\\\\b\\f\\n\\r\\t", "\"\\\b\f\n\r\t"},
        {"\\ud83d\\ude00", QString::fromUtf8("\xF0\x9F\x98\x80")},
        {"x\\qy", "xy"},
        {"\\u12g4", "12g4"},
        {"end\\", "end"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(jsonio::decodeJsonEscapes(c.escaped), c.decoded) << c.escaped;
}

std::vector<std::pair<jsonio::JsonToken::Kind, QString>> tokensOf(const QByteArray &text)
{
    QByteArray bytes = text;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    jsonio::JsonTokenQueue queue(&buffer);
    std::vector<std::pair<jsonio::JsonToken::Kind, QString>> tokens;
    while (!queue.atEnd()) {
        const jsonio::JsonToken token = queue.take();
        tokens.emplace_back(token.kind, token.text);
    }
    return tokens;
}

TEST(JsonTokenQueue, SplitsStructureStringsAndBareValues)
{
    using T = jsonio::JsonToken;
    const auto tokens = tokensOf("{\"a\\\"b\\\\\":[1,true]\r\n,\"_{\":null}");
    const std::vector<std::pair<T::Kind, QString>> expected = {
        {T::ObjectOpen, ""}, {T::Quoted, "a\\\"b\\\\"}, {T::ArrayOpen, ""}, {T::Bare, "1"}, {T::Bare, "true"},
        {T::ArrayClose, ""}, {T::Quoted, "_{"}, {T::Bare, "null"}, {T::ObjectClose, ""},
    };
    EXPECT_EQ(tokens, expected);
}

TEST(JsonTokenQueue, ACutStringEndsTheInputAndIsReported)
{
    QByteArray bytes("[\"abc");
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    jsonio::JsonTokenQueue queue(&buffer);
    EXPECT_TRUE(queue.take().is(jsonio::JsonToken::ArrayOpen));
    EXPECT_TRUE(queue.take().isNone());
    EXPECT_TRUE(queue.truncated());
}

TEST(JsonTokenQueue, HoldsABoundedLookAheadOverLongInput)
{
    QByteArray bytes = "[" + QByteArray("1,").repeated(100000) + "2]";
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    jsonio::JsonTokenQueue queue(&buffer);
    queue.peek();
    EXPECT_LT(queue.position(), bytes.size());
    int count = 0;
    while (!queue.atEnd()) {
        queue.take();
        ++count;
    }
    EXPECT_EQ(count, 100003);
    EXPECT_EQ(queue.position(), bytes.size());
}

} // namespace
