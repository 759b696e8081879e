#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bm {

// The words by which scripts set an enumerated option; a word's position is its value.
using OptionWords = std::vector<std::string_view>;

const OptionWords &hintingModeWords();     // HintingMode
const OptionWords &familyGroupingWords();  // FamilyGrouping
const OptionWords &namesGroupingWords();   // NamesGrouping

// The value of the word, compared exactly (case matters); false for any other word.
bool optionWordValue(const OptionWords &words, std::string_view word, std::int32_t &value);
// "Permitted values are: " and the words joined with ", ": the refusal of any other word.
std::string permittedValuesMessage(const OptionWords &words);

} // namespace bm
