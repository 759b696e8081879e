#include "brelmark/font/Font.h"
#include "brelmark/font/GlyphOrderHash.h"
#include "brelmark/options/ImportOptions.h"
#include "brelmark/sfnt/BinaryTable.h"
#include "brelmark/sfnt/TableLookup.h"
#include "brelmark/sfnt/TableServer.h"
#include "brelmark/sfnt/tables/metrics/Gasp.h"
#include "brelmark/sfntimport/ImportStages.h"

#include <set>
#include <string>
#include <vector>

namespace ot {

namespace {

void storeBytes(bm::Font &font, const std::string &tag, const std::uint8_t *bytes, std::size_t count)
{
    font.tables[tag].assign(reinterpret_cast<const char *>(bytes), count);
}

// A byte table that was read and holds bytes goes into the font under its tag.
void storeReadBinaryTable(FontFile &file, bm::Font &font, const char *tag)
{
    const auto *table = findTable<tBinary>(file, tag);
    if (table && table->state == TableState::Loaded && !table->data.empty())
        storeBytes(font, tag, table->data.data(), table->data.size());
}

void storeAatTables(FontFile &file, bm::Font &font)
{
    for (const char *tag : {"morx", "mort"}) {
        if (!file.table(tagOfText(tag), false))
            continue;
        file.table(tagOfText(tag), true);
        storeReadBinaryTable(file, font, tag);
    }
}

void storeServedTable(TableServer &server, const Table &table, bm::Font &font)
{
    std::uint32_t length = 0;
    const std::uint8_t *bytes = server.tableData(table.tag, length);
    if (bytes)
        storeBytes(font, bm::tagToString(table.tag), bytes, length);
}

void storeStreamTable(const BinaryStream &stream, const Table &table, bm::Font &font)
{
    stream.seek(table.offset);
    stream.requireBytes(table.length);
    std::vector<std::uint8_t> bytes(table.length);
    stream.readToBuffer(bytes, bytes.size());
    storeBytes(font, bm::tagToString(table.tag), bytes.data(), bytes.size());
}

// Tables made during the import have no bytes in the file.
bool cameFromDirectory(const Table &table)
{
    return table.state == TableState::Listed || table.state == TableState::Loaded;
}

void storeEveryTable(FontFile &file, const bm::Opt_OTImport &options, bm::Font &font)
{
    std::set<std::string> excluded = options.excludedTables;
    // A variable font's named instances refer to name records: fvar needs its names.
    if (file.table(tagOfText("fvar"), false) && excluded.count("fvar") == 0)
        excluded.erase("name");
    for (const std::unique_ptr<Table> &table : file.tables) {
        if (excluded.count(bm::tagToString(table->tag)) != 0)
            continue;
        if (file.tableServer)
            storeServedTable(*file.tableServer, *table, font);
        else if (file.inputStream && cameFromDirectory(*table))
            storeStreamTable(*file.inputStream, *table, font);
    }
}

} // namespace

void storeTableBytes(ImportContext &context)
{
    FontFile &file = *context.file;
    bm::Font &font = *context.font;
    const bm::Opt_OTImport &options = *context.options;
    if (options.featuresStore)
        for (const char *tag : {"GSUB", "GPOS", "GDEF", "BASE", "JSTF"})
            storeReadBinaryTable(file, font, tag);
    if (options.storeAAT)
        storeAatTables(file, font);
    if (const auto *gasp = file.table(tagOfText("gasp"), false) ? findReadTable<tGasp>(file, "gasp") : nullptr)
        font.hinting.gasp = gasp->ranges;
    if (options.storeTables)
        storeEveryTable(file, options, font);
    if (!font.tables.empty())
        font.storedTablesGlyphHash = bm::glyphOrderHash(font);
}

} // namespace ot
