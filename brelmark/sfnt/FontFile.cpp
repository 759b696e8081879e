#include "brelmark/sfnt/FontFile.h"

#include "brelmark/sfnt/ByteInput.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/OutlineTable.h"
#include "brelmark/sfnt/tables/OS2.h"

#include <algorithm>
#include <istream>

namespace ot {

namespace {

void parseRawTable(Table &table)
{
    ByteInput bytes(table.rawData);
    const BinaryStream stream(&bytes);
    table.read(&stream);
}

} // namespace

FontFile::FontFile(std::istream *input) : inputStream(std::make_unique<BinaryStream>(input)) {}

FontFile::FontFile(std::ostream *output) : outputStream(std::make_unique<BinaryStream>(output)) {}

FontFile::FontFile(std::iostream *both)
    : inputStream(std::make_unique<BinaryStream>(both)), outputStream(std::make_unique<BinaryStream>(both))
{
}

FontFile::~FontFile() = default;

std::unique_ptr<Table> FontFile::createTable(Tag tag)
{
    std::unique_ptr<Table> table;
    if (bm::tagEquals(tag, "OS/2"))
        table = std::make_unique<tOS2>();
    else if (bm::tagEquals(tag, "glyf") || bm::tagEquals(tag, "CFF ") || bm::tagEquals(tag, "CFF2"))
        table = std::make_unique<OutlineTable>();
    else
        table = std::make_unique<Table>();
    table->tag = tag;
    table->owner = this;
    return table;
}

Table *FontFile::addTable(std::unique_ptr<Table> table)
{
    if (!table)
        return nullptr;
    Table *added = table.get();
    const auto same = std::find_if(tables.begin(), tables.end(),
                                   [&](const std::unique_ptr<Table> &t) { return t->tag == added->tag; });
    if (same != tables.end())
        *same = std::move(table);
    else
        tables.push_back(std::move(table));
    return added;
}

Table *FontFile::createAndAddTable(Tag tag) { return addTable(createTable(tag)); }

void FontFile::loadTable(Table &table) { table.read(nullptr); }

Table *FontFile::table(Tag tag, bool load)
{
    const auto found =
        std::find_if(tables.begin(), tables.end(), [&](const std::unique_ptr<Table> &t) { return t->tag == tag; });
    if (found == tables.end())
        return nullptr;
    Table *t = found->get();
    if (!load)
        return t;
    if (t->state == TableState::Listed || t->state == TableState::Raw) {
        // A table that fails to parse is reported here; the caller sees kTableNotLoaded.
        try {
            if (t->state == TableState::Listed)
                loadTable(*t);
            else
                parseRawTable(*t);
            t->state = TableState::Loaded;
        } catch (const Exception &e) {
            e.report();
        }
    }
    if (t->state != TableState::Loaded)
        throw Exception{kTableNotLoaded};
    return t;
}

bm::GlyphVector *FontFile::glyphRecords()
{
    Tag tag = 0;
    bm::tagFromString(tag, "glyf");
    if (outlineKind == 1) {
        bm::tagFromString(tag, "CFF ");
        if (!table(tag, false))
            bm::tagFromString(tag, "CFF2");
    }
    auto *outlines = dynamic_cast<OutlineTable *>(table(tag, false));
    if (!outlines || !outlines->load())
        return nullptr;
    return &outlines->glyphs;
}

} // namespace ot
