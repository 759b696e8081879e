#include "brelmark/sfnt/tables/colour/Cpal.h"

#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/Exception.h"

namespace ot {

void tCpal::read(const BinaryStream *stream)
{
    if (!stream && !owner)
        throw Exception{kNoContainer};
    const BinaryStream &s = inputOf(stream);
    s.seek(offset);
    s.readUInt16(); // version
    const std::uint16_t entries = s.readUInt16();
    const std::uint16_t paletteCount = s.readUInt16();
    const std::uint16_t recordCount = s.readUInt16();
    const std::uint32_t recordsOffset = s.readUInt32();
    std::vector<std::uint16_t> firsts(paletteCount);
    for (std::uint16_t &first : firsts)
        first = s.readUInt16();
    s.seek(std::streamoff{offset} + recordsOffset);
    s.requireBytes(4u * recordCount);
    std::vector<Rgba> records(recordCount);
    for (Rgba &color : records) {
        color.blue = s.readUInt8();
        color.green = s.readUInt8();
        color.red = s.readUInt8();
        color.alpha = s.readUInt8();
    }
    std::vector<std::vector<Rgba>> found(paletteCount);
    for (std::size_t p = 0; p < firsts.size(); ++p)
        for (std::size_t j = 0; j < entries && firsts[p] + j < records.size(); ++j)
            found[p].push_back(records[firsts[p] + j]);
    palettes = std::move(found);
    state = TableState::Loaded;
}

void tCpal::write(const BinaryStream *stream)
{
    const BinaryStream &s = outputOf(stream);
    if (palettes.empty())
        throw Exception{kNoPalette};
    const std::vector<Rgba> &colors = palettes.front();
    const auto count = static_cast<std::uint16_t>(colors.size());
    s.writeUInt16(0);
    s.writeUInt16(count);
    s.writeUInt16(1);
    s.writeUInt16(count);
    s.writeUInt32(14);
    s.writeUInt16(0);
    for (const Rgba &color : colors) {
        s.writeByte(color.blue);
        s.writeByte(color.green);
        s.writeByte(color.red);
        s.writeByte(color.alpha);
    }
    state = TableState::Written;
}

std::uint16_t tCpal::colorIndex(const Rgba &color)
{
    if (palettes.empty())
        palettes.emplace_back();
    std::vector<Rgba> &colors = palettes.front();
    for (std::size_t i = 0; i < colors.size(); ++i)
        if (colors[i] == color)
            return static_cast<std::uint16_t>(i);
    colors.push_back(color);
    return static_cast<std::uint16_t>(colors.size() - 1);
}

} // namespace ot
