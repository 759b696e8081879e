#include "brelmark/records/Layer.h"

namespace bm {

namespace {

const char *const kLayerLsbName = "lsb";
const char *const kLayerRsbName = "rsb";

} // namespace

Node *Layer::findNode(std::int32_t index)
{
    if (index < 0)
        return nullptr;
    int running = 0;
    NodeIter found;
    for (Shape &shape : shapes)
        if (shape.findNode(found, running, index))
            return &*found;
    return nullptr;
}

const Node *Layer::findNode(std::int32_t index) const
{
    // The search itself changes nothing.
    return const_cast<Layer *>(this)->findNode(index);
}

std::int32_t Layer::findNodeByName(const std::string &nodeName, Node *&found)
{
    int running = 0;
    NodeIter node;
    for (Shape &shape : shapes) {
        if (shape.findNodeByName(node, running, nodeName)) {
            found = &*node;
            return running;
        }
    }
    return -1;
}

std::int32_t Layer::findNodeByName(const std::string &nodeName) const
{
    Node *ignored = nullptr;
    return const_cast<Layer *>(this)->findNodeByName(nodeName, ignored);
}

std::int32_t Layer::nameToIndex(const std::string &nodeName) const
{
    if (nodeName.empty())
        return -1;
    if (nodeName == kLayerLsbName)
        return countNodes();
    if (nodeName == kLayerRsbName)
        return countNodes() + 1;
    return findNodeByName(nodeName);
}

std::string Layer::indexToName(std::int32_t index) const
{
    const std::int32_t count = countNodes();
    if (index == count)
        return kLayerLsbName;
    if (index == count + 1)
        return kLayerRsbName;
    const Node *node = findNode(index);
    return node ? node->name : std::string();
}

Node *Layer::nearestNode(const Node &probe, double &distance)
{
    NodeIter found;
    for (Shape &shape : shapes)
        if (shape.nearestNode(found, probe, distance))
            return &*found;
    return nullptr;
}

void Layer::buildNodeNameMaps(std::map<std::string, std::int32_t> &nameToIndexMap,
                              std::map<std::int32_t, std::string> &indexToNameMap) const
{
    nameToIndexMap.clear();
    indexToNameMap.clear();
    std::int32_t running = 0;
    for (const Shape &shape : shapes) {
        for (const Contour &contour : shape.contours) {
            for (const Node &node : contour.nodes) {
                if (!node.name.empty()) {
                    nameToIndexMap[node.name] = running;
                    indexToNameMap[running] = node.name;
                }
                ++running;
            }
        }
    }
}

} // namespace bm
