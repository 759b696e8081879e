#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// Helpers of the naming operations of bm::NameTable.
namespace bm {

// A name not in the set: the name itself, else its base (without a trailing
// "." and digits) followed by "." and the counter, which rises with every try.
std::string makeUniqueGlyphName(const std::set<std::string> &names, const std::string &name,
                                std::uint32_t &counter);
// Strict UTF-8 to code points; 0 (and no code points) on any malformed input.
int decodeUtf8(std::string_view text, std::vector<std::uint32_t> &codePoints);
// Ligature parts of a name; underscores that begin a part stay in it.
int splitAtUnderscores(std::string_view name, std::vector<std::string> &parts);
// The name followed by the suffix, or the name alone when it already holds a ".".
std::string appendSuffix(std::string_view name, std::string_view suffix);

} // namespace bm
