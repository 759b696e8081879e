#pragma once

#include <QMap>
#include <QString>

class BlockReader;
class BlockWriter;

// Node names by node index, the side list that travels with packed nodes.

// The "names" array: for every entry in index order "index" then "name"; nothing when
// the map is empty.
void writeNodeNameList(BlockWriter &writer, const QMap<int, QString> &names);

// Reads the entries of an open "names" array (or of the older unnamed names block) up to
// its end into names. A name is stored under the index read last: the index starts at
// 0 and is spent by every name, so a name without an index of its own is dropped, and so
// is one whose index no contour can have. False at a tag that has no place there.
bool readNodeNameEntries(BlockReader &reader, QMap<int, QString> &names);
