#include "brelmark/kerning/Kerning.h"

#include <algorithm>
#include <iterator>

namespace bm {

namespace {

// The glyph atoms a side stands for; a group that does not exist stands for none.
std::vector<std::int32_t> glyphsOfSide(const KerningObject &side, const KerningGroups &groups)
{
    if (!side.isGroup())
        return {side.atom};
    const std::set<std::int32_t> &members = groups.glyphSet(side.atom).atoms;
    return std::vector<std::int32_t>(members.begin(), members.end());
}

// Sorted by right atom; of records with one right atom the last appended stays.
void sortFlatRecords(std::vector<FlatRightRecord> &records)
{
    std::stable_sort(records.begin(), records.end(),
                     [](const FlatRightRecord &a, const FlatRightRecord &b) { return a.right < b.right; });
    std::vector<FlatRightRecord> unique;
    unique.reserve(records.size());
    for (const FlatRightRecord &record : records) {
        if (!unique.empty() && unique.back().right == record.right)
            unique.back() = record;
        else
            unique.push_back(record);
    }
    records.swap(unique);
}

} // namespace

void Kerning::plainPairs(std::vector<PlainKerningPair> &result) const
{
    result.clear();
    std::map<std::pair<std::int32_t, std::int32_t>, double> expanded;
    // From the least to the most specific pair, so the most specific has the last word.
    for (auto it = pairs.rbegin(); it != pairs.rend(); ++it)
        for (std::int32_t l : glyphsOfSide(it->first.left, groups))
            for (std::int32_t r : glyphsOfSide(it->first.right, groups))
                expanded[{l, r}] = it->second;
    result.reserve(expanded.size());
    for (const auto &entry : expanded)
        result.push_back({entry.first.first, entry.first.second, entry.second});
}

bool Kerning::flatten(FlatKerning &table) const
{
    table.clear();
    for (auto it = pairs.rbegin(); it != pairs.rend(); ++it) {
        const std::vector<std::int32_t> rights = glyphsOfSide(it->first.right, groups);
        if (rights.empty())
            continue;
        const float value = static_cast<float>(it->second);
        for (std::int32_t l : glyphsOfSide(it->first.left, groups)) {
            std::vector<FlatRightRecord> &records = table[l];
            for (std::int32_t r : rights)
                records.push_back({r, value});
        }
    }
    for (auto &entry : table)
        sortFlatRecords(entry.second);
    return !table.empty();
}

bool Kerning::flatValue(std::int32_t leftAtom, std::int32_t rightAtom, double &value)
{
    value = 0;
    if (flat.empty() && (pairs.empty() || !flatten(flat)))
        return false;
    return flatLookup(flat, leftAtom, rightAtom, value);
}

bool flatLookup(const FlatKerning &table, std::int32_t leftAtom, std::int32_t rightAtom, double &value)
{
    const auto left = table.find(leftAtom);
    if (left == table.end())
        return false;
    const std::vector<FlatRightRecord> &records = left->second;
    const auto found = std::lower_bound(records.begin(), records.end(), rightAtom,
                                        [](const FlatRightRecord &r, std::int32_t atom) { return r.right < atom; });
    if (found == records.end() || found->right != rightAtom)
        return false;
    value = found->value;
    return true;
}

} // namespace bm
