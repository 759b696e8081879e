#pragma once

#include "brelmark/glyphs/Glyph.h"
#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/ByteInput.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/FontFile.h"
#include "brelmark/sfnt/OutlineTable.h"

#include "SfntTestCommon.h"

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace metricstest {

using Bytes = std::vector<std::uint8_t>;

using sfnttest::tagOf;
using sfnttest::thrownCode;

inline Bytes writtenBytes(ot::Table &table)
{
    std::ostringstream out;
    const ot::BinaryStream stream(&out);
    table.write(&stream);
    const std::string text = out.str();
    return Bytes(text.begin(), text.end());
}

inline void readFrom(ot::Table &table, const Bytes &bytes)
{
    ot::ByteInput input(bytes);
    const ot::BinaryStream stream(&input);
    table.read(&stream);
}

inline std::uint32_t bigEndian32(const Bytes &file, std::size_t at)
{
    return std::uint32_t{file.at(at)} << 24 | std::uint32_t{file.at(at + 1)} << 16 |
           std::uint32_t{file.at(at + 2)} << 8 | file.at(at + 3);
}

// A container over bytes held in memory: either a font file whose directory records
// become listed tables, or bytes whose tables the test adds by hand.
class MemoryFont {
public:
    explicit MemoryFont(Bytes bytes = {}) : bytes_(std::move(bytes)), input_(bytes_), file(&input_) {}

    static std::unique_ptr<MemoryFont> fromFile(const std::string &path)
    {
        std::ifstream in(path, std::ios::binary);
        auto font = std::make_unique<MemoryFont>(Bytes((std::istreambuf_iterator<char>(in)), {}));
        font->listDirectory();
        return font;
    }

    // The table's bytes as the file holds them.
    Bytes original(const char *tag) const
    {
        for (const auto &[t, offset, length] : records_)
            if (t == tagOf(tag))
                return Bytes(bytes_.begin() + offset, bytes_.begin() + offset + length);
        return {};
    }

    // A table of the tag over bytes [offset, offset + length) of the input.
    ot::Table *listed(const char *tag, std::uint32_t offset, std::uint32_t length)
    {
        ot::Table *table = file.addTable(file.createTable(tagOf(tag)));
        table->offset = offset;
        table->length = length;
        table->state = ot::TableState::Listed;
        return table;
    }

    // An outline table "glyf" already loaded with the glyphs (taken over; null entries allowed).
    ot::OutlineTable &glyf(const std::vector<bm::Glyph *> &glyphs)
    {
        auto outlines = std::make_unique<ot::OutlineTable>();
        outlines->tag = tagOf("glyf");
        outlines->owner = &file;
        outlines->glyphs = glyphs;
        outlines->state = ot::TableState::Loaded;
        return static_cast<ot::OutlineTable &>(*file.addTable(std::move(outlines)));
    }

    template <typename T>
    T &added(const char *tag)
    {
        return static_cast<T &>(*file.createAndAddTable(tagOf(tag)));
    }

private:
    struct Record {
        ot::Tag tag;
        std::uint32_t offset;
        std::uint32_t length;
    };

    void listDirectory()
    {
        const std::size_t count = std::size_t{bytes_.at(4)} << 8 | bytes_.at(5);
        for (std::size_t at = 12; at < 12 + 16 * count; at += 16) {
            ot::Tag tag = 0;
            bm::tagFromStdString(tag, std::string(bytes_.begin() + at, bytes_.begin() + at + 4));
            records_.push_back({tag, bigEndian32(bytes_, at + 8), bigEndian32(bytes_, at + 12)});
            const Record &r = records_.back();
            listed(bm::tagToString(tag).c_str(), r.offset, r.length);
        }
    }

    Bytes bytes_;
    ot::ByteInput input_;
    std::vector<Record> records_;

public:
    ot::FontFile file;
};

} // namespace metricstest
