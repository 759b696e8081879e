#pragma once

#include "brelmark/sfnt/tables/cff/CffIndex.h"
#include "brelmark/sfnt/tables/cff/CffTokenReader.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace cfftest {

using Bytes = std::vector<std::uint8_t>;

// The Top DICT of a written table, operator to operands, with SIDs resolved through the
// table's own String INDEX.
struct TopDict {
    std::map<int, std::vector<double>> entries;
    ot::CffIndex strings;

    explicit TopDict(const Bytes &table)
    {
        ot::CffIndex names;
        ot::CffIndex top;
        std::size_t at = names.readFrom(table.data(), table.size(), 4, false);
        at = top.readFrom(table.data(), table.size(), at, false);
        strings.readFrom(table.data(), table.size(), at, false);
        entries = dictOf(top.entryData(0), 0, top.entrySize(0));
    }
    // Operator to operands of a DICT elsewhere in the table.
    static std::map<int, std::vector<double>> dictAt(const Bytes &table, std::size_t offset, std::size_t size)
    {
        return dictOf(table.data(), offset, size);
    }
    static std::map<int, std::vector<double>> dictOf(const std::uint8_t *bytes, std::size_t offset, std::size_t size)
    {
        std::map<int, std::vector<double>> entries;
        ot::CffTokenReader reader;
        reader.setData(bytes, offset, size, 48);
        for (int op = reader.nextDictToken(); op >= 0; op = reader.nextDictToken()) {
            for (std::int32_t i = 0; i < reader.stack.size(); ++i)
                entries[op].push_back(reader.stack.realAt(i));
            reader.stack.clear();
        }
        return entries;
    }
    std::string string(double sid) const { return strings.entryString(static_cast<std::size_t>(sid) - 391); }
};

} // namespace cfftest
