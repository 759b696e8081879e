#include "brelmark/sfnt/tables/colour/SvgSource.h"

#include "brelmark/formats/svg/SvgWriter.h"
#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/glyphs/Glyph.h"

#include <array>
#include <charconv>
#include <cctype>
#include <sstream>

namespace ot {

namespace {

constexpr bm::Matrix kSvgFlip{1, 0, 0, -1, 0, 0};

// Up to four numbers separated by blanks or commas; the missing ones stay 0.
std::array<double, 4> svgFourNumbers(const std::string &text)
{
    std::array<double, 4> numbers{{0, 0, 0, 0}};
    const char *p = text.data();
    const char *end = p + text.size();
    for (double &number : numbers) {
        while (p < end && (std::isspace(static_cast<unsigned char>(*p)) || *p == ','))
            ++p;
        const std::from_chars_result parsed = std::from_chars(p, end, number);
        if (parsed.ec != std::errc())
            break;
        p = parsed.ptr;
    }
    return numbers;
}

} // namespace

std::string svgDocumentHeader(std::int32_t glyphIndex)
{
    return "<svg id=\"glyph" + std::to_string(glyphIndex) +
           "\" version=\"1.1\" xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">";
}

bm::Matrix svgViewBoxMatrix(const std::string &document, double unitsPerEm)
{
    std::array<double, 4> box{{0, 0, 0, 0}};
    const std::size_t key = document.find("viewBox");
    const std::size_t open = key == std::string::npos ? key : document.find('"', key);
    if (open != std::string::npos && open > 0) {
        const std::size_t close = document.find('"', open + 1);
        box = svgFourNumbers(document.substr(open + 1, close == std::string::npos ? close : close - open - 1));
    }
    const double sx = box[2] != 0 ? unitsPerEm / box[2] : 1;
    const double sy = box[3] != 0 ? unitsPerEm / box[3] : 1;
    return {sx, 0, 0, -sy, sx * box[0], sy * box[1]};
}

const bm::Layer *svgPictureLayer(const bm::Glyph &glyph)
{
    const bm::BrelmarkData *data = glyph.bmData();
    if (!data)
        return nullptr;
    const bm::Layer *layer = nullptr;
    for (const char *name : {"SVG", "Color", "Body"})
        if (!layer)
            layer = data->findLayer(name, false);
    if (!layer)
        layer = data->activeLayer();
    if (!layer || layer->shapes.empty() || !(layer->hasColors() || layer->hasPictures(true)))
        return nullptr;
    return layer;
}

bool svgDocumentFromSource(const bm::Layer &layer, std::int32_t glyphIndex, std::string &document)
{
    if (layer.shapes.size() != 1 || !layer.shapes.front().hasSvgData())
        return false;
    const bm::Shape &shape = layer.shapes.front();
    document.assign(shape.svgData.begin(), shape.svgData.end());
    const bm::Matrix placement = shape.matrix.multiplied(kSvgFlip);
    if (placement.standard())
        return true;
    const std::size_t open = document.find("<svg");
    const std::size_t openEnd = open == std::string::npos ? open : document.find('>', open);
    const std::size_t close = document.rfind("</svg>");
    if (openEnd == std::string::npos || close == std::string::npos || close < openEnd)
        return true;
    document.insert(close, "</g>");
    document.replace(open, openEnd - open + 1,
                     svgDocumentHeader(glyphIndex) + "<g " + svg::Writer::writeTransform(placement) + ">");
    return true;
}

bool svgGeneratedDocument(const bm::Layer &layer, std::int32_t glyphIndex, std::string &document)
{
    std::ostringstream body;
    svg::Writer writer;
    if (!writer.writeDocument(false, false, kSvgFlip, 1.0, layer.shapes, body))
        return false;
    document = svgDocumentHeader(glyphIndex) + body.str() + "</svg>";
    return true;
}

} // namespace ot
