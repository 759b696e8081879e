#pragma once

// The reading and writing interfaces an object meets in its virtual I/O operations;
// they live with the formats, the object base only names them.
class BlockWriter;
class BlockReader;
class XmlTextNode;
class XmlTextWriter;
class StorageInfo;
class LegacyStreamReader;
using ObjectIOContext = StorageInfo;

namespace bm {
struct XmlElement;
}
