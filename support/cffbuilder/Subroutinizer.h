#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace cffbuilder {

struct SubroutinizeOptions {
    int maxNesting = 10;           // deepest chain of subroutine calls a charstring may make
    int maxFragmentCommands = 32;  // longest fragment searched, in commands
};

// Charstrings of a font with the subroutines they call. Without subroutines the
// charstrings are the input unchanged and both subroutine lists are empty.
struct SubroutinizedCharStrings {
    std::vector<std::string> charStrings;
    std::vector<std::string> localSubrs;
    std::vector<std::string> globalSubrs;
    bool subroutinized = false;
};

// Moves fragments that repeat across the flat Type 2 charstrings of one font into local
// and global subroutines. The result is never larger than the input (charstrings plus an
// empty global INDEX); when subroutines do not pay, or a charstring cannot be parsed, the
// input comes back unchanged.
SubroutinizedCharStrings subroutinize(const std::vector<std::string>& charStrings,
                                      const SubroutinizeOptions& options = {});

// Written size of the charstrings and both subroutine INDEXes.
std::size_t subroutinizedSize(const SubroutinizedCharStrings& result);

}  // namespace cffbuilder
