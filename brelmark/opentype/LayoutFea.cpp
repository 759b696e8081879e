#include "brelmark/opentype/LayoutFea.h"

#include "brelmark/font/Font.h"
#include "brelmark/kerning/Kerning.h"
#include "brelmark/opentype/TagNames.h"

#include <algorithm>
#include <sstream>

namespace otl {

namespace {

// The tags that follow the word "feature" in feature code; comments are skipped.
void featureTagsOfCode(const std::string &code, std::vector<std::string> &tags)
{
    std::istringstream lines(code);
    std::string line;
    bool expectTag = false;
    while (std::getline(lines, line)) {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string word;
        while (words >> word) {
            if (expectTag) {
                tags.push_back(word.size() > 1 && word.back() == '{' ? word.substr(0, word.size() - 1) : word);
                expectTag = false;
            } else {
                expectTag = word == "feature";
            }
        }
    }
}

} // namespace

LayoutFea::LayoutFea(bm::Font *font, bm::Font *targetFont, bm::Style *style, bm::Style *targetStyle,
                     const std::string &tagNamesPath)
    : font_(font), targetFont_(targetFont), style_(style), targetStyle_(targetStyle)
{
    TagNames::prepare(tagNamesPath);
}

LayoutFea::~LayoutFea() = default;

LayoutFea &LayoutFea::assign(const LayoutFea &other)
{
    if (this == &other)
        return *this;
    parsed_ = other.parsed_ ? std::make_unique<FeatureCode>(*other.parsed_) : nullptr;
    code = other.code;
    classes = other.classes;
    feaPath = other.feaPath;
    includeDirs = other.includeDirs;
    return *this;
}

void LayoutFea::setStyle(bm::Style *style)
{
    style_ = style;
    targetStyle_ = style;
}

bool LayoutFea::isEmpty() const { return !parsed_ && code.empty() && classes.classes.empty(); }

std::int32_t LayoutFea::featureTags(std::vector<std::string> &tags) const
{
    tags.clear();
    if (parsed_)
        for (const FeatureText &feature : parsed_->features)
            tags.push_back(feature.tag);
    else
        featureTagsOfCode(code, tags);
    return static_cast<std::int32_t>(tags.size());
}

std::int32_t LayoutFea::featureCount() const
{
    std::vector<std::string> tags;
    return featureTags(tags);
}

bool LayoutFea::hasFeature(const std::string &tag) const
{
    std::vector<std::string> tags;
    featureTags(tags);
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

void LayoutFea::addFeatureCode(const std::string &tag, const std::string &text)
{
    if (!parsed_)
        parsed_ = std::make_unique<FeatureCode>();
    if (FeatureText *existing = parsed_->find(tag))
        *existing = FeatureText(tag, text);
    else
        parsed_->features.emplace_back(tag, text);
    parsed_->renumber();
}

void LayoutFea::clear(bool withClasses)
{
    parsed_.reset();
    code.clear();
    if (withClasses)
        clearClasses();
}

void LayoutFea::clean(bool withClasses) { clear(withClasses); }

bm::FeaClass *LayoutFea::addClass(const std::string &className, const std::vector<std::int32_t> &atoms,
                                  std::int32_t kind)
{
    return classes.add(className, atoms, kind);
}

bm::FeaClass *LayoutFea::defineClass(const std::string &className, const std::vector<std::int32_t> &atoms,
                                     std::int32_t kind)
{
    return classes.add(className, atoms, kind);
}

void LayoutFea::removeClass(std::int32_t atom) { classes.remove(atom); }

void LayoutFea::importTables()
{
    if (font_)
        font_->dropLayoutTables();
}

bool LayoutFea::buildKernFeature(const bm::Kerning &kerning, std::string &out)
{
    if (kerning.pairs.empty()) {
        out = "none";
        return false;
    }
    std::ostringstream text;
    kerning.writeKernFeature(text, classes, false, false);
    out = text.str();
    return true;
}

bool LayoutFea::appendKernFeature(const bm::Kerning &kerning, bool addToClasses)
{
    if (kerning.pairs.empty())
        return false;
    std::ostringstream text;
    kerning.writeKernFeature(text, classes, !isParsed() && code.empty(), addToClasses);
    if (isParsed())
        addFeatureCode("kern", text.str());
    else
        code += text.str();
    return true;
}

} // namespace otl
