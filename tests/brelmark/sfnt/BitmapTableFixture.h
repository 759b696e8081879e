#pragma once

#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/records/Bitmap.h"
#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/FontFile.h"
#include "brelmark/sfnt/OutlineTable.h"
#include "brelmark/sfnt/tables/metrics/Head.h"

#include "SfntTestCommon.h"

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace bitmaptest {

using Bytes = std::vector<std::uint8_t>;

using sfnttest::tagOf;
using sfnttest::thrownCode;

// A w x h RGBA picture whose every pixel differs from its neighbours.
inline bm::Bitmap rgbaPicture(std::uint32_t w, std::uint32_t h)
{
    bm::Bitmap picture;
    picture.create(w, h, 32);
    for (std::uint32_t y = 0; y < h; ++y)
        for (std::uint32_t x = 0; x < w; ++x) {
            std::uint8_t *p = picture.data + y * picture.bytesPerRow + x * 4;
            p[0] = static_cast<std::uint8_t>(40 * x);
            p[1] = static_cast<std::uint8_t>(50 * y);
            p[2] = static_cast<std::uint8_t>(7 * (x + y));
            p[3] = static_cast<std::uint8_t>(255 - 9 * x);
        }
    return picture;
}

inline bool samePixels(const bm::Bitmap &a, const bm::Bitmap &b)
{
    if (a.width != b.width || a.height != b.height)
        return false;
    for (std::uint32_t y = 0; y < a.height; ++y)
        for (std::uint32_t x = 0; x < a.width; ++x) {
            const bm::Color ca = a.pixel(x, y);
            const bm::Color cb = b.pixel(x, y);
            if (ca.r != cb.r || ca.g != cb.g || ca.b != cb.b || ca.a != cb.a)
                return false;
        }
    return true;
}

// A container whose input holds one table's bytes, with "head" (1000 units per em) and
// "glyf" glyph records made in memory.
class BitmapFont {
public:
    std::istringstream input;
    ot::FontFile file;

    explicit BitmapFont(std::size_t glyphCount, const Bytes &tableBytes = {})
        : input(std::string(tableBytes.begin(), tableBytes.end())), file(&input)
    {
        auto &head = dynamic_cast<ot::tHead &>(*file.createAndAddTable(tagOf("head")));
        head.unitsPerEm = 1000;
        head.state = ot::TableState::Loaded;
        auto &glyf = dynamic_cast<ot::OutlineTable &>(*file.createAndAddTable(tagOf("glyf")));
        for (std::size_t i = 0; i < glyphCount; ++i)
            glyf.glyphs.push_back(new bm::Glyph("g" + std::to_string(i)));
        glyf.state = ot::TableState::Loaded;
        inputSize = tableBytes.size();
    }

    bm::Glyph &glyph(std::size_t i) { return *(*file.glyphRecords())[i]; }

    // The table of that tag over the whole input, read through the container.
    template <typename T>
    T &readTable(const char *tag)
    {
        listTable(tag, 0, static_cast<std::uint32_t>(inputSize));
        auto &table = dynamic_cast<T &>(*file.table(tagOf(tag), false));
        file.loadTable(table);
        return table;
    }

    // A table of the input known from its place only, parsed when first asked for.
    void listTable(const char *tag, std::uint32_t offset, std::uint32_t length)
    {
        ot::Table &table = *file.createAndAddTable(tagOf(tag));
        table.offset = offset;
        table.length = length;
        table.state = ot::TableState::Listed;
    }

    // A picture shape placed by the matrix on the glyph's layer of that name.
    bm::Shape &addPicture(std::size_t i, const std::string &layer, const bm::Bitmap &picture, const bm::Matrix &m)
    {
        bm::Layer &target = glyph(i).bmDataCreate()->layerCreate(layer);
        target.shapes.emplace_back();
        target.shapes.back().picture = picture;
        target.shapes.back().matrix = m;
        return target.shapes.back();
    }

private:
    std::size_t inputSize = 0;
};

inline Bytes written(ot::Table &table)
{
    std::ostringstream out;
    const ot::BinaryStream stream(&out);
    table.write(&stream);
    const std::string text = out.str();
    return Bytes(text.begin(), text.end());
}

// Big-endian bytes written by hand.
struct ByteBuilder {
    Bytes bytes;

    ByteBuilder &u8(std::uint32_t v)
    {
        bytes.push_back(static_cast<std::uint8_t>(v));
        return *this;
    }
    ByteBuilder &u16(std::uint32_t v) { return u8(v >> 8).u8(v); }
    ByteBuilder &u32(std::uint32_t v) { return u16(v >> 16).u16(v); }
    ByteBuilder &text(const std::string &t)
    {
        bytes.insert(bytes.end(), t.begin(), t.end());
        return *this;
    }
    ByteBuilder &append(const Bytes &more)
    {
        bytes.insert(bytes.end(), more.begin(), more.end());
        return *this;
    }
};

inline std::uint32_t u32At(const Bytes &b, std::size_t at)
{
    return std::uint32_t{b.at(at)} << 24 | std::uint32_t{b.at(at + 1)} << 16 | std::uint32_t{b.at(at + 2)} << 8 |
           b.at(at + 3);
}

inline std::uint16_t u16At(const Bytes &b, std::size_t at)
{
    return static_cast<std::uint16_t>(b.at(at) << 8 | b.at(at + 1));
}

} // namespace bitmaptest
