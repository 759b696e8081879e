#include "model/core/SymbolList.h"

#include "SymbolTestPackage.h"

#include <gtest/gtest.h>

namespace {

using symboltest::SymbolPackageTest;

// Glyph id 12, the character A, the name x, stored under package id 7.
const QByteArray storedForm = QByteArray::fromHex("73796D626F6C73"
                                                  "07000000"
                                                  "03000000"
                                                  "690C000000"
                                                  "7541000000"
                                                  "6E0178");

bmSymbolList sampleList()
{
    bmSymbolList list;
    list.append(bmSymbol(12u, 0u));
    list.append(bmSymbol(false, 'A'));
    list.append(bmSymbol(QStringLiteral("x")));
    return list;
}

// Two symbols kept to show which restores leave the list alone.
bmSymbolList untouchedList()
{
    bmSymbolList list;
    list.append(bmSymbol(QStringLiteral("keep")));
    list.append(bmSymbol(QStringLiteral("me")));
    return list;
}

TEST(SymbolListBytes, StoreWritesOneRecordPerSymbolThatCanBeFoundAgain)
{
    EXPECT_EQ(sampleList().store(7).toHex().toUpper(), storedForm.toHex().toUpper());

    bmSymbolList list;
    list.append(bmSymbol(false, 'a'));
    list.append(bmSymbol(0x0A, QString(), 0));
    list.append(bmSymbol());
    list.append(bmSymbol(QString(128, QLatin1Char('n'))));
    list.append(bmSymbol(QString(127, QLatin1Char('n'))));
    list.append(bmSymbol(false, 'b'));
    const QByteArray bytes = list.store(-1);
    EXPECT_EQ(bmSymbolList::symbolsDataCount(bytes), 3);
    EXPECT_EQ(bytes.size(), 15 + 5 + (2 + 127) + 5);
    EXPECT_EQ(bytes.mid(7, 4), QByteArray::fromHex("FFFFFFFF"));
}

TEST_F(SymbolPackageTest, RestoreResolvesIdsInTheStoredPackage)
{
    bmSymbolList list;
    list.append(bmSymbol(idOf(glyphA), 0u));
    list.append(bmSymbol(QStringLiteral("\u00e9t\u00e9")));
    list.append(bmSymbol(0x1F600, QString(), 0));
    const QByteArray bytes = list.store(package->serial);

    bmSymbolList found;
    ASSERT_TRUE(found.restore(bytes, {nullptr, package}));
    ASSERT_EQ(found.size(), 3);
    EXPECT_EQ(found.symbolAt(0).name, QStringLiteral("A"));
    EXPECT_EQ(found.symbolAt(0).unicode, 0x41);
    EXPECT_EQ(found.symbolAt(0).pid, packageId());
    EXPECT_EQ(found.symbolAt(1).name, QStringLiteral("\u00e9t\u00e9"));
    EXPECT_EQ(found.symbolAt(2).unicode, 0x1F600);

    bmSymbolList orphan;
    ASSERT_TRUE(orphan.restore(storedForm, {package}));
    ASSERT_EQ(orphan.size(), 3);
    EXPECT_EQ(orphan.symbolAt(0).id, 12u);
    EXPECT_EQ(orphan.symbolAt(0).pid, 7u);
    EXPECT_TRUE(orphan.symbolAt(0).name.isEmpty());
    EXPECT_EQ(orphan.symbolAt(0).unicode, -1);
    EXPECT_EQ(orphan.symbolAt(1).unicode, 'A');
    EXPECT_EQ(orphan.symbolAt(2).name, QStringLiteral("x"));
}

TEST(SymbolListBytes, ForeignOrEmptyFormsLeaveTheListAlone)
{
    QByteArray foreignHeader = storedForm;
    foreignHeader[0] = 'S';
    QByteArray noRecords = storedForm.left(15);
    noRecords[11] = 0;
    QByteArray negativeCount = storedForm;
    negativeCount[14] = static_cast<char>(0x80);
    const QByteArray cases[] = {QByteArray(), storedForm.left(10), storedForm.left(14), foreignHeader, noRecords,
                                negativeCount};
    for (const QByteArray &bytes : cases) {
        bmSymbolList list = untouchedList();
        EXPECT_FALSE(list.restore(bytes, {})) << bytes.toHex().toStdString();
        EXPECT_TRUE(list.compare(untouchedList())) << bytes.toHex().toStdString();
    }
    EXPECT_EQ(bmSymbolList::symbolsDataCount(storedForm), 3);
    EXPECT_EQ(bmSymbolList::symbolsDataCount(foreignHeader), 0);
    EXPECT_EQ(bmSymbolList::symbolsDataCount(storedForm.left(14)), 0);
    EXPECT_EQ(bmSymbolList::symbolsDataCount(negativeCount), 0);
}

TEST(SymbolListBytes, CutRecordsFailAndKeepWhatWasReadBefore)
{
    // Each cut inside the records, with the number of symbols read before it.
    const std::pair<int, int> cuts[] = {{15, 0}, {17, 0}, {20, 1}, {24, 1}, {26, 2}, {27, 2}};
    for (const auto &cut : cuts) {
        bmSymbolList list = untouchedList();
        EXPECT_FALSE(list.restore(storedForm.left(cut.first), {})) << cut.first;
        EXPECT_EQ(list.size(), cut.second) << cut.first;
    }
}

TEST(SymbolListBytes, RecordsThatHoldNoValidValueFail)
{
    struct Case {
        const char *records;
        int read;
    };
    const Case cases[] = {
        {"7541000000" "7500001100", 1}, // past the last code point
        {"75FEFFFFFF", 0},              // negative code point
        {"6E80", 0},                    // name longer than 127 bytes
    };
    for (const Case &c : cases) {
        const QByteArray bytes = QByteArray::fromHex("73796D626F6C730000000002000000") + QByteArray::fromHex(c.records);
        bmSymbolList list;
        EXPECT_FALSE(list.restore(bytes, {})) << c.records;
        EXPECT_EQ(list.size(), c.read) << c.records;
    }
}

TEST(SymbolListBytes, UnknownTagsCountAsRecordsAndNamesEndAtAZeroByte)
{
    const QByteArray bytes = QByteArray::fromHex("73796D626F6C730000000003000000" "7A" "6E03610062" "7542000000");
    bmSymbolList list;
    ASSERT_TRUE(list.restore(bytes, {}));
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.symbolAt(0).name, QStringLiteral("a"));
    EXPECT_EQ(list.symbolAt(1).unicode, 'B');
}

TEST(SymbolListBytes, HugeCountsAndFlippedBitsEndAtTheBytesLeft)
{
    QByteArray huge = storedForm;
    huge.replace(11, 4, QByteArray::fromHex("FFFFFF7F"));
    bmSymbolList list;
    EXPECT_FALSE(list.restore(huge, {}));
    EXPECT_EQ(list.size(), 3);

    for (int bit = 0; bit < storedForm.size() * 8; ++bit) {
        QByteArray flipped = storedForm;
        flipped[bit / 8] = static_cast<char>(flipped[bit / 8] ^ (1 << (bit % 8)));
        bmSymbolList restored;
        restored.restore(flipped, {});
        EXPECT_LE(restored.size(), storedForm.size() - 15) << bit;
    }
}

} // namespace
