#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace otl {

// The code of one feature inside the feature code, with its place in the whole text.
struct FeatureText {
    std::string tag;
    std::string code;
    std::int32_t firstLine = 0;
    std::int32_t lineCount = 0;

    FeatureText() = default;
    // The text gets a final line feed when it lacks one.
    FeatureText(const std::string &featureTag, const std::string &text);

    // The tag that follows the word "feature" in the code; true when it differs and was taken.
    bool refreshTag();
};

// Feature code split into the text before the first feature and one text per feature.
struct FeatureCode {
    std::string prefix;
    std::vector<FeatureText> features;

    // firstLine of every feature: the lines of the features before it.
    void renumber();
    FeatureText *find(const std::string &tag);
};

// Lines of a text; a last line without line feed counts.
std::int32_t countLines(const std::string &text);

} // namespace otl
