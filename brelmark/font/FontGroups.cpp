#include "brelmark/font/Font.h"

#include "brelmark/glyphs/Glyph.h"
#include "brelmark/names/NameAtoms.h"
#include "brelmark/opentype/LayoutFea.h"

namespace bm {

namespace {

// A name for a group: the record's, unless it is empty or another group of the collection
// has it already.
template <typename Collection, typename Group>
void renameGroupFromRecord(const Collection &collection, Group &group, const std::string &groupName)
{
    const std::int32_t atom = NameAtoms::instance().atomFor(groupName);
    if (!groupName.empty() && (atom == group.nameAtom || !collection.hasGroup(atom)))
        group.nameAtom = atom;
}

void clearGroupInGlyph(Glyph &glyph, std::int32_t id)
{
    if (glyph.kerningLeft == id)
        glyph.kerningLeft = 0;
    if (glyph.kerningRight == id)
        glyph.kerningRight = 0;
}

} // namespace

std::int32_t Font::groupCount() const
{
    const FeaClasses *classes = featureClasses();
    return kerning.groups.count() + (classes ? classes->count() : 0);
}

void Font::groupIds(std::vector<std::int32_t> &ids) const
{
    ids.clear();
    for (const KerningGlyphGroup &group : kerning.groups.groups)
        ids.push_back(group.nameAtom);
    if (const FeaClasses *classes = featureClasses())
        for (const FeaClass &featureClass : classes->classes)
            ids.push_back(featureClass.nameAtom);
}

void Font::groupNames(std::vector<std::string> &names) const
{
    names.clear();
    for (const KerningGlyphGroup &group : kerning.groups.groups)
        names.push_back(group.name());
    if (const FeaClasses *classes = featureClasses())
        for (const FeaClass &featureClass : classes->classes)
            names.push_back(featureClass.name());
}

bool Font::getGroup(std::int32_t id, GlyphGroupRecord &record) const
{
    const KerningGlyphGroup *kerningGroup = kerning.groups.find(id);
    const FeaClasses *classes = featureClasses();
    const GlyphGroup *group = kerningGroup;
    if (!group && classes)
        group = classes->findInClasses(id);
    if (!group)
        return false;
    record.name = group->name();
    record.mode = kerningGroup ? groupModeToKerningMode(kerningGroup->mode) : FeaClassGroupMode;
    record.glyphs = group->glyphs();
    record.mainGlyphName = group->keyGlyph;
    return true;
}

bool Font::findGroupInfo(std::int32_t id, GlyphGroupInfo &info)
{
    GlyphGroup *group = groups.findGroup(id);
    if (!group)
        return false;
    info.id = id;
    info.name = group->name();
    info.group = group;
    return true;
}

void Font::groupGlyphs(std::int32_t id, std::vector<std::int32_t> &atoms) const
{
    atoms.clear();
    if (const KerningGlyphGroup *group = kerning.groups.find(id))
        atoms = group->glyphs();
    else if (hasLayoutFeatures())
        if (const FeaClass *featureClass = featureClasses()->findInClasses(id))
            atoms = featureClass->glyphList;
}

bool Font::setGroup(std::int32_t id, const GlyphGroupRecord &record)
{
    const bool kerningMode = record.mode >= 1 && record.mode <= 3;
    KerningGlyphGroup *kerningGroup = kerning.groups.find(id);
    GlyphGroup *group = kerningGroup;
    if (kerningGroup) {
        if (!kerningMode)
            return false;
        renameGroupFromRecord(kerning.groups, *kerningGroup, record.name);
        kerningGroup->mode = record.mode;
    } else {
        if (!kerningMode && !hasLayoutFeatures())
            return false;
        FeaClasses *classes = featureClasses();
        FeaClass *featureClass = classes ? classes->findInClasses(id) : nullptr;
        if (!featureClass || kerningMode)
            return false;
        renameGroupFromRecord(*classes, *featureClass, record.name);
        group = featureClass;
    }
    group->setGlyphs(record.glyphs);
    group->setKeyGlyph(record.mainGlyphName);
    return true;
}

GlyphGroup *Font::addGroup(const std::string &groupName, const std::vector<std::int32_t> &atoms, std::int32_t mode)
{
    if (mode == FeaClassGroupMode)
        return layoutFea().classes.add(groupName, atoms, feaClassOpenType);
    KerningGlyphGroup *group = kerning.groups.find(std::string_view(groupName));
    if (!group)
        group = &kerning.addGroup(groupName, atoms, groupModeToKerningMode(mode));
    for (std::int32_t atom : atoms)
        if (Glyph *glyph = glyphByNameAtom(atom)) {
            if (mode & KernLeftGroupMode)
                glyph->kerningLeft = group->nameAtom;
            if (mode & KernRightGroupMode)
                glyph->kerningRight = group->nameAtom;
        }
    return group;
}

void Font::removeGroup(std::int32_t id, std::int32_t flags)
{
    FeaClasses &classes = layoutFea().classes;
    if (kerning.groups.hasGroup(id)) {
        kerning.removeGroup(id, flags != 0);
        for (Glyph *glyph : glyphs)
            if (glyph)
                clearGroupInGlyph(*glyph, id);
    }
    if (classes.hasGroup(id))
        classes.remove(id);
}

bool Font::removeGroups(const std::set<std::int32_t> &ids, std::int32_t flags)
{
    FeaClasses &classes = layoutFea().classes;
    for (std::int32_t id : ids) {
        if (const KerningGlyphGroup *group = kerning.groups.find(id)) {
            for (std::int32_t atom : group->glyphSet.atoms)
                if (Glyph *glyph = glyphByNameAtom(atom))
                    clearGroupInGlyph(*glyph, id);
            kerning.removeGroup(id, flags != 0);
        }
        if (classes.hasGroup(id))
            classes.remove(id);
    }
    return kerning.flatten();
}

bool Font::renameGroup(std::int32_t oldId, std::int32_t newId)
{
    if (kerning.groups.hasGroup(oldId)) {
        if (!groups.rename(oldId, newId))
            return false;
        replaceGroupInGlyphs(oldId, newId);
        return true;
    }
    FeaClasses *classes = featureClasses();
    return classes && classes->rename(oldId, newId);
}

void Font::replaceGroupInGlyphs(std::int32_t oldId, std::int32_t newId)
{
    for (Glyph *glyph : glyphs) {
        if (!glyph)
            continue;
        if (glyph->kerningLeft == oldId)
            glyph->kerningLeft = newId;
        if (glyph->kerningRight == oldId)
            glyph->kerningRight = newId;
    }
}

void Font::clearGroups()
{
    if (FeaClasses *classes = featureClasses())
        classes->clear();
    kerning.clear();
    for (Glyph *glyph : glyphs)
        if (glyph) {
            glyph->kerningLeft = 0;
            glyph->kerningRight = 0;
        }
}

void Font::assignKerningGroups(const std::vector<const GlyphGroup *> &collection)
{
    std::map<std::int32_t, std::int32_t> left;
    std::map<std::int32_t, std::int32_t> right;
    for (Glyph *glyph : glyphs)
        if (glyph) {
            glyph->kerningLeft = 0;
            glyph->kerningRight = 0;
        }
    for (const GlyphGroup *group : collection) {
        if (!group || !group->isKerningGroup())
            continue;
        const auto &kerningGroup = static_cast<const KerningGlyphGroup &>(*group);
        for (std::int32_t atom : kerningGroup.glyphSet.atoms) {
            if (kerningGroup.isLeft())
                left[atom] = kerningGroup.nameAtom;
            if (kerningGroup.isRight())
                right[atom] = kerningGroup.nameAtom;
        }
    }
    const NameAtoms &atoms = NameAtoms::instance();
    for (const auto &entry : left)
        if (Glyph *glyph = findGlyph(atoms.nameOf(entry.first)))
            glyph->kerningLeft = entry.second;
    for (const auto &entry : right)
        if (Glyph *glyph = findGlyph(atoms.nameOf(entry.first)))
            glyph->kerningRight = entry.second;
}

} // namespace bm
