#pragma once

#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/FontFile.h"
#include "brelmark/sfnt/Table.h"
#include "brelmark/sfnt/tables/naming/Name.h"

#include <cstdint>
#include <string>

namespace ot {

// The naming table of the owner, loaded; null when the font has none.
inline tName *loadedNamingTable(const Table &self)
{
    Tag tag = 0;
    bm::tagFromString(tag, "name");
    return self.owner ? dynamic_cast<tName *>(self.owner->table(tag, true)) : nullptr;
}

// The best string of the naming table for an ID: Macintosh Roman first, then Windows.
inline std::string axisTableName(tName &names, std::uint16_t nameId)
{
    return names.lookupName(nameId, true, true, true);
}

// As axisTableName, without one trailing line feed.
inline std::string axisTableNameNoLineFeed(tName &names, std::uint16_t nameId)
{
    std::string text = axisTableName(names, nameId);
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

// A 16.16 Fixed word as a number.
inline double readFixedNumber(const BinaryStream &s)
{
    return static_cast<std::int32_t>(s.readUInt32()) / 65536.0;
}

} // namespace ot
