#include "brelmark/opentype/LayoutFea.h"

#include "brelmark/font/Font.h"
#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/kerning/Kerning.h"
#include "brelmark/opentype/LayoutAssertException.h"
#include "brelmark/records/Layer.h"
#include "brelmark/sfnt/GlyphIndex.h"

#include <algorithm>
#include <ostream>
#include <sstream>

namespace otl {

namespace {

constexpr const char *kNoFeatureCompiler = "no feature compiler is available";
constexpr std::int32_t kMarkGenerationMissing = 1;

bool fontHasAnchors(const bm::Font *font)
{
    if (!font)
        return false;
    for (const bm::Glyph *glyph : font->glyphs) {
        const bm::BrelmarkData *data = glyph ? glyph->bmData() : nullptr;
        if (!data)
            continue;
        for (const bm::Layer &layer : data->layers)
            if (!layer.anchors.empty())
                return true;
    }
    return false;
}

const char *layoutTableTag(std::int32_t kind)
{
    switch (kind) {
    case 1: return "GSUB";
    case 2: return "GPOS";
    case 3: return "GDEF";
    default: return nullptr;
    }
}

} // namespace

bool LayoutFea::compile(std::uint32_t, std::string &errorText, std::string &errorLocation)
{
    errorLocation = feaPath;
    if (!isParsed() && !hasCode()) {
        errorText.clear();
        return true; // nothing to compile: the compiled data stays as it is
    }
    errorText = kNoFeatureCompiler;
    return false;
}

bool LayoutFea::compile(const std::string &text, std::uint32_t, std::string &errorText, std::string &errorLocation)
{
    errorLocation = feaPath;
    if (text.empty()) {
        errorText.clear();
        return true;
    }
    errorText = kNoFeatureCompiler;
    return false;
}

bool LayoutFea::compileLayoutTable(std::ostream &out, std::int32_t kind, const GlyphIndex &, std::int32_t) const
{
    const char *tag = layoutTableTag(kind);
    if (!tag)
        return false;
    const auto found = binData.tables.find(tag);
    if (found == binData.tables.end())
        return false;
    out.write(reinterpret_cast<const char *>(found->second.data()), static_cast<std::streamsize>(found->second.size()));
    return static_cast<bool>(out);
}

bool LayoutFea::removeFeature(const std::string &tag)
{
    if (!parsed_)
        return false;
    auto &features = parsed_->features;
    const auto end = std::remove_if(features.begin(), features.end(),
                                    [&](const FeatureText &feature) { return feature.tag == tag; });
    if (end == features.end())
        return false;
    features.erase(end, features.end());
    parsed_->renumber();
    return true;
}

bool LayoutFea::writeFeature(const std::string &tag, std::ostream &out) const
{
    if (!parsed_)
        return false;
    for (const FeatureText &feature : parsed_->features)
        if (feature.tag == tag) {
            out << feature.code;
            return true;
        }
    return false;
}

void LayoutFea::writePrefix(std::ostream &out) const
{
    if (parsed_) {
        out << parsed_->prefix;
        return;
    }
    // Unsplit code: everything before the first feature block.
    std::istringstream lines(code);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string first;
        if (words >> first && first == "feature")
            return;
        out << line << '\n';
    }
}

bool LayoutFea::buildKernFromClasses(const bm::Kerning &kerning, const bm::KernFeatureOptions &)
{
    if (kerning.pairs.empty())
        return false;
    std::ostringstream text;
    if (!kerning.writeKernFeature(text, classes, false, false))
        return false;
    addFeatureCode("kern", text.str());
    return true;
}

bool LayoutFea::buildMarkFeatures(const bm::KernFeatureOptions &)
{
    if (!fontHasAnchors(font_))
        return false;
    throw LayoutAssertException("mark and mkmk generation from anchors is not available", kMarkGenerationMissing);
}

} // namespace otl
