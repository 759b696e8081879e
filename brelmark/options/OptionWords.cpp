#include "brelmark/options/OptionWords.h"

namespace bm {

const OptionWords &hintingModeWords()
{
    static const OptionWords words{"Undefined", "None", "Keep", "Auto"};
    return words;
}

const OptionWords &familyGroupingWords()
{
    static const OptionWords words{"Smart", "Apple", "Classic", "Windows", "PostScript", "Single"};
    return words;
}

const OptionWords &namesGroupingWords()
{
    static const OptionWords words{"Smart", "Apple", "Windows", "PostScript", "Single"};
    return words;
}

bool optionWordValue(const OptionWords &words, std::string_view word, std::int32_t &value)
{
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == word) {
            value = static_cast<std::int32_t>(i);
            return true;
        }
    }
    return false;
}

std::string permittedValuesMessage(const OptionWords &words)
{
    std::string message = "Permitted values are: ";
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0)
            message += ", ";
        message += words[i];
    }
    return message;
}

} // namespace bm
