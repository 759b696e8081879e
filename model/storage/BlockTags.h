#pragma once

#include <QString>

// The one vocabulary of block tags shared by every serialised form of the object model.
// A tag is a signed integer; the binary form stores the integer, the JSON form its name.
// Ranges: negative ids are attributes (one value inside a block), 1 to 999 object and
// record blocks, 1000 to 1999 arrays and variant blocks, 2001 to 2014 shape builders;
// 0 means no tag.
//
// The maps are filled once by registerBlockTags on the GUI thread before any block is
// read or written, and are only read afterwards, from any thread, without a lock.

// Every registered tag by name: tagHref, tagObjectType, tagFont, tagGlyph, ...
enum BlockTag : int {
#define MORVANE_BLOCK_TAG(identifier, id, name) tag##identifier = id,
#include "model/storage/BlockTagList.inc"
#undef MORVANE_BLOCK_TAG
    // Unnamed: the single block of a history snapshot, written only in binary form.
    tagHistorySnapshot = 999,
};

// A block opened without a tag of its own.
constexpr int noBlockTag = 0;
// What blockTagId gives for a name outside the vocabulary.
constexpr int unknownBlockTagId = -999999;
// What blockTagToObjectType gives for a tag that implies no object type.
constexpr int noTagObjectType = -1;

// Fills the four maps from the built-in table; does nothing when already filled.
void registerBlockTags();

// Enters the name under the id unless the id has a name, then the id under the name
// unless the name has an id: the first registration wins in each direction.
void registerBlockTag(int id, const QString &name);

// Pairs the tag with an object type unless the tag already has one; the type maps back
// to the tag unless the type already maps to another tag.
void registerTagObjectType(int tag, int type);

// The registered name, or "undefined_tag_<id>" for an unknown id.
QString blockTagName(int id);

// The registered id, or unknownBlockTagId. Names are case-sensitive.
int blockTagId(const QString &name);

// The object type that the tag implies, or noTagObjectType.
int blockTagToObjectType(int tag);

// The tag an object of the type is written under, or noBlockTag.
int objectTypeToBlockTag(int type);
