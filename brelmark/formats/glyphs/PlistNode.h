#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One node of a parsed property list: a scalar, or an array or dictionary that owns its
// children. Dictionary entries are children whose key is the entry's key. The integer and
// real kinds only tell how a value looked in a text file; readers convert the text themselves.
class PlistNode {
public:
    static constexpr std::int32_t kText = 1;
    static constexpr std::int32_t kInteger = 2;
    static constexpr std::int32_t kReal = 3;
    static constexpr std::int32_t kArray = 8;
    static constexpr std::int32_t kDictionary = 9;

    std::int32_t type = kDictionary;
    std::string value;
    std::string key;
    std::vector<std::unique_ptr<PlistNode>> children;

    PlistNode() = default;
    PlistNode(std::int32_t nodeType, std::string nodeValue, std::string nodeKey);

    // Appends a child and answers it. A child without a key is filed under its value text,
    // so text elements of an array can be looked up like entries.
    PlistNode &make(std::int32_t childType, const std::string &childValue, const std::string &childKey);

    // The first child filed under the key, or null.
    const PlistNode *child(const std::string &childKey) const;
};
