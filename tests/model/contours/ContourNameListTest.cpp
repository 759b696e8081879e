#include "ContourFormTestSupport.h"

#include "model/contours/ContourNameList.h"

#include <gtest/gtest.h>

namespace {

class ContourNameList : public ::testing::Test {
protected:
    void SetUp() override { contourform::ensureFormEnvironment(); }

    static QMap<int, QString> readNames(const QByteArray &bytes, bool *ok = nullptr)
    {
        QMap<int, QString> names;
        StorageInfo context(StorageInfo::formatBinary);
        contourform::readOuterBlock(contourform::Encoding::xqc, bytes, context, [&](BlockReader &reader) {
            int tag = 0;
            if (reader.nextTag(tag) && tag == tagNames && reader.beginArray()) {
                const bool read = readNodeNameEntries(reader, names);
                if (ok)
                    *ok = read;
                reader.endArray();
            }
        });
        return names;
    }
};

TEST_F(ContourNameList, RoundTripsInIndexOrder)
{
    const QMap<int, QString> names = {{7, QStringLiteral("end")}, {0, QStringLiteral("t\u00f6p")}, {3, QStringLiteral("a b")}};
    EXPECT_EQ(readNames(contourform::xqcBlock([&](BlockWriter &w) { writeNodeNameList(w, names); })), names);
}

TEST_F(ContourNameList, WritesNothingWithoutNames)
{
    EXPECT_EQ(contourform::xqcBlock([](BlockWriter &w) { writeNodeNameList(w, {}); }),
              contourform::xqcBlock([](BlockWriter &) {}));
}

TEST_F(ContourNameList, NameTakesTheIndexReadLast)
{
    // A first name without an index is node 0's; a later one without its own is dropped,
    // and so is an index no contour has.
    const QByteArray bytes = contourform::xqcBlock([](BlockWriter &w) {
        w.beginArray(tagNames, 4);
        w.writeBytesAlways(tagName, "first");
        w.writeBytesAlways(tagName, "orphan");
        w.writeIntAlways(tagIndex, 40000);
        w.writeBytesAlways(tagName, "far");
        w.writeIntAlways(tagIndex, 5);
        w.writeBytesAlways(tagName, "five");
        w.endArray();
    });
    EXPECT_EQ(readNames(bytes), (QMap<int, QString>{{0, QStringLiteral("first")}, {5, QStringLiteral("five")}}));
}

TEST_F(ContourNameList, FailsAtAForeignTag)
{
    const QByteArray bytes = contourform::xqcBlock([](BlockWriter &w) {
        w.beginArray(tagNames, 1);
        w.writeIntAlways(tagState, 1);
        w.endArray();
    });
    bool ok = true;
    readNames(bytes, &ok);
    EXPECT_FALSE(ok);
}

} // namespace
