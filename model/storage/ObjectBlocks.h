#pragma once

// How objects are framed inside block streams: a new object is a block that begins with
// its type ("objectType", 0 when the block's tag implies it), or in identity mode with
// its serial id ("href"); an object already written in the same context is a block
// holding only "href" with its index (or id).

class BlockReader;
class BlockWriter;
class LegacyStreamReader;
class mvObject;
class ObjectImpl;

// Opens a block with the tag, writes the body, closes the block.
void writeObjectBlock(ObjectImpl &object, int blockTag, BlockWriter &writer);
// The same; nothing for a null or released object.
void writeObjectBlock(const mvObject &object, int blockTag, BlockWriter &writer);
// The envelope and the object's fields, inside a block the caller opened.
void writeObjectBody(ObjectImpl &object, BlockWriter &writer, int type);

// One object block of any type; null when no block opens or it is empty. Throws
// StorageInfo::BlockParserException for a malformed block.
mvObject readObject(BlockReader &reader);
// One object block whose new objects are made of the given type (-1: as above).
mvObject readObject(BlockReader &reader, int type);
// The JSON form of both; type -1 for any type.
mvObject readJsonObject(BlockReader &reader, int type);
// The type of the object in the next block without making it.
int peekObjectType(BlockReader &reader);
// One object record of the older tagged stream.
mvObject readLegacyObject(LegacyStreamReader &reader);
