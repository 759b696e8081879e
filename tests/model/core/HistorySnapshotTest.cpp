#include "CoreTestObjects.h"

#include "model/core/ChangesController.h"
#include "model/core/HistObjectImpl.h"
#include "model/storage/BlockReader.h"
#include "model/storage/BlockTags.h"
#include "model/storage/BlockWriter.h"

#include <gtest/gtest.h>

namespace {

// A part kept by a sheet: one number.
class Part : public ObjectImpl {
public:
    int value = 0;

    void writeBlock(BlockWriter &writer) const override { writer.writeInt(tagValue, value, 0); }
    bool readBlock(BlockReader &reader) override
    {
        value = 0;
        int tag = 0;
        while (reader.nextTag(tag))
            if (tag == tagValue)
                reader.readInt(value);
        return true;
    }
};

// A history object with a width and a part, written by identity in its snapshots.
class Sheet : public HistObjectImpl {
public:
    int width = 0;
    mvObject part{new Part};
    bool refuseReading = false;

    void writeBlock(BlockWriter &writer) const override
    {
        writer.writeInt(tagWidth, width, 0);
        writer.writeObject(tagObject, part);
    }
    bool readBlock(BlockReader &reader) override
    {
        width = 0;
        int tag = 0;
        while (reader.nextTag(tag)) {
            if (tag == tagWidth)
                reader.readInt(width);
            else if (tag == tagObject)
                reader.readObject(part);
        }
        return !refuseReading;
    }
    Part &partImpl() const { return *part.implAs<Part>(); }
};

class HistorySnapshot : public ::testing::Test {
protected:
    void SetUp() override { coretest::ensureApplication(); }
    void TearDown() override { mvChangesController::instance()->flushChanges(); }

    Sheet &sheet() const { return *object.implAs<Sheet>(); }

    mvObject object{new Sheet};
};

TEST_F(HistorySnapshot, RestoreRefillsTheSameObjects)
{
    sheet().width = 500;
    sheet().partImpl().value = 7;
    sheet().checkInitHistoryState(1);
    const ObjectImpl *partBefore = sheet().part.impl();
    sheet().width = 0;
    sheet().partImpl().value = 9;
    sheet().createHistoryState(2);

    ASSERT_TRUE(sheet().restoreHistoryState(1));
    EXPECT_EQ(sheet().width, 500);
    EXPECT_EQ(sheet().partImpl().value, 7);
    EXPECT_EQ(sheet().part.impl(), partBefore);
    EXPECT_TRUE(object.isChanged());

    ASSERT_TRUE(sheet().restoreHistoryState(2));
    EXPECT_EQ(sheet().width, 0) << "an empty field reads back as its default";
    EXPECT_EQ(sheet().partImpl().value, 9);
}

TEST_F(HistorySnapshot, FailedReadPutsBackWhatTheObjectShowed)
{
    sheet().width = 10;
    sheet().createHistoryState(1);
    sheet().width = 20;
    sheet().createHistoryState(2);
    sheet().refuseReading = true;
    EXPECT_FALSE(sheet().restoreHistoryState(1));
    EXPECT_EQ(sheet().currentHistoryIx(), 2u);
    sheet().refuseReading = false;
    EXPECT_EQ(sheet().width, 20);
}

TEST_F(HistorySnapshot, TruncatedOrForeignSnapshotsFail)
{
    sheet().width = 33;
    sheet().createHistoryState(1);
    HistoryState state;
    ASSERT_TRUE(sheet().getHistoryState(1, state));
    const QByteArray whole = state.bytes;
    for (int length = 0; length < whole.size(); ++length) {
        state.bytes = whole.left(length);
        EXPECT_FALSE(sheet().restoreFromBlock(state)) << length;
        EXPECT_EQ(sheet().width, 33) << length;
    }
    state.bytes = QByteArray::fromHex("1c0178"); // another block
    EXPECT_FALSE(sheet().restoreFromBlock(state));
}

// The snapshots held the part; the sheet's release takes the part along only when
// nothing else holds it.
TEST_F(HistorySnapshot, ReleaseTakesAlongWhatOnlyTheSnapshotsHeld)
{
    sheet().createHistoryState(1);
    mvObject kept = sheet().part;
    sheet().part = mvObject(new Part);
    sheet().createHistoryState(2);
    mvObject dropped = sheet().part;
    sheet().part = mvObject();
    dropped.setWeak(true);

    object.release();
    EXPECT_FALSE(kept.isReleased());
    EXPECT_FALSE(sheet().hasHistoryStates());
    EXPECT_TRUE(dropped.isNull()) << "released and deleted with the last snapshot";
}

} // namespace
