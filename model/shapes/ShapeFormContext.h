#pragma once

#include "model/storage/StorageInfo.h"

class BlockReader;

// What kind of stream the block and XML forms of shapes are written into or read from.
namespace shapeform {

// The object's history index; history snapshots only. Not in the tag table.
constexpr int tagHistoryIndex = -1201;
// Arrays of older streams, read only.
constexpr int tagLegacyContours = 34;
constexpr int tagLegacyGuidelines = 37;
constexpr int tagLegacyAnchors = 1013;
constexpr int tagLegacyPins = 1014;

inline bool isSnapshot(const StorageInfo *context)
{
    return context && context->mode() == StorageInfo::formatIdentity;
}

// Clipboard data: composites keep only what rebuilds them, shapes carry their data's id.
inline bool isClipboard(const StorageInfo *context)
{
    return context && context->mode() == StorageInfo::formatClipboard;
}

inline bool writesElementDataIds(const StorageInfo *context)
{
    return isClipboard(context) || (context && context->writeElementDataIds);
}

// The key under which a snapshot keeps a data's image in its context.
inline QString snapshotImageKey(quint64 id)
{
    return QString::number(id);
}

// Reads the value of a tag that shapes and shape data carry but do not keep (the history
// index, the data type text); false for any other tag, whose value stays unread.
bool readIgnoredValue(BlockReader &reader, int tag);

// Steps over the block of an unknown tag. The value of an unknown negative tag cannot be
// stepped over in the compact form: the answer is then false, and the block's read ends.
bool skipUnknownBlock(BlockReader &reader, int tag);

} // namespace shapeform
