#include "model/shapes/ShapeFormContext.h"

#include "model/storage/BlockReader.h"
#include "model/storage/BlockTags.h"

bool shapeform::readIgnoredValue(BlockReader &reader, int tag)
{
    if (tag == tagHistoryIndex) {
        uint index = 0;
        reader.readUInt(index);
        return true;
    }
    if (tag == tagDataType) {
        QString text;
        reader.readText(text);
        return true;
    }
    return false;
}

bool shapeform::skipUnknownBlock(BlockReader &reader, int tag)
{
    if (tag < 0)
        return false;
    if (reader.beginBlock())
        reader.endBlock();
    return true;
}
