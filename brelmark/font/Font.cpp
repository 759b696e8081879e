#include "brelmark/font/Font.h"

#include "brelmark/glyphs/Glyph.h"
#include "brelmark/glyphs/TrueTypeData.h"

#include <algorithm>

namespace bm {

Font::Font() : features(this), groups(this) { initTimes(); }

Font::Font(const Font &other)
    : Object(),
      name(other.name),
      hinting(other.hinting),
      weights(other.weights),
      masterHinting(other.masterHinting),
      masterKerning(other.masterKerning),
      file(other.file),
      created(other.created),
      modified(other.modified),
      tables(other.tables),
      storedTablesGlyphHash(other.storedTablesGlyphHash),
      maxContext(other.maxContext),
      texts(other.texts),
      auxList1(other.auxList1),
      auxList2(other.auxList2),
      master(other.master),
      masters(other.masters),
      glyphs(other.glyphs),
      shapes(other.shapes),
      sortOrder(other.sortOrder),
      sortPosition(other.sortPosition),
      valid(other.valid),
      tableIndex(other.tableIndex),
      idIndex(other.idIndex),
      nameIndex(other.nameIndex),
      atomIndex(other.atomIndex),
      unicodeIndex(other.unicodeIndex),
      features(this),
      kerning(other.kerning),
      groups(this)
{
    features.assign(other.features);
    retainGlyphs();
}

Font &Font::operator=(const Font &other)
{
    if (this == &other)
        return *this;
    // Retain first: the two lists may share glyphs.
    for (Glyph *glyph : other.glyphs)
        if (glyph)
            glyph->retain();
    releaseGlyphs();
    name = other.name;
    hinting = other.hinting;
    weights = other.weights;
    masterHinting = other.masterHinting;
    masterKerning = other.masterKerning;
    file = other.file;
    created = other.created;
    modified = other.modified;
    tables = other.tables;
    storedTablesGlyphHash = other.storedTablesGlyphHash;
    maxContext = other.maxContext;
    texts = other.texts;
    auxList1 = other.auxList1;
    auxList2 = other.auxList2;
    master = other.master;
    masters = other.masters;
    glyphs = other.glyphs;
    shapes = other.shapes;
    sortOrder = other.sortOrder;
    sortPosition = other.sortPosition;
    valid = other.valid;
    tableIndex = other.tableIndex;
    idIndex = other.idIndex;
    nameIndex = other.nameIndex;
    atomIndex = other.atomIndex;
    unicodeIndex = other.unicodeIndex;
    componentIndexVersion_ = ~std::uint64_t(0);
    features.assign(other.features);
    kerning = other.kerning;
    return *this;
}

Font::~Font() { releaseGlyphs(); }

void Font::retainGlyphs()
{
    for (Glyph *glyph : glyphs)
        if (glyph)
            glyph->retain();
}

void Font::releaseGlyphs()
{
    for (Glyph *glyph : glyphs)
        if (glyph)
            glyph->release();
}

bool Font::addGlyph(Glyph *glyph)
{
    if (!glyph || isListed(glyph))
        return false;
    glyphs.push_back(glyph);
    if (valid)
        enterInIndexes(glyph);
    return true;
}

bool Font::removeGlyph(Glyph *glyph, bool rebuild)
{
    const auto node = findGlyphNode(glyph);
    if (!glyph || node == glyphs.end())
        return false;
    dropLayoutTables();
    glyphs.erase(node);
    if (rebuild)
        rebuildIndexes();
    else
        valid = false;
    return true;
}

bool Font::isListed(const Glyph *glyph)
{
    // Valid indexes answer without a walk of the list.
    if (valid && tableIndex.size() == glyphs.size())
        return glyph->index >= 0 && static_cast<std::size_t>(glyph->index) < tableIndex.size() &&
               tableIndex[static_cast<std::size_t>(glyph->index)] == glyph;
    return findGlyphNode(glyph) != glyphs.end();
}

GlyphList::iterator Font::findGlyphNode(const Glyph *glyph) { return std::find(glyphs.begin(), glyphs.end(), glyph); }

GlyphList::iterator Font::findGlyphNodeByName(const std::string &glyphName)
{
    return std::find_if(glyphs.begin(), glyphs.end(),
                        [&glyphName](const Glyph *glyph) { return glyph && glyph->name == glyphName; });
}

GlyphList::iterator Font::findFirstGlyphNode(const char *const names[], int count)
{
    for (int i = 0; i < count; ++i)
        if (Glyph *glyph = findGlyph(names[i]))
            return findGlyphNode(glyph);
    return glyphs.end();
}

void Font::clearGlyphs()
{
    releaseGlyphs();
    glyphs.clear();
    valid = false;
}

void Font::clearMasterRecords()
{
    masterHinting.clear();
    masterKerning.clear();
}

void Font::initTimes()
{
    const std::time_t now = std::time(nullptr);
    created = *std::gmtime(&now);
    modified = created;
    valid = false;
    master.locked = true;
    master.service = true;
    master.wireframe = true;
    features.setFont(this);
}

bool Font::transferTo(Transfer &pen, int passThrough) const
{
    if (!pen.beginFont(name, glyphCount(), passThrough))
        return false;
    if (!pen.font(*this)) {
        pen.weightVector(static_cast<int>(weights.size()), weights.data());
        for (const auto &table : tables)
            pen.table(table.first, table.second);
        hinting.transferTo(pen);
        kerning.transferTo(pen);
        master.transferTo(pen);
        for (const Glyph *glyph : glyphs)
            if (glyph)
                glyph->transferTo(pen);
    }
    return pen.endFont();
}

void Font::dropHintingTables()
{
    // Readers key the control values by the sfnt tag, which ends with a blank.
    for (const char *tag : {"cvt ", "cvt", "prep", "fpgm"})
        tables.erase(tag);
    for (Glyph *glyph : glyphs)
        if (TrueTypeData *data = glyph ? glyph->ttData() : nullptr)
            data->clearImports();
}

void Font::dropLayoutTables()
{
    for (const char *tag : {"GSUB", "GPOS", "GDEF", "JSTF"})
        tables.erase(tag);
}

} // namespace bm
