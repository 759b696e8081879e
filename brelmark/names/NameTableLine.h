#pragma once

#include "brelmark/names/NameTable.h"

#include <cstddef>
#include <string_view>

namespace bm {

// Longest line and name token a name-table file may hold.
constexpr std::size_t nameTableMaxLine = 2046;
constexpr std::size_t nameTableMaxName = 511;

// Reads "<number> <name>" (number as C "%i": sign, 0x hex, leading-0 octal,
// decimal) with an optional marker "!", ">" or "<" before the name. False for
// comments, over-long lines or names, negative or out-of-range numbers and
// lines without both parts.
bool parseNameTableLine(std::string_view line, NameTable::Entry &entry);

} // namespace bm
