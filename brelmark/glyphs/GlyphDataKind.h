#pragma once

#include <cstdint>

namespace bm {

// Kinds of per-glyph outline data; the values are stored in glyph data maps.
enum GlyphDataType : std::int32_t {
    dtNone = 0,     // no record; stands for every kind when data is removed
    dtBrelmark = 1, // bm::BrelmarkData
    dtTrueType = 2, // bm::TrueTypeData
    dtType1 = 3,
    dtCFF = 4,
    dtQuarion = 5, // the editing application's own record
    dtBitmaps = 6, // bm::BitmapsData
};

// Status of a glyph data object.
enum GlyphDataStatus : std::int32_t {
    gdsOK = 0,
    gdsInvalid = 1,
};

} // namespace bm
