#pragma once

#include "brelmark/debug/GlyphFileTable.h"
#include "brelmark/font/FeaturesBlock.h"
#include "brelmark/font/FileRecord.h"
#include "brelmark/font/FontHinting.h"
#include "brelmark/font/GlyphKeyIndex.h"
#include "brelmark/font/GlyphNameTable.h"
#include "brelmark/geometry/curves/Matrix.h"
#include "brelmark/geometry/curves/Point.h"
#include "brelmark/geometry/curves/Rect.h"
#include "brelmark/geometry/pens/Transfer.h"
#include "brelmark/glyphs/GlyphsR.h"
#include "brelmark/glyphs/Object.h"
#include "brelmark/kerning/GlyphGroupRecord.h"
#include "brelmark/kerning/GlyphGroups.h"
#include "brelmark/kerning/Kerning.h"
#include "brelmark/records/Layer.h"
#include "brelmark/records/Shape.h"

#include <cstdint>
#include <ctime>
#include <functional>
#include <iosfwd>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace otl {
class LayoutFea;
}

namespace bm {

class FeaClasses;
class Glyph;
class GlyphGroup;

// Fills box (empty on entry) with a glyph's bounds under a matrix.
using GlyphBoundsFunction = std::function<void(Glyph &glyph, const Matrix &m, Rect &box)>;

// Glyph sort methods.
enum GlyphSortMethod : std::int32_t {
    sortNone = 0,
    sortName = 1,
    sortUnicode = 2,
    sortIndex = 3,
    sortIndexReverse = 4,
};

// The glyph container of a font: the ordered glyph list with lookup indexes by name, name
// atom, Unicode value, id and position, the font-wide hinting, raw tables, the master
// layer, shared shapes, the feature holder and the kerning.
//
// The font holds one reference on every listed glyph; a glyph handed to addGlyph is adopted
// with its creator's reference. The list may hold null entries, which every operation
// skips. The indexes are rebuilt lazily: renaming a glyph or changing its Unicode values or
// id leaves them as they were until the caller rebuilds them.
class Font : public Object {
public:
    using Hinting = FontHinting;

    std::string name;
    Hinting hinting;
    std::vector<WeightEntry> weights; // per master
    std::vector<Hinting> masterHinting;
    std::vector<Kerning> masterKerning;
    FileRecord file;
    std::tm created{}; // UTC
    std::tm modified{};
    std::map<std::string, std::string> tables; // tag -> raw table bytes
    // glyphOrderHash of the glyph list the stored tables were read with; 0 when unknown.
    std::uint64_t storedTablesGlyphHash = 0;
    std::int32_t maxContext = 0; // OS/2 usMaxContext as imported
    std::map<std::string, std::string> texts;   // carried
    std::vector<std::int32_t> auxList1;         // carried
    std::vector<std::int32_t> auxList2;         // carried
    Layer master;
    std::vector<Layer> masters; // further masters
    GlyphList glyphs;
    std::map<std::int32_t, Shape> shapes;
    std::vector<std::int32_t> sortOrder;    // display position -> list position
    std::vector<std::int32_t> sortPosition; // list position -> display position

    // The indexes; valid while they describe the glyph list.
    bool valid = false;
    GlyphVector tableIndex;
    GlyphKeyIndex idIndex;
    GlyphNameTable nameIndex;
    GlyphKeyIndex atomIndex;
    GlyphKeyIndex unicodeIndex;

    FeaturesBlock features;
    Kerning kerning;
    GlyphGroups groups;

    Font();
    // The copy lists the same glyph objects and takes a reference on each.
    Font(const Font &other);
    // Every member but the object header; shared glyphs are retained, the old ones released.
    Font &operator=(const Font &other);
    ~Font() override;

    Object *copy() const override { return new Font(*this); }

    // Glyph list and indexes.
    std::int32_t glyphCount() const { return static_cast<std::int32_t>(glyphs.size()); }
    void clearIndexes();
    void rebuildIndexes();
    // Rebuilds stale indexes.
    void checkIndexes()
    {
        if (!valid)
            rebuildIndexes();
    }
    // Components resolved by name through the indexes (rebuilt first when stale). The view
    // stays usable until the name index next changes.
    GlyphsR glyphSet();
    // false for null or a listed glyph.
    bool addGlyph(Glyph *glyph);
    // Unlinks without releasing: the caller takes over the font's reference.
    bool removeGlyph(Glyph *glyph, bool rebuild);
    GlyphList::iterator findGlyphNode(const Glyph *glyph);
    // A walk of the list for exactly that name.
    GlyphList::iterator findGlyphNodeByName(const std::string &glyphName);
    // The glyph of the first name in the array that names one, through the name index.
    GlyphList::iterator findFirstGlyphNode(const char *const names[], int count);
    // Releases every glyph.
    void clearGlyphs();

    // Lookups; none for 0, -1, 0xFFFF and positions outside the list.
    Glyph *glyphById(std::int32_t id);
    Glyph *glyphByNameAtom(std::int32_t atom);
    Glyph *glyphByUnicode(std::uint32_t value);
    Glyph *glyphAt(std::int32_t position);
    // With trySuffixGroups, a suffix of a group is tried in all its spellings, in group
    // order, before the whole name.
    Glyph *findGlyph(const std::string &glyphName, bool useAlias = false, bool trySuffixGroups = false);
    // By name, else by the alternative spellings of the glyph-name table.
    Glyph *findGlyphByAlias(const std::string &glyphName);
    // The alias text of the first alias entry of the name whose parts all name glyphs of
    // the font (alternative spellings tried in a second pass); empty when none.
    std::string findAliasText(const std::string &glyphName);

    // Glyph creation and Unicode values; the indexes are left to the caller.
    // The existing glyph of the cleaned name, or a new glyph appended to the list.
    Glyph *createGlyph(const std::string &glyphName, std::int32_t unicode = -1);
    // Gives a pasted glyph the Unicode value of its name.
    void registerPastedGlyph(Glyph *glyph);
    // Unicode values from glyph names; earlier glyphs win a shared value.
    void generateUnicodes(bool onlyMissing);
    void killUnicode(std::int32_t value);
    // Renames glyphs whose names seen already holds; seen maps names to list positions.
    void makeGlyphNamesUnique(std::map<std::string, std::int32_t> &seen);

    void clearMasterRecords();
    // Creation and modification time now, indexes stale, master layer flags.
    void initTimes();
    bool transferTo(Transfer &pen, int passThrough = 0) const;
    // The debug dump element; the table is refilled with the glyphs under their file ids.
    void writeXml(std::ostream &out, GlyphFileTable &glyphFiles) const;
    void dropHintingTables();
    void dropLayoutTables();

    // Glyph ordering.
    // Fills sortOrder and sortPosition; the list is unchanged.
    void sortGlyphs(std::int32_t method);
    // Puts .notdef, the null, carriage-return and space glyphs first and sorts the rest;
    // true when the list changed.
    bool fixOrdering(double upm, bool createMissing, std::int32_t method, bool symbol);

    // Font-wide measures.
    Rect boundingBox(const Matrix &m);
    double averageWidth() const;
    double averageHeight() const;
    void calculateSafeZones() {}
    // The caret offset that centres the slanted "O" (or "o") on its advance.
    double caretOffset(double italicAngle, double upm, const std::string &layerName);
    // Scales the kerning and every glyph; the style's metrics are left alone. Answers 0.
    double scale(double factor);
    bool hasPictures(bool withImageData) const;
    bool hasColors() const;
    // Measured on reference glyphs: the tension of the round letters ("O", else "o"; 0.6
    // when it cannot be measured), the italic angle in degrees ("bracketleft",
    // "bracketright" or "I"), the bar thickness of "H" and the stem width of "I" across its
    // slant; 0 when they cannot be measured.
    double measureCurveTension(const std::string &layerName);
    double measureItalicAngle();
    double measureHorizontalStem();
    double measureVerticalStem(double italicAngle);
    bool hasImageData() const;
    // The existing glyphs a glyph can be built from, with their offsets and the advance
    // width of the result; answers their number.
    std::int32_t findComponents(std::int32_t unicode, const std::vector<std::int32_t> &decomposition,
                                const std::string &glyphName, const GlyphBoundsFunction &boundsFn,
                                std::vector<Glyph *> &parts, std::vector<Point> &offsets, double &width);

    // Feature holder.
    otl::LayoutFea &layoutFea();
    otl::LayoutFea *layoutFeaIfAny() const;
    FeaClasses *featureClasses() const;
    bool hasLayoutFeatures() const;
    bool hasParsedFeatures() const;
    bool hasFeatureCode() const;
    // A copy of holder replaces the font's one and imports the kept layout tables; none
    // deletes the holder.
    void setLayoutFea(const otl::LayoutFea *holder);
    void setFeaturesBlock(const FeaturesBlock &block) { features.assign(block); }
    void setKerningPairs(const Kerning &other) { kerning.pairs = other.pairs; }
    bool buildKernFeatureIfPresent(std::string &out);
    bool appendKernFeature(bool flag);
    // Adds the basic features the glyphs allow to the feature holder; answers how many.
    std::int32_t appendFeatures();

    // Kerning groups and feature classes as one collection, identified by name atom.
    std::int32_t groupCount() const;
    void groupIds(std::vector<std::int32_t> &ids) const;
    void groupNames(std::vector<std::string> &names) const;
    bool getGroup(std::int32_t id, GlyphGroupRecord &record) const;
    bool findGroupInfo(std::int32_t id, GlyphGroupInfo &info);
    void groupGlyphs(std::int32_t id, std::vector<std::int32_t> &atoms) const;
    bool setGroup(std::int32_t id, const GlyphGroupRecord &record);
    GlyphGroup *addGroup(const std::string &groupName, const std::vector<std::int32_t> &atoms, std::int32_t mode);
    // flags != 0 removes the group's pairs too.
    void removeGroup(std::int32_t id, std::int32_t flags);
    bool removeGroups(const std::set<std::int32_t> &ids, std::int32_t flags);
    bool renameGroup(std::int32_t oldId, std::int32_t newId);
    void replaceGroupInGlyphs(std::int32_t oldId, std::int32_t newId);
    void clearGroups();
    // Sets every glyph's kerningLeft and kerningRight from the kerning groups given.
    void assignKerningGroups(const std::vector<const GlyphGroup *> &collection);

private:
    void enterInIndexes(Glyph *glyph);
    bool isListed(const Glyph *glyph);
    void releaseGlyphs();
    void retainGlyphs();

    // The name index as the component lookups of glyph sets take it, made on request.
    GlyphNameIndex componentIndex_;
    std::uint64_t componentIndexVersion_ = ~std::uint64_t(0);
};

// A glyph's bounds for the font-wide measures: boundsFn's answer when given, else its layer
// of that name (or active layer) with components resolved in the font.
Rect glyphBounds(const GlyphBoundsFunction &boundsFn, Font &font, Glyph &glyph, const Matrix &m,
                 const std::string &layerName);

} // namespace bm
