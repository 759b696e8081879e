#pragma once

#include "brelmark/glyphs/Glyph.h"
#include "brelmark/names/NameTable.h"
#include "brelmark/options/ImportOptions.h"
#include "brelmark/sfnt/FontFile.h"
#include "brelmark/sfntimport/ImportContext.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace stagetest {

// A table made in memory and added to the container as read.
template <typename TableClass>
TableClass *addLoadedTable(ot::FontFile &file, const char *tag)
{
    auto table = std::make_unique<TableClass>();
    bm::tagFromString(table->tag, tag);
    table->state = ot::TableState::Loaded;
    return static_cast<TableClass *>(file.addTable(std::move(table)));
}

// An import context over glyphs the test makes (held by the context, as the bitmap glyph
// set holds its own), with default import options.
class StageContext : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        std::ifstream in(MORVANE_SOURCE_DIR "/resources/standard.nam");
        ASSERT_TRUE(bm::NameTable::global().load(in));
    }

    StageContext()
    {
        context.options = &options;
        context.glyphs = &context.ownGlyphVector;
    }

    bm::Glyph &add(const std::string &name, const std::vector<std::int32_t> &unicodes = {},
                   const std::vector<std::string> &references = {})
    {
        context.ownGlyphs.push_back(bm::makeRef<bm::Glyph>(name));
        bm::Glyph &glyph = *context.ownGlyphs.back();
        glyph.unicodes = unicodes;
        for (const std::string &reference : references) {
            bm::Component component;
            component.name = reference;
            glyph.components.push_back(component);
        }
        context.ownGlyphVector.push_back(&glyph);
        return glyph;
    }
    void addEmpty(std::size_t count = 1) { context.ownGlyphVector.resize(context.ownGlyphVector.size() + count); }

    // Every entry's name; "-" for an empty entry.
    std::vector<std::string> names() const
    {
        std::vector<std::string> result;
        for (const bm::Glyph *glyph : context.ownGlyphVector)
            result.push_back(glyph ? glyph->name : "-");
        return result;
    }

    bm::Opt_OTImport options;
    ot::ImportContext context;
};

} // namespace stagetest
