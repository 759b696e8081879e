#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace otl {

// The compiled form of a font's feature code: binary layout tables by tag, the feature
// tags they hold and the name IDs their features use.
struct FeaBinData {
    std::map<std::string, std::vector<std::uint8_t>> tables; // "GSUB", "GPOS", "GDEF"
    std::map<std::string, std::int32_t> featureTags;        // tag -> number of features
    std::vector<std::uint16_t> nameIds;

    bool empty() const { return tables.empty(); }
    bool hasTable(const std::string &tag) const { return tables.count(tag) != 0; }
    bool usesNameId(std::uint16_t id) const
    {
        for (std::uint16_t used : nameIds)
            if (used == id)
                return true;
        return false;
    }
    void clear()
    {
        tables.clear();
        featureTags.clear();
        nameIds.clear();
    }
};

} // namespace otl
