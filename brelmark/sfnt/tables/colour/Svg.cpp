#include "brelmark/sfnt/tables/colour/Svg.h"

#include "brelmark/formats/svg/SvgPictureParser.h"
#include "brelmark/formats/svg/SvgWriter.h"

#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/ByteCursor.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/FontFile.h"
#include "brelmark/sfnt/tables/colour/Gzip.h"
#include "brelmark/sfnt/tables/metrics/Head.h"
#include "brelmark/sfnt/tables/metrics/MetricsCodes.h"
#include "brelmark/sfnt/tables/common/SiblingTable.h"
#include "brelmark/sfnt/tables/colour/SvgSource.h"
#include "brelmark/sfnt/tables/common/TableBytes.h"

#include <iostream>
#include <sstream>

namespace ot {

namespace {

constexpr std::uint32_t kSvgEntryLength = 12;
constexpr bm::Matrix kSvgReadFlip{1, 0, 0, -1, 0, 0};
// Documents this program wrote from shapes open their content with this group.
constexpr const char *kSvgFlipMarker = " transform=\"scale(1,-1)\">";

bool svgIsGzip(const std::string &document)
{
    return document.size() > 3 && static_cast<unsigned char>(document[0]) == 0x1F &&
           static_cast<unsigned char>(document[1]) == 0x8B && static_cast<unsigned char>(document[2]) == 0x08;
}

// Inflates a gzip document in place; one that fails or is too large stays as read.
void svgInflate(std::string &document, std::uint16_t glyph)
{
    std::string text;
    const GunzipResult result = gunzip(document, text);
    if (result == GunzipResult::Done)
        document = std::move(text);
    else if (result == GunzipResult::TooLarge)
        std::cerr << "SVG document of glyph " << glyph << " inflates past " << (kMaxInflatedDocument >> 20)
                  << " MiB; kept compressed\n";
}

std::unique_ptr<bm::Layer> svgSourceLayer(const std::string &document, double unitsPerEm)
{
    auto layer = std::make_unique<bm::Layer>("SVG");
    bm::Shape shape;
    shape.svgData.assign(document.begin(), document.end());
    shape.matrix.multiply(svgViewBoxMatrix(document, unitsPerEm));
    layer->shapes.push_back(std::move(shape));
    return layer;
}

// The document's shapes, turned upright; null when it does not parse.
std::unique_ptr<bm::Layer> svgShapeLayer(const std::string &document)
{
    auto layer = std::make_unique<bm::Layer>("SVG");
    svg::SvgPictureParser parser;
    if (!parser.parseText(document, layer->shapes))
        return nullptr;
    for (bm::Shape &shape : layer->shapes)
        shape.matrix.multiply(kSvgReadFlip);
    return layer;
}

// A single SVG source that this program wrote from shapes is read back into shapes, so
// that it is written afresh from them.
bool svgReparsedSource(const bm::Layer &layer, bm::ShapeList &shapes)
{
    if (layer.shapes.size() != 1 || !layer.shapes.front().hasSvgData())
        return false;
    const std::vector<std::uint8_t> &data = layer.shapes.front().svgData;
    const std::string source(data.begin(), data.end());
    const std::size_t marker = source.find(kSvgFlipMarker);
    svg::SvgPictureParser parser;
    return marker != std::string::npos && marker > 0 && parser.parseText(source, shapes);
}

bool svgWrittenDocument(const bm::ShapeList &shapes, std::int32_t glyphIndex, std::string &document)
{
    std::ostringstream body;
    svg::Writer writer;
    if (!writer.writeDocument(false, false, bm::Matrix(), 1.0, shapes, body))
        return false;
    document = svgDocumentHeader(glyphIndex) + body.str() + "</svg>";
    return true;
}

// The glyph's document from its picture layer; false when it gets none.
bool svgGlyphDocument(const bm::Layer &layer, std::int32_t glyphIndex, std::string &document)
{
    bm::ShapeList reparsed;
    if (svgReparsedSource(layer, reparsed))
        return svgWrittenDocument(reparsed, glyphIndex, document);
    return svgDocumentFromSource(layer, glyphIndex, document) || svgGeneratedDocument(layer, glyphIndex, document);
}

std::vector<SvgEntry> svgReadEntries(ByteCursor &cursor, std::uint32_t listOffset)
{
    cursor.seek(listOffset);
    const std::uint16_t count = cursor.u16();
    if (!cursor.holds(cursor.position(), std::size_t{count} * kSvgEntryLength))
        throw Exception{kReadError};
    std::vector<SvgEntry> entries(count);
    for (SvgEntry &entry : entries) {
        entry.firstGlyph = cursor.u16();
        entry.lastGlyph = cursor.u16();
        entry.offset = cursor.u32();
        entry.length = cursor.u32();
    }
    return entries;
}

} // namespace

tSvg::tSvg() { state = TableState::Created; }

void tSvg::read(const BinaryStream *stream)
{
    const BinaryStream &s = inputOf(stream);
    if (!owner)
        throw Exception{kNoContainer};
    const double unitsPerEm = loadedSibling<tHead>(*this, "head", kHeadMissing).unitsPerEm;
    const std::vector<std::uint8_t> bytes = tableBytes(s, offset, length);
    ByteCursor cursor(bytes.data(), bytes.size());
    entries.clear();
    if (cursor.u16() != 0) {
        state = TableState::Loaded;
        return;
    }
    const std::uint32_t listOffset = cursor.u32();
    cursor.u32(); // reserved
    entries = svgReadEntries(cursor, listOffset);
    for (SvgEntry &entry : entries) {
        const std::uint64_t start = std::uint64_t{listOffset} + entry.offset;
        if (start > bytes.size() || !cursor.holds(static_cast<std::size_t>(start), entry.length))
            throw Exception{kReadError};
        std::string document(reinterpret_cast<const char *>(bytes.data()) + start, entry.length);
        if (svgIsGzip(document))
            svgInflate(document, entry.firstGlyph);
        // The picture parser reads nothing outside the document itself.
        entry.picture = convertSvgToShapes ? svgShapeLayer(document) : svgSourceLayer(document, unitsPerEm);
    }
    state = TableState::Loaded;
}

void tSvg::write(const BinaryStream *stream)
{
    const BinaryStream &s = outputOf(stream);
    s.writeUInt16(0);
    s.writeUInt32(10);
    s.writeUInt32(0);
    s.writeUInt16(static_cast<std::uint16_t>(documents.size()));
    std::uint32_t documentOffset = 2 + kSvgEntryLength * static_cast<std::uint32_t>(documents.size());
    for (const auto &document : documents) {
        s.writeUInt16(static_cast<std::uint16_t>(document.first));
        s.writeUInt16(static_cast<std::uint16_t>(document.first));
        s.writeUInt32(documentOffset);
        s.writeUInt32(static_cast<std::uint32_t>(document.second.size()));
        documentOffset += static_cast<std::uint32_t>(document.second.size());
    }
    for (const auto &document : documents)
        for (char c : document.second)
            s.writeByte(static_cast<std::uint8_t>(c));
    state = TableState::Written;
}

void tSvg::prepare()
{
    bm::GlyphVector *glyphs = owner ? owner->glyphRecords() : nullptr;
    if (!glyphs || glyphs->empty())
        return;
    documents.clear();
    for (std::size_t i = 0; i < glyphs->size(); ++i) {
        const bm::Glyph *glyph = (*glyphs)[i];
        const bm::Layer *layer = glyph ? svgPictureLayer(*glyph) : nullptr;
        if (!layer)
            continue;
        std::string document;
        const auto index = static_cast<std::int32_t>(i);
        if (svgGlyphDocument(*layer, index, document))
            documents[index] = std::move(document);
    }
    state = TableState::Prepared;
}

} // namespace ot
