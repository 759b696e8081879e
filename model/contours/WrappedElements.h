#pragma once

#include "model/storage/BlockReader.h"

// The JSON writer puts a keyed value that goes into an array into a one-member object of
// its own. Reads such an element's block with read and leaves it; an element that opens
// no block reads as empty.
template <class Read> bool readWrappedElement(BlockReader &reader, Read &&read)
{
    if (!reader.beginBlock())
        return true;
    const bool ok = read();
    reader.endBlock();
    return ok;
}
