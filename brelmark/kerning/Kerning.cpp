#include "brelmark/kerning/Kerning.h"

#include "brelmark/geometry/pens/Transfer.h"
#include "brelmark/names/NameAtoms.h"

#include <cmath>

namespace bm {

namespace {

// Half away from zero; NaN stays NaN.
double roundKerningValue(double v) { return v > 0 ? std::floor(v + 0.5) : std::ceil(v - 0.5); }

// The side itself, or the members of the group being removed as glyph sides.
std::vector<KerningObject> sidesOfRemovedGroup(const KerningObject &side, const KerningObject &group,
                                               const std::set<std::int32_t> &members)
{
    if (side != group)
        return {side};
    std::vector<KerningObject> glyphs;
    for (std::int32_t member : members)
        glyphs.push_back(KerningObject::glyph(member));
    return glyphs;
}

} // namespace

bool Kerning::covers(const KerningObject &side, const KerningObject &covered) const
{
    if (side == covered)
        return true;
    if (!side.isGroup() || covered.isGroup())
        return false;
    const KerningGlyphGroup *group = groups.find(side.atom);
    return group && group->hasGlyph(covered.atom);
}

bool Kerning::coversPair(const KerningObjectPair &pair, const KerningObjectPair &covered) const
{
    return covers(pair.left, covered.left) && covers(pair.right, covered.right);
}

KerningObject Kerning::sideByAtom(std::int32_t atom) const
{
    return groups.hasGroup(atom) ? KerningObject::group(atom) : KerningObject::glyph(atom);
}

bool Kerning::exactValue(const KerningObjectPair &pair, double &value) const
{
    const auto found = pairs.find(pair);
    value = found == pairs.end() ? 0 : found->second;
    return found != pairs.end();
}

bool Kerning::pairValueByAtoms(std::int32_t leftAtom, std::int32_t rightAtom, double &value) const
{
    value = 0;
    if (leftAtom == 0 || rightAtom == 0)
        return false;
    const KerningObjectPair query{sideByAtom(leftAtom), sideByAtom(rightAtom)};
    for (const auto &entry : pairs)
        if (coversPair(entry.first, query)) {
            value = entry.second;
            return true;
        }
    return false;
}

bool Kerning::pairValueByNames(std::string_view leftName, std::string_view rightName, double &value) const
{
    NameAtoms &atoms = NameAtoms::instance();
    return pairValueByAtoms(atoms.atomFor(leftName), atoms.atomFor(rightName), value);
}

bool Kerning::hasGroupKerning() const
{
    for (const auto &entry : pairs)
        if (entry.first.left.isGroup() || entry.first.right.isGroup())
            return true;
    return false;
}

void Kerning::setPair(const KerningObject &left, const KerningObject &right, double value, bool removeIfZero)
{
    flat.clear();
    const KerningObjectPair key{left, right};
    const double rounded = roundKerningValue(value);
    if (rounded != 0) {
        pairs[key] = rounded;
        return;
    }
    if ((left.isGroup() && right.isGroup()) || removeIfZero) {
        pairs.erase(key);
        return;
    }
    // A zero under a class pair stays as an exception that cancels the class kerning.
    for (auto it = pairs.upper_bound(key); it != pairs.end(); ++it)
        if (coversPair(it->first, key)) {
            pairs[key] = 0;
            return;
        }
    pairs.erase(key);
}

void Kerning::setPairByNames(std::string_view leftName, std::string_view rightName, double value,
                             bool removeIfZero)
{
    NameAtoms &atoms = NameAtoms::instance();
    setPair(sideByAtom(atoms.atomFor(leftName)), sideByAtom(atoms.atomFor(rightName)), value, removeIfZero);
}

void Kerning::assignValue(const KerningObject &left, const KerningObject &right, double value)
{
    pairs[{left, right}] = roundKerningValue(value);
}

void Kerning::scale(double factor)
{
    for (auto &entry : pairs)
        entry.second *= factor;
    for (auto &classPair : exceptions)
        for (auto &entry : classPair.second)
            entry.second *= factor;
    // Flat values must follow the pairs.
    flat.clear();
}

void Kerning::clear()
{
    pairs.clear();
    marks.clear();
    groups.clear();
    flat.clear();
    exceptions.clear();
}

KerningGlyphGroup &Kerning::addGroup(std::string_view groupName, const std::vector<std::int32_t> &atoms,
                                     std::int32_t mode)
{
    return groups.addUnique(groupName, atoms, mode);
}

void Kerning::removeGroup(std::int32_t atom, bool deletePairs)
{
    const KerningObject group = KerningObject::group(atom);
    const std::set<std::int32_t> members = groups.glyphSet(atom).atoms;
    std::map<KerningObjectPair, double> expanded;
    for (auto it = pairs.begin(); it != pairs.end();) {
        const KerningObjectPair &key = it->first;
        if (key.left != group && key.right != group) {
            ++it;
            continue;
        }
        if (!deletePairs)
            for (const KerningObject &l : sidesOfRemovedGroup(key.left, group, members))
                for (const KerningObject &r : sidesOfRemovedGroup(key.right, group, members))
                    expanded.emplace(KerningObjectPair{l, r}, it->second);
        it = pairs.erase(it);
    }
    for (const auto &entry : expanded)
        pairs.emplace(entry.first, entry.second);
    groups.remove(atom);
}

bool Kerning::renameGroup(std::int32_t oldAtom, std::int32_t newAtom)
{
    KerningGlyphGroup *group = groups.find(oldAtom);
    if (!group || groups.hasGroup(newAtom))
        return false;
    const KerningObject oldSide = KerningObject::group(oldAtom);
    const KerningObject newSide = KerningObject::group(newAtom);
    std::map<KerningObjectPair, double> rekeyed;
    for (auto it = pairs.begin(); it != pairs.end();) {
        if (it->first.left != oldSide && it->first.right != oldSide) {
            ++it;
            continue;
        }
        const KerningObjectPair key{it->first.left == oldSide ? newSide : it->first.left,
                                    it->first.right == oldSide ? newSide : it->first.right};
        rekeyed.emplace(key, it->second);
        it = pairs.erase(it);
    }
    for (const auto &entry : rekeyed)
        pairs.emplace(entry.first, entry.second);
    group->nameAtom = newAtom;
    return true;
}

void Kerning::transferTo(Transfer &pen) const
{
    std::vector<PlainKerningPair> plain;
    plainPairs(plain);
    const NameAtoms &atoms = NameAtoms::instance();
    for (const PlainKerningPair &pair : plain)
        pen.kerningPair(atoms.nameOf(pair.left), atoms.nameOf(pair.right), pair.value);
}

} // namespace bm
