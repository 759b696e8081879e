#include "brelmark/kerning/GlyphGroups.h"

#include "brelmark/font/Font.h"
#include "brelmark/opentype/LayoutFea.h"

namespace bm {

bool GlyphGroups::hasFeatureCode() const
{
    const otl::LayoutFea *holder = font_->layoutFeaIfAny();
    return holder && !holder->isEmpty();
}

KerningGroups &GlyphGroups::kerningGroups() const { return font_->kerning.groups; }

FeaClasses &GlyphGroups::feaClasses() const { return font_->layoutFea().classes; }

FeaClasses *GlyphGroups::feaClassesIfAny() const
{
    otl::LayoutFea *holder = font_->layoutFeaIfAny();
    return holder ? &holder->classes : nullptr;
}

bool GlyphGroups::hasGroup(std::int32_t atom) const
{
    return kerningGroups().hasGroup(atom) || (hasFeatureCode() && feaClassesIfAny()->hasGroup(atom));
}

bool GlyphGroups::isEmpty() const
{
    return kerningGroups().isEmpty() && (!hasFeatureCode() || feaClassesIfAny()->isEmpty());
}

std::int32_t GlyphGroups::count() const
{
    return kerningGroups().count() + (hasFeatureCode() ? feaClassesIfAny()->count() : 0);
}

void GlyphGroups::collectNames(std::unordered_set<std::string> &names) const
{
    kerningGroups().collectNames(names);
    if (const FeaClasses *classes = feaClassesIfAny())
        classes->collectNames(names);
}

bool GlyphGroups::remapGlyphs(const GlyphAtomMap &atoms)
{
    const bool changed = kerningGroups().remapGlyphs(atoms);
    return (hasFeatureCode() && feaClassesIfAny()->remapGlyphs(atoms)) || changed;
}

bool GlyphGroups::replaceGlyph(std::int32_t oldAtom, std::int32_t newAtom)
{
    const bool changed = kerningGroups().replaceGlyph(oldAtom, newAtom);
    return (hasFeatureCode() && feaClassesIfAny()->replaceGlyph(oldAtom, newAtom)) || changed;
}

GlyphGroup *GlyphGroups::findGroup(std::int32_t atom) const
{
    if (KerningGlyphGroup *group = kerningGroups().find(atom))
        return group;
    FeaClasses *classes = feaClassesIfAny();
    return classes ? classes->findInClasses(atom) : nullptr;
}

bool GlyphGroups::rename(std::int32_t oldAtom, std::int32_t newAtom)
{
    if (kerningGroups().hasGroup(oldAtom))
        return font_->kerning.renameGroup(oldAtom, newAtom);
    FeaClasses *classes = feaClassesIfAny();
    return classes && classes->rename(oldAtom, newAtom);
}

} // namespace bm
