#include "model/contours/ContourNameList.h"

#include "model/contours/NodeTypes.h"
#include "model/contours/WrappedElements.h"
#include "model/storage/BlockReader.h"
#include "model/storage/BlockTags.h"
#include "model/storage/BlockWriter.h"

namespace contournamelist {

// The names of an entry written as an element of its own (the JSON form).
bool readNameEntryTags(BlockReader &reader, QMap<int, QString> &names, int &index, int depth)
{
    int tag = 0;
    while (reader.nextTag(tag)) {
        if (tag == tagIndex) {
            reader.readInt(index);
        } else if (tag == tagName) {
            QString name;
            reader.readText(name);
            if (index >= 0 && index < kMaxContourNodes)
                names.insert(index, name);
            index = -1;
        } else if (tag == noBlockTag && depth == 0) {
            if (!readWrappedElement(reader, [&] { return readNameEntryTags(reader, names, index, depth + 1); }))
                return false;
        } else {
            return false;
        }
    }
    return true;
}

} // namespace contournamelist

void writeNodeNameList(BlockWriter &writer, const QMap<int, QString> &names)
{
    if (!writer.beginArray(tagNames, names.size()))
        return;
    for (auto entry = names.constBegin(); entry != names.constEnd(); ++entry) {
        writer.writeIntAlways(tagIndex, entry.key());
        writer.writeBytesAlways(tagName, entry.value().toUtf8());
    }
    writer.endArray();
}

bool readNodeNameEntries(BlockReader &reader, QMap<int, QString> &names)
{
    int index = 0;
    return contournamelist::readNameEntryTags(reader, names, index, 0);
}
