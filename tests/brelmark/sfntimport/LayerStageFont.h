#pragma once

#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/options/ImportOptions.h"
#include "brelmark/sfntimport/ImportContext.h"

#include "tests/brelmark/sfnt/BitmapTableFixture.h"

#include <string>
#include <vector>

namespace stagetest {

// A closed square of side 10 with its lower left corner at (x, 0).
inline bm::Contour square(double x)
{
    bm::Contour c;
    c.nodes.emplace_back(bm::bmMOVE, bm::Point(x, 0));
    c.nodes.emplace_back(bm::bmLINE, bm::Point(x + 10, 0));
    c.nodes.emplace_back(bm::bmLINE, bm::Point(x + 10, 10));
    c.nodes.emplace_back(bm::bmLINE, bm::Point(x, 10));
    return c;
}

// A font in the middle of an import: glyphs g0, g1 ... whose "Body" layers hold a square at
// x = 10 * id, "head" with 1000 units per em, and an import context over them. Tables are
// put in memory (Loaded) or listed over the bytes given.
class StageFont : public bitmaptest::BitmapFont {
public:
    bm::Opt_OTImport options;
    ot::ImportContext context;

    explicit StageFont(std::size_t glyphCount, const bitmaptest::Bytes &tableBytes = {})
        : BitmapFont(glyphCount, tableBytes)
    {
        for (std::size_t i = 0; i < glyphCount; ++i)
            glyph(i).bmDataCreate()->bodyLayerStrict().addContour(square(10.0 * i));
        context.file = &file;
        context.options = &options;
        context.glyphs = file.glyphRecords();
    }

    template <typename T>
    T &loadedTable(const char *tag)
    {
        auto &table = dynamic_cast<T &>(*file.createAndAddTable(bitmaptest::tagOf(tag)));
        table.state = ot::TableState::Loaded;
        return table;
    }

    bm::BrelmarkData &data(std::size_t i) { return *glyph(i).bmData(); }

    std::vector<std::string> layerNames(std::size_t i)
    {
        std::vector<std::string> names;
        for (const bm::Layer &layer : data(i).layers)
            names.push_back(layer.name);
        return names;
    }
};

} // namespace stagetest
