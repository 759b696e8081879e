#include "brelmark/sfnt/FontFile.h"

#include "brelmark/sfnt/BinaryTable.h"
#include "brelmark/sfnt/ByteInput.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/OutlineTable.h"
#include "brelmark/sfnt/TableWindow.h"
#include "brelmark/sfnt/tables/variations/Avar.h"
#include "brelmark/sfnt/tables/cff/Cff.h"
#include "brelmark/sfnt/tables/cmap/Cmap.h"
#include "brelmark/sfnt/tables/colour/Colr.h"
#include "brelmark/sfnt/tables/colour/Cpal.h"
#include "brelmark/sfnt/tables/common/Dsig.h"
#include "brelmark/sfnt/tables/bitmaps/Ebdt.h"
#include "brelmark/sfnt/tables/bitmaps/Eblc.h"
#include "brelmark/sfnt/tables/variations/Fvar.h"
#include "brelmark/sfnt/tables/metrics/Gasp.h"
#include "brelmark/sfnt/tables/variations/Gvar.h"
#include "brelmark/sfnt/tables/glyf/Glyf.h"
#include "brelmark/sfnt/tables/metrics/Hdmx.h"
#include "brelmark/sfnt/tables/metrics/Head.h"
#include "brelmark/sfnt/tables/metrics/Hhea.h"
#include "brelmark/sfnt/tables/metrics/Hmtx.h"
#include "brelmark/sfnt/tables/variations/Hvar.h"
#include "brelmark/sfnt/tables/kern/Kern.h"
#include "brelmark/sfnt/tables/glyf/Loca.h"
#include "brelmark/sfnt/tables/metrics/Ltsh.h"
#include "brelmark/sfnt/tables/metrics/Maxp.h"
#include "brelmark/sfnt/tables/variations/Mvar.h"
#include "brelmark/sfnt/tables/naming/Name.h"
#include "brelmark/sfnt/tables/metrics/OS2.h"
#include "brelmark/sfnt/tables/naming/Post.h"
#include "brelmark/sfnt/tables/bitmaps/Sbix.h"
#include "brelmark/sfnt/tables/colour/Svg.h"
#include "brelmark/sfnt/tables/variations/Stat.h"
#include "brelmark/sfnt/tables/metrics/Vdmx.h"
#include "brelmark/sfnt/tables/metrics/Vhea.h"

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

bool isBinaryTableTag(Tag tag)
{
    for (const char *text : {"cvt ", "fpgm", "prep", "GSUB", "GPOS", "GDEF", "BASE", "JSTF", "mort", "morx", "TSIV"})
        if (bm::tagEquals(tag, text))
            return true;
    return false;
}

std::unique_ptr<Table> newTableFor(Tag tag)
{
    if (bm::tagEquals(tag, "OS/2"))
        return std::make_unique<tOS2>();
    if (bm::tagEquals(tag, "glyf"))
        return std::make_unique<tGlyf>();
    if (bm::tagEquals(tag, "loca"))
        return std::make_unique<tLoca>();
    if (bm::tagEquals(tag, "CFF ") || bm::tagEquals(tag, "CFF2"))
        return std::make_unique<tCff>();
    if (bm::tagEquals(tag, "vhea"))
        return std::make_unique<tVhea>();
    if (bm::tagEquals(tag, "gasp"))
        return std::make_unique<tGasp>();
    if (bm::tagEquals(tag, "gvar"))
        return std::make_unique<tGvar>();
    if (bm::tagEquals(tag, "HVAR"))
        return std::make_unique<tHvar>();
    if (bm::tagEquals(tag, "MVAR"))
        return std::make_unique<tMvar>();
    if (bm::tagEquals(tag, "DSIG"))
        return std::make_unique<tDsig>();
    if (bm::tagEquals(tag, "head"))
        return std::make_unique<tHead>();
    if (bm::tagEquals(tag, "hhea"))
        return std::make_unique<tHhea>();
    if (bm::tagEquals(tag, "hmtx"))
        return std::make_unique<tHmtx>();
    if (bm::tagEquals(tag, "maxp"))
        return std::make_unique<tMaxp>();
    if (bm::tagEquals(tag, "hdmx"))
        return std::make_unique<tHdmx>();
    if (bm::tagEquals(tag, "LTSH"))
        return std::make_unique<tLtsh>();
    if (bm::tagEquals(tag, "VDMX"))
        return std::make_unique<tVdmx>();
    if (bm::tagEquals(tag, "name"))
        return std::make_unique<tName>();
    if (bm::tagEquals(tag, "post"))
        return std::make_unique<tPost>();
    if (bm::tagEquals(tag, "cmap"))
        return std::make_unique<tCmap>();
    if (bm::tagEquals(tag, "fvar"))
        return std::make_unique<tFvar>();
    if (bm::tagEquals(tag, "avar"))
        return std::make_unique<tAvar>();
    if (bm::tagEquals(tag, "STAT"))
        return std::make_unique<tStat>();
    if (bm::tagEquals(tag, "EBDT") || bm::tagEquals(tag, "CBDT"))
        return std::make_unique<tEbdt>();
    if (bm::tagEquals(tag, "EBLC") || bm::tagEquals(tag, "CBLC"))
        return std::make_unique<tEblc>();
    if (bm::tagEquals(tag, "sbix"))
        return std::make_unique<tSbix>();
    if (bm::tagEquals(tag, "SVG "))
        return std::make_unique<tSvg>();
    if (bm::tagEquals(tag, "kern"))
        return std::make_unique<tKern>();
    if (bm::tagEquals(tag, "COLR"))
        return std::make_unique<tColr>();
    if (bm::tagEquals(tag, "CPAL"))
        return std::make_unique<tCpal>();
    if (isBinaryTableTag(tag))
        return std::make_unique<tBinary>();
    return std::make_unique<Table>();
}

} // namespace

FontFile::FontFile(std::istream *input) : inputStream(std::make_unique<BinaryStream>(input)) {}

FontFile::FontFile(std::ostream *output) : outputStream(std::make_unique<BinaryStream>(output)) {}

FontFile::FontFile(std::iostream *both)
    : inputStream(std::make_unique<BinaryStream>(both)), outputStream(std::make_unique<BinaryStream>(both))
{
}

FontFile::FontFile(TableServer *server) : tableServer(server) {}

FontFile::~FontFile() = default;

void FontFile::setStreams(std::iostream *both)
{
    inputStream = std::make_unique<BinaryStream>(both);
    outputStream = std::make_unique<BinaryStream>(both);
}

void FontFile::setOutputStream(std::ostream *output) { outputStream = std::make_unique<BinaryStream>(output); }

std::unique_ptr<Table> FontFile::createTable(Tag tag)
{
    std::unique_ptr<Table> table = newTableFor(tag);
    table->tag = tag;
    table->owner = this;
    return table;
}

Table *FontFile::addTable(std::unique_ptr<Table> table)
{
    if (!table)
        return nullptr;
    Table *added = table.get();
    const auto same = findTableNode(added->tag);
    if (same == tables.end())
        tables.push_back(std::move(table));
    else if (same->get() != added)
        *same = std::move(table);
    else
        table.release(); // already held: the list keeps its one owner
    return added;
}

Table *FontFile::createAndAddTable(Tag tag) { return addTable(createTable(tag)); }

void FontFile::loadTable(Table &table)
{
    if (!inputStream || !inputStream->in)
        throw Exception{kReadError};
    // The reader sees only its own bytes: running past them is a read error, whatever
    // follows in the file.
    TableWindow window(*inputStream->in, table.offset, std::uint64_t{table.offset} + table.length);
    const BinaryStream bounded(&window);
    table.read(&bounded);
}

std::vector<std::unique_ptr<Table>>::iterator FontFile::findTableNode(Tag tag)
{
    return std::find_if(tables.begin(), tables.end(), [&](const std::unique_ptr<Table> &t) { return t->tag == tag; });
}

bool FontFile::removeTable(Tag tag)
{
    const auto found = findTableNode(tag);
    if (found == tables.end())
        return false;
    tables.erase(found);
    return true;
}

Table *FontFile::table(Tag tag, bool load)
{
    const auto found = findTableNode(tag);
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

void FontFile::addSignature(const std::vector<std::uint8_t> &bytes)
{
    Tag tag = 0;
    bm::tagFromString(tag, "DSIG");
    auto dsig = std::make_unique<tDsig>();
    dsig->tag = tag;
    dsig->owner = this;
    dsig->signatures.push_back(DsigSignature{1, bytes});
    addTable(std::move(dsig));
    if (std::find(sourceOrder.begin(), sourceOrder.end(), tag) == sourceOrder.end())
        sourceOrder.push_back(tag);
}

} // namespace ot
