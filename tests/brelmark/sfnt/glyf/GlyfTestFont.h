#pragma once

#include "brelmark/glyphs/Glyph.h"
#include "brelmark/glyphs/TrueTypeData.h"
#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/ByteInput.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/FontFile.h"
#include "brelmark/sfnt/tables/glyf/Glyf.h"
#include "brelmark/sfnt/tables/metrics/Head.h"
#include "brelmark/sfnt/tables/metrics/Hmtx.h"
#include "brelmark/sfnt/tables/glyf/Loca.h"
#include "brelmark/sfnt/tables/metrics/Maxp.h"
#include "brelmark/sfnt/tables/naming/Post.h"

#include "../SfntTestCommon.h"

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace glyftest {

using Bytes = std::vector<std::uint8_t>;

using sfnttest::tagOf;
using sfnttest::thrownCode;

// Big-endian bytes written by hand.
struct ByteBuilder {
    Bytes bytes;

    ByteBuilder &u8(int v)
    {
        bytes.push_back(static_cast<std::uint8_t>(v));
        return *this;
    }
    ByteBuilder &u16(int v) { return u8(v >> 8).u8(v); }
    ByteBuilder &append(const Bytes &more)
    {
        bytes.insert(bytes.end(), more.begin(), more.end());
        return *this;
    }
};

inline Bytes outputBytes(const std::ostringstream &out)
{
    const std::string text = out.str();
    return Bytes(text.begin(), text.end());
}

// A container holding glyf bytes as its input, with maxp, hmtx, post (version 1.0: the
// standard names .notdef, .null, nonmarkingreturn, space, exclam, ...), loca and head made
// in memory. Glyph i lies at [offsets[i], offsets[i + 1]) of the glyf bytes.
class GlyfFont {
public:
    GlyfFont(Bytes glyfBytes, const std::vector<std::uint32_t> &offsets, const std::vector<ot::HorizontalMetric> &metrics)
        : bytes_(std::move(glyfBytes)), input_(bytes_), file(&input_)
    {
        maxp().numGlyphs = static_cast<std::uint16_t>(offsets.size() - 1);
        added<ot::tHmtx>("hmtx").records = metrics;
        added<ot::tHmtx>("hmtx").state = ot::TableState::Loaded;
        added<ot::tPost>("post").version = ot::kPostVersion1;
        added<ot::tPost>("post").state = ot::TableState::Loaded;
        ot::tLoca &loca = added<ot::tLoca>("loca");
        for (std::size_t i = 0; i + 1 < offsets.size(); ++i)
            loca.entries.push_back({offsets[i], offsets[i + 1] - offsets[i]});
        loca.state = ot::TableState::Loaded;
        ot::tGlyf &g = added<ot::tGlyf>("glyf");
        g.length = static_cast<std::uint32_t>(bytes_.size());
        g.state = ot::TableState::Listed;
    }

    template <typename T>
    T &added(const char *tag)
    {
        if (ot::Table *t = file.table(tagOf(tag), false))
            return static_cast<T &>(*t);
        return static_cast<T &>(*file.createAndAddTable(tagOf(tag)));
    }
    ot::tMaxp &maxp() { return added<ot::tMaxp>("maxp"); }
    ot::tHead &head() { return added<ot::tHead>("head"); }
    ot::tLoca &loca() { return added<ot::tLoca>("loca"); }
    ot::tGlyf &glyf() { return added<ot::tGlyf>("glyf"); }

    ot::tGlyf &read()
    {
        glyf().read(nullptr);
        return glyf();
    }

    // The glyf bytes written with the records as they stand.
    Bytes written()
    {
        std::ostringstream out;
        const ot::BinaryStream stream(&out);
        glyf().write(&stream);
        return outputBytes(out);
    }

private:
    Bytes bytes_;
    ot::ByteInput input_;

public:
    ot::FontFile file;
};

// A glyph record with TrueType data in the given state, owned by the caller until handed
// to a table.
inline bm::Glyph *newTrueTypeGlyph(const std::string &name, std::int32_t state = bm::sValid)
{
    auto *glyph = new bm::Glyph(name);
    glyph->ttDataCreate()->state = state;
    return glyph;
}

inline void addComponent(bm::Glyph &glyph, const std::string &name, const bm::Matrix &m)
{
    bm::Component component;
    component.name = name;
    component.matrix = m;
    glyph.components.push_back(component);
}

} // namespace glyftest
