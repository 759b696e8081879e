#pragma once

#include "brelmark/font/FileRecord.h"

#include <cstdint>

namespace bm {

// Where an imported font came from; the application keys its post-processing on these.
enum SourceFormat : std::int32_t {
    sourceMacType1 = 1,  // Type 1 font from a Mac resource file
    sourceType1 = 2,     // .pfa / .pfb
    sourceMacSfnt = 3,   // sfnt from a Mac 'sfnt' resource
    sourceTrueType = 4,  // sfnt with TrueType outlines (also WOFF, WOFF2, collection faces)
    sourceCff = 6,       // sfnt with CFF outlines
    sourceXqb = 7,
    sourceLmg = 9,
    sourceSvg = 10,
    sourceEot = 12,
    sourceUfo = 13,
    sourceBitmapText = 15,
    sourcePnq = 17,
    sourceGlyphs = 18,
    sourceIkarus = 22,
};

// The import facts live in the font's file record: macintoshFONDFamilyID holds the resource
// id of a font inside a Mac FOND family, flags whether it came from a Mac resource, value1
// the source format and value2 the byte position of the font's data in its file.
inline std::int32_t sourceFormat(const FileRecord &record) { return record.value1; }
inline std::int32_t sourceOffset(const FileRecord &record) { return record.value2; }
inline bool fromMacResource(const FileRecord &record) { return record.flags != 0; }
inline std::int16_t macResourceId(const FileRecord &record)
{
    return static_cast<std::int16_t>(record.macintoshFONDFamilyID);
}

inline void setSourceFormat(FileRecord &record, std::int32_t format) { record.value1 = format; }
inline void setSourceOffset(FileRecord &record, std::int32_t offset) { record.value2 = offset; }
inline void setFromMacResource(FileRecord &record, bool value) { record.flags = value ? 1 : 0; }
inline void setMacResourceId(FileRecord &record, std::int16_t id)
{
    record.macintoshFONDFamilyID = static_cast<std::uint16_t>(id);
}

} // namespace bm
