#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace bm {
class Glyph;
class TrueTypeData;
} // namespace bm

namespace ot {

class BinaryStream;

// A glyf record read from a font is written back byte for byte (its point flags, component
// flags and offsets as the source had them) while the glyph's outline is what was read:
// the digest covers everything the record encodes, so any change made by any path shows.

// The digest of the outline a glyf record encodes: box, bearing, contours, points with
// their on-curve bits, instructions, and the components' matrices.
std::uint64_t glyfRecordDigest(const bm::Glyph &glyph, const bm::TrueTypeData &data);

// Keeps the record's bytes and digest in the glyph's TrueType data.
void keepGlyfSourceRecord(const bm::Glyph &glyph, bm::TrueTypeData &data, const std::uint8_t *bytes,
                          std::size_t length);

// The glyph ids of a composite's components in its source record, in order; empty when the
// record is not a composite or is cut short.
std::vector<std::uint16_t> sourceComponentIds(const std::vector<std::uint8_t> &record);
std::vector<std::uint16_t> sourceComponentIds(const std::uint8_t *record, std::size_t size);

// A composite's source record with the components' glyph ids replaced by newIds (one per
// component).
std::vector<std::uint8_t> withComponentIds(const std::vector<std::uint8_t> &record,
                                           const std::vector<std::uint16_t> &newIds);

// The record without its instructions (a simple glyph's length becomes 0, a composite
// loses WE_HAVE_INSTRUCTIONS); unchanged when it holds none or is cut short.
std::vector<std::uint8_t> withoutInstructions(const std::vector<std::uint8_t> &record);

} // namespace ot
