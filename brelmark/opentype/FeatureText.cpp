#include "brelmark/opentype/FeatureText.h"

#include <algorithm>
#include <sstream>

namespace otl {

std::int32_t countLines(const std::string &text)
{
    const auto feeds = static_cast<std::int32_t>(std::count(text.begin(), text.end(), '\n'));
    return feeds + (!text.empty() && text.back() != '\n' ? 1 : 0);
}

FeatureText::FeatureText(const std::string &featureTag, const std::string &text) : tag(featureTag), code(text)
{
    if (!code.empty() && code.back() != '\n')
        code += '\n';
    lineCount = countLines(code);
}

bool FeatureText::refreshTag()
{
    std::istringstream words(code);
    std::string word;
    while (words >> word)
        if (word == "feature")
            break;
    std::string found;
    if (word != "feature" || !(words >> found))
        return false;
    if (found.size() > 1 && found.back() == '{')
        found.pop_back();
    if (found == tag)
        return false;
    tag = found;
    return true;
}

void FeatureCode::renumber()
{
    std::int32_t line = 0;
    for (FeatureText &feature : features) {
        feature.firstLine = line;
        line += feature.lineCount;
    }
}

FeatureText *FeatureCode::find(const std::string &tag)
{
    const auto found = std::find_if(features.begin(), features.end(),
                                    [&tag](const FeatureText &feature) { return feature.tag == tag; });
    return found == features.end() ? nullptr : &*found;
}

} // namespace otl
