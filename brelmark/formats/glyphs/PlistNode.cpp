#include "brelmark/formats/glyphs/PlistNode.h"

#include <utility>

PlistNode::PlistNode(std::int32_t nodeType, std::string nodeValue, std::string nodeKey)
    : type(nodeType), value(std::move(nodeValue)), key(std::move(nodeKey))
{
}

PlistNode &PlistNode::make(std::int32_t childType, const std::string &childValue, const std::string &childKey)
{
    children.push_back(std::make_unique<PlistNode>(childType, childValue, childKey.empty() ? childValue : childKey));
    return *children.back();
}

const PlistNode *PlistNode::child(const std::string &childKey) const
{
    for (const auto &node : children)
        if (node->key == childKey)
            return node.get();
    return nullptr;
}
