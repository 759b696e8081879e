#pragma once

#include "brelmark/kerning/KerningGroups.h"
#include "brelmark/kerning/KerningObject.h"

#include <iosfwd>
#include <map>
#include <vector>

namespace bm {

class FeaClasses;
class Transfer;

// One right glyph of a flattened left glyph.
struct FlatRightRecord {
    std::int32_t right = 0;
    float value = 0;
};

// Left glyph atom to its right glyphs, sorted by atom without repeats.
using FlatKerning = std::map<std::int32_t, std::vector<FlatRightRecord>>;

// A glyph pair of the class kerning expanded.
struct PlainKerningPair {
    std::int32_t left = 0;
    std::int32_t right = 0;
    double value = 0;
};

// The kerning of one master: pairs of glyphs or kerning groups with a value each, a mark per
// pair, the kerning groups, and a cache of the class kerning expanded to glyph pairs.
class Kerning {
public:
    std::map<KerningObjectPair, double> pairs;
    std::map<KerningObjectPair, std::int32_t> marks;
    KerningGroups groups;
    FlatKerning flat; // empty: to be built
    std::map<KerningObjectPair, std::map<KerningObjectPair, double>> exceptions;

    // Look-ups.
    bool hasPair(const KerningObjectPair &pair) const { return pairs.count(pair) != 0; }
    // The stored value of the exact key; false with 0 when absent.
    bool exactValue(const KerningObjectPair &pair, double &value) const;
    // The value of the first pair in key order that covers the query.
    bool pairValueByAtoms(std::int32_t leftAtom, std::int32_t rightAtom, double &value) const;
    bool pairValueByNames(std::string_view leftName, std::string_view rightName, double &value) const;
    bool hasGroupKerning() const;
    // The flattened value of a glyph pair, flattening first when the cache is empty.
    bool flatValue(std::int32_t leftAtom, std::int32_t rightAtom, double &value);

    // Edits. Values are rounded half away from zero. A zero value erases the pair, unless a
    // class pair covers it and removeIfZero is off: then it stays as an explicit exception.
    void setPair(const KerningObject &left, const KerningObject &right, double value, bool removeIfZero);
    // Each side is a group when a group of that name exists.
    void setPairByNames(std::string_view leftName, std::string_view rightName, double value, bool removeIfZero);
    void removePair(const KerningObject &left, const KerningObject &right) { setPair(left, right, 0, true); }
    // Stores the rounded value under the exact key; no zero rule, the cache stays.
    void assignValue(const KerningObject &left, const KerningObject &right, double value);
    // Every value times the factor, unrounded.
    void scale(double factor);
    void clear();

    // Groups.
    // Adds a group; a taken name gets a number appended.
    KerningGlyphGroup &addGroup(std::string_view groupName, const std::vector<std::int32_t> &atoms,
                                std::int32_t mode);
    // Removes the group; unless deletePairs, its pairs become glyph pairs first (existing
    // pairs keep their values).
    void removeGroup(std::int32_t atom, bool deletePairs);
    // false when the new name is a group already or no group has the old one.
    bool renameGroup(std::int32_t oldAtom, std::int32_t newAtom);

    // The class kerning expanded to glyph pairs, by left and then right atom; the most
    // specific pair wins.
    void plainPairs(std::vector<PlainKerningPair> &result) const;
    // Rebuilds the table from the pairs and groups; true when it holds a left glyph.
    bool flatten(FlatKerning &table) const;
    bool flatten() { return flatten(flat); }

    // kerningPair for each plain pair.
    void transferTo(Transfer &pen) const;
    // A "kern" feature block with a class per kerning group that has members; with
    // addToClasses the classes defined under new names also go to classes' generated list.
    bool writeKernFeature(std::ostream &out, FeaClasses &classes, bool withHeader, bool addToClasses) const;

private:
    bool covers(const KerningObject &side, const KerningObject &covered) const;
    bool coversPair(const KerningObjectPair &pair, const KerningObjectPair &covered) const;
    KerningObject sideByAtom(std::int32_t atom) const;
};

// The rule lookup of a flattened table; the value is written only when found.
bool flatLookup(const FlatKerning &table, std::int32_t leftAtom, std::int32_t rightAtom, double &value);

} // namespace bm
