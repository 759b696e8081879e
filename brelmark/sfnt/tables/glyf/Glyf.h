#pragma once

#include "brelmark/geometry/curves/Matrix.h"
#include "brelmark/sfnt/OutlineTable.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace bm {
class TrueTypeData;
}

namespace ot {

class ByteCursor;
class tHmtx;
class tLoca;
class tMaxp;
class tPost;

// Composite glyph flags of the glyf table.
enum ComponentFlag : std::uint16_t {
    ARG_1_AND_2_ARE_WORDS = 0x0001,
    ARGS_ARE_XY_VALUES = 0x0002,
    ROUND_XY_TO_GRID = 0x0004,
    WE_HAVE_A_SCALE = 0x0008,
    MORE_COMPONENTS = 0x0020,
    WE_HAVE_AN_X_AND_Y_SCALE = 0x0040,
    WE_HAVE_A_TWO_BY_TWO = 0x0080,
    WE_HAVE_INSTRUCTIONS = 0x0100,
    USE_MY_METRICS = 0x0200,
    OVERLAP_COMPOUND = 0x0400,
    SCALED_COMPONENT_OFFSET = 0x0800,
    UNSCALED_COMPONENT_OFFSET = 0x1000,
};

// The TrueType glyph outline table: one glyph record per glyph id, simple glyphs with
// their points in TrueType data, composites as component lists.
class tGlyf : public OutlineTable {
public:
    // Siblings found by read; not owned.
    tMaxp *maxp = nullptr;
    tLoca *loca = nullptr;
    tHmtx *hmtx = nullptr;
    tPost *post = nullptr;
    // Glyph name -> id; the later of two glyphs with one name wins.
    std::unordered_map<std::string, std::int32_t> nameIndex;

    tGlyf();
    ~tGlyf() override;

    // Every glyph, named from post, composites referring to their components by name.
    void read(const BinaryStream *stream) override;
    // Encodes every glyph and fills loca's entries and format.
    void write(const BinaryStream *stream) override;
    // Name index, maxp maxima, composite boxes, head's box and the point flags.
    void prepare() override;

    // The record of a glyph id, read from the input the first time (kGlyphIndexOutOfRange
    // for an id at or beyond the record count).
    bm::Glyph *glyph(std::int32_t id);
    // From the name index; a name made of decimal digits that no glyph carries stands for
    // that glyph id (components of unnamed glyphs). -1 when unknown.
    std::int32_t glyphIdOfName(const std::string &name) const;
    // The composite flags word of one component; remaining counts the components still to
    // write, this one included.
    std::uint16_t componentFlags(std::size_t remaining, const bm::Glyph &glyph, const bm::Matrix &m) const;

private:
    std::vector<std::uint8_t> source_;      // the table's bytes while glyphs are read
    enum class SourceExactness : std::int8_t { unknown, exact, changed };
    mutable std::vector<SourceExactness> sourceExactness_;

    void loadSource(const BinaryStream &stream);
    bool isSimpleRecord(std::int32_t id) const;
    bool isCompositeOfReadSimpleGlyphs(std::int32_t id) const;
    // Reads the selected glyphs on worker threads.
    void readSideBySide(bool (tGlyf::*selected)(std::int32_t) const);
    // The ids of the composites being read, outermost first.
    using ReadingPath = std::vector<std::int32_t>;
    bm::Glyph *glyphOnPath(std::int32_t id, ReadingPath &path);
    void readGlyphBody(bm::Glyph &glyph, std::int32_t id, ReadingPath &path);
    void readComposite(ByteCursor &bytes, bm::Glyph &glyph, ReadingPath &path);
    void nameGlyphs();
    void rebuildNameIndex();
    bool writesInstructions() const;

    // Writes the glyph's source record (component ids mapped to this font's) when
    // isSourceExactTree; false when the record must be encoded.
    bool writeSourceRecord(const BinaryStream &s, std::int32_t id) const;
    void encodeRecord(const BinaryStream &s, const bm::Glyph &glyph, const bm::TrueTypeData &data) const;
    // The glyph and every component below it are as read: kept records all the way down,
    // each component still the glyph its record names. Answers are kept per id until
    // sourceExactness_ is cleared (prepare and write start afresh).
    bool isSourceExactTree(std::int32_t id, int depth = 0) const;
    void writeSimple(const BinaryStream &s, const bm::Glyph &glyph) const;
    void writeComposite(const BinaryStream &s, const bm::Glyph &glyph) const;
};

// How far a glyph's outline is moved in memory from the file's frame: its left side bearing
// minus its xMin, as renderers move it (a composite's bearing is that of the component that
// gives its metrics, when one does). Simple glyphs' points and composites' offsets move by it
// when read and back when written; offsets also take up their base's mapped shift.
std::int16_t trueTypeReadShift(const bm::TrueTypeData &data);

// A component that the composite writer leaves out: its 2x2 part is degenerate, so it
// draws nothing. The offset plays no part.
bool isDegenerateComponent(const bm::Matrix &m);

} // namespace ot
