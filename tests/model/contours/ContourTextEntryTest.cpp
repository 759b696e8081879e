#include "model/contours/ContourTextEntry.h"

#include <QPointF>

#include <QtGlobal>

#include <gtest/gtest.h>

#include <random>

namespace {

ContourNodeRecord textNode(double x, double y, quint16 state, const QString &name = QString())
{
    return ContourNodeRecord(x, y, state, 0, name);
}

std::vector<ContourNodeRecord> parsed(const QString &entry)
{
    std::vector<ContourNodeRecord> nodes;
    EXPECT_TRUE(parseNodeEntry(entry, nodes));
    return nodes;
}

TEST(ContourTextEntry, WritesOneEntryPerNodeOrCubicSegment)
{
    const std::vector<ContourNodeRecord> nodes = {
        textNode(0, 0, 0x0009),   textNode(100, 0, 0x0004), textNode(150, 50, 0x0004),
        textNode(150.5, 100, 0x0001, QStringLiteral("top")), textNode(0, 100, 0x0002),
    };
    EXPECT_EQ(nodeEntryTexts(nodes, false),
              QStringList({"0 0 s", "100 0 150 50 150.5 100 {n:'top'}", "0 100 o"}));
    EXPECT_EQ(nodeEntryTexts(nodes, true),
              QStringList({"0 0 s", "100 0  150 50  150.5 100 {n:'top'}", "0 100 o"}));
}

TEST(ContourTextEntry, WritesMarkersInOrderAndLeavesOutViewState)
{
    ContourNodeRecord corner = textNode(5, 6, 0x0001 | 0x0008 | 0x2000 | 0x1000 | 0x0100 | 0x0200 | 0x4000 | 0x0020 | 0x0040);
    corner.radius = 12.5;
    corner.name = QStringLiteral("two words");
    EXPECT_EQ(nodeEntryTexts({corner}, false),
              QStringList({"5 6 s h g2 sx sy {r:12.5} {n:'two%20words'}"}));
}

TEST(ContourTextEntry, WritesTrailingAndFlaggedHandles)
{
    // Handles that close the contour end in " c"; a handle with a flag of its own stands
    // alone with its pending partner.
    const std::vector<ContourNodeRecord> trailing = {textNode(0, 0, 1), textNode(10, 0, 1), textNode(10, 5, 4),
                                                   textNode(0, 5, 4)};
    EXPECT_EQ(nodeEntryTexts(trailing, false), QStringList({"0 0", "10 0", "10 5 0 5 c"}));
    const std::vector<ContourNodeRecord> flagged = {textNode(0, 0, 1), textNode(1, 2, 4), textNode(3, 4, 0x1004),
                                                  textNode(5, 6, 1)};
    EXPECT_EQ(nodeEntryTexts(flagged, false), QStringList({"0 0", "1 2 3 4 c g2", "5 6"}));
    const std::vector<ContourNodeRecord> named = {textNode(0, 0, 1), textNode(1, 2, 4, QStringLiteral("in")),
                                                  textNode(3, 4, 4), textNode(5, 6, 1)};
    EXPECT_EQ(nodeEntryTexts(named, false), QStringList({"0 0", "1 2 c {n:'in'}", "3 4 5 6"}));
}

TEST(ContourTextEntry, ParsesEntries)
{
    const struct {
        const char *entry;
        std::vector<std::pair<QPointF, quint16>> nodes;
    } cases[] = {
        {"10 20", {{{10, 20}, 0x0001}}},
        {"10 20 o", {{{10, 20}, 0x0002}}},
        {"10 20 30 40 c", {{{10, 20}, 0x0004}, {{30, 40}, 0x0004}}},
        {"1 2 3 4 5 6 s", {{{1, 2}, 0x0004}, {{3, 4}, 0x0004}, {{5, 6}, 0x0009}}},
        {"1 2 3 4 o", {{{1, 2}, 0x0004}, {{3, 4}, 0x0002}}},
        {"1 2  3 4  5 6 h g2 sx sy", {{{1, 2}, 4}, {{3, 4}, 4}, {{5, 6}, 0x3301}}},
        {"1 2 3", {{{1, 2}, 0x0004}}},
        {"7", {}},
        {"s o", {}},
        {"1 2 wobble 3 4", {{{1, 2}, 0x0004}, {{3, 4}, 0x0001}}},
        {"{r} 1 2", {{{1, 2}, 0x0001}}},
        {"1 2 {q:5}", {{{1, 2}, 0x0001}}},
        {"1 2 {r:x}", {{{1, 2}, 0x0001}}},
    };
    for (const auto &c : cases) {
        const std::vector<ContourNodeRecord> nodes = parsed(QString::fromLatin1(c.entry));
        ASSERT_EQ(nodes.size(), c.nodes.size()) << c.entry;
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            EXPECT_EQ(QPointF(nodes[i].x, nodes[i].y), c.nodes[i].first) << c.entry << " node " << i;
            EXPECT_EQ(nodes[i].state, c.nodes[i].second) << c.entry << " node " << i;
        }
    }
}

TEST(ContourTextEntry, ParsesRadiusAndNames)
{
    const std::vector<ContourNodeRecord> corner = parsed(QStringLiteral("10 20 {r:15}"));
    ASSERT_EQ(corner.size(), 1u);
    EXPECT_EQ(corner[0].state, 0x4001);
    EXPECT_EQ(corner[0].radius, 15);

    const struct {
        const char *entry;
        const char *name;
    } names[] = {
        {"1 2 {n:'top'}", "top"},
        {"1 2 {n:'two%20words'}", "two words"},
        // The older plain form: a blank cuts the name, the rest is a word.
        {"1 2 {n:'two words'}", "two"},
        {"1 2 {n:'%C3%A9'}", "\xC3\xA9"},
    };
    for (const auto &c : names) {
        const std::vector<ContourNodeRecord> nodes = parsed(QString::fromLatin1(c.entry));
        ASSERT_EQ(nodes.size(), 1u);
        EXPECT_EQ(nodes[0].name, QString::fromUtf8(c.name)) << c.entry;
    }
}

TEST(ContourTextEntry, RefusesOverlongEntriesAndHugeNumbers)
{
    for (const QString &entry : {QStringLiteral("1e9 0"), QStringLiteral("0 0 {r:-1e12}"),
                                 QString(kMaxContourTextEntryLength + 1, QLatin1Char('1'))}) {
        std::vector<ContourNodeRecord> nodes;
        QString error;
        EXPECT_FALSE(parseNodeEntry(entry, nodes, &error));
        EXPECT_TRUE(nodes.empty());
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(ContourTextEntry, FuzzedEntriesNeverCrash)
{
    const QString seed = QStringLiteral("100 0  150 50  150.5 100 s h g2 sx sy {r:12.5} {n:'a%20b'} 0 100 o c");
    // Braces the flips break are logged; the log is not what is tested here.
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    std::mt19937 random(1234);
    for (int round = 0; round < 20000; ++round) {
        QString entry = seed.left(static_cast<int>(random() % (seed.size() + 1)));
        const int flips = static_cast<int>(random() % 4);
        for (int f = 0; f < flips && !entry.isEmpty(); ++f)
            entry[static_cast<int>(random() % entry.size())] = QChar(static_cast<ushort>(random() % 0x80));
        std::vector<ContourNodeRecord> nodes;
        parseNodeEntry(entry, nodes);
        EXPECT_LE(nodes.size(), static_cast<std::size_t>(entry.size() / 2 + 1));
    }
    qInstallMessageHandler(previous);
}

} // namespace
