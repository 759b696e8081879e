// The snapshot form of history states: block 999 in the compact binary encoding, written
// and read with the state's identity context, so objects the snapshot wrote are found
// again by their ids and refilled rather than made anew.
#include "model/core/HistObjectImpl.h"

#include "model/storage/BlockReaderXQC.h"
#include "model/storage/BlockTags.h"
#include "model/storage/BlockWriterXQC.h"
#include "model/storage/StorageInfo.h"

void HistObjectImpl::writeHistoryState(HistoryState &state)
{
    BlockWriterXQC writer(&state.bytes, state.context.get());
    writer.beginBlock(tagHistorySnapshot);
    writeBlock(writer);
    writer.endBlock();
}

// An empty block is the snapshot of an object whose fields all hold their defaults: the
// object still reads it, so it goes back to them.
int HistObjectImpl::readHistoryState(const HistoryState &state)
{
    if (!state.context)
        return 0;
    StorageInfo context(*state.context);
    BlockReaderXQC reader(state.bytes, &context);
    int tag = 0;
    if (!reader.nextTag(tag) || tag != tagHistorySnapshot)
        return 0;
    const bool opened = reader.beginBlock();
    if (!opened && reader.hasErrors())
        return -1;
    bool read = false;
    try {
        read = readBlock(reader);
    } catch (const StorageInfo::BlockParserException &) {
        read = false;
    }
    if (!read || reader.hasErrors())
        return -1;
    if (opened)
        reader.endBlock();
    return 1;
}
