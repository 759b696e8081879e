#include "brelmark/font/Font.h"

#include "brelmark/opentype/LayoutFea.h"

namespace bm {

otl::LayoutFea &Font::layoutFea() { return features.layoutFea(); }

otl::LayoutFea *Font::layoutFeaIfAny() const { return features.layoutFeaIfAny(); }

FeaClasses *Font::featureClasses() const
{
    otl::LayoutFea *holder = layoutFeaIfAny();
    return holder ? &holder->classes : nullptr;
}

bool Font::hasLayoutFeatures() const
{
    const otl::LayoutFea *holder = layoutFeaIfAny();
    return holder && !holder->isEmpty();
}

bool Font::hasParsedFeatures() const
{
    const otl::LayoutFea *holder = layoutFeaIfAny();
    return holder && holder->hasParsedData();
}

bool Font::hasFeatureCode() const
{
    const otl::LayoutFea *holder = layoutFeaIfAny();
    return holder && holder->hasCode();
}

void Font::setLayoutFea(const otl::LayoutFea *holder)
{
    features.replaceLayoutFea(holder);
    if (holder)
        layoutFea().importTables();
}

bool Font::buildKernFeatureIfPresent(std::string &out)
{
    if (!hasLayoutFeatures() || !layoutFeaIfAny()->hasFeature("kern"))
        return false;
    return layoutFeaIfAny()->buildKernFeature(kerning, out);
}

bool Font::appendKernFeature(bool flag)
{
    if (kerning.pairs.empty() || (hasLayoutFeatures() && layoutFeaIfAny()->hasFeature("kern")))
        return false;
    return layoutFea().appendKernFeature(kerning, flag);
}

} // namespace bm
