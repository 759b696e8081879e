#pragma once

#include "brelmark/sfnt/Table.h"

#include <cstdint>

namespace ot {

// The owner's table of that tag brought up with its load; throws missingCode when the
// table is absent, is not of class T or does not load, and kNoContainer without owner.
Table &loadedSiblingTable(const Table &self, const char *tag, std::int32_t missingCode);

template <typename T>
T &loadedSibling(const Table &self, const char *tag, std::int32_t missingCode);

} // namespace ot

#include "brelmark/sfnt/Exception.h"

namespace ot {

template <typename T>
T &loadedSibling(const Table &self, const char *tag, std::int32_t missingCode)
{
    auto *typed = dynamic_cast<T *>(&loadedSiblingTable(self, tag, missingCode));
    if (!typed)
        throw Exception{missingCode};
    return *typed;
}

} // namespace ot
