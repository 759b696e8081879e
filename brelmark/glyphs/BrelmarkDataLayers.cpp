#include "brelmark/glyphs/BrelmarkData.h"

#include "brelmark/text/Strings.h"

#include <algorithm>
#include <string_view>

namespace bm {

namespace {

const char *const kBrelmarkBodyLayerName = "Body";
const char *const kMaskLayerPrefix = "mask.";
const std::size_t kMaskLayerPrefixLength = 5;

bool layerNameMatches(const Layer &layer, const std::string &name, bool exact)
{
    return exact ? layer.name == name : equalsNoCase(layer.name, name);
}

// "mask" in any case followed by at least one more character.
bool isMaskCandidate(const std::string &name)
{
    return name.size() >= kMaskLayerPrefixLength && equalsNoCase(std::string_view(name).substr(0, 4), "mask");
}

bool isMaskLayerOf(const std::string &maskName, const Layer *master)
{
    return master && maskName.size() > kMaskLayerPrefixLength
           && equalsNoCase(std::string_view(maskName).substr(kMaskLayerPrefixLength), master->name);
}

} // namespace

LayerList::iterator BrelmarkData::findLayerPosition(const std::string &name, bool exact)
{
    if (layers.empty() || name.empty())
        return layers.begin();
    return std::find_if(layers.begin(), layers.end(),
                        [&](const Layer &layer) { return layerNameMatches(layer, name, exact); });
}

Layer *BrelmarkData::findLayer(const std::string &name, bool exact)
{
    const auto it = findLayerPosition(name, exact);
    return it == layers.end() ? nullptr : &*it;
}

const Layer *BrelmarkData::findLayer(const std::string &name, bool exact) const
{
    return const_cast<BrelmarkData *>(this)->findLayer(name, exact);
}

Layer &BrelmarkData::layerCreate(const std::string &name)
{
    for (Layer &layer : layers)
        if (layer.name == name)
            return layer;
    layers.emplace_back(name);
    return layers.back();
}

const Layer *BrelmarkData::activeLayer() const
{
    for (const Layer &layer : layers)
        if (layer.active && !layer.service)
            return &layer;
    for (const Layer &layer : layers)
        if (layer.name == kBrelmarkBodyLayerName)
            return &layer;
    for (const Layer &layer : layers)
        if (layer.visible && !layer.service)
            return &layer;
    return nullptr;
}

Layer *BrelmarkData::activeLayer()
{
    return const_cast<Layer *>(static_cast<const BrelmarkData *>(this)->activeLayer());
}

Layer *BrelmarkData::bodyLayer()
{
    for (Layer &layer : layers)
        if (layer.name == kBrelmarkBodyLayerName)
            return &layer;
    for (Layer &layer : layers)
        if (layer.visible && !layer.service)
            return &layer;
    return nullptr;
}

Layer &BrelmarkData::bodyLayerStrict() { return layerCreate(kBrelmarkBodyLayerName); }

Layer *BrelmarkData::maskLayer(bool createIfMissing)
{
    const Layer *master = activeLayer();
    Layer *lastCandidate = nullptr;
    for (Layer &layer : layers) {
        if (!isMaskCandidate(layer.name))
            continue;
        if (isMaskLayerOf(layer.name, master))
            return &layer;
        lastCandidate = &layer;
    }
    if (lastCandidate || !createIfMissing)
        return lastCandidate;
    layers.emplace_back(kMaskLayerPrefix + (master ? master->name : std::string()));
    Layer &mask = layers.back();
    mask.service = true;
    mask.wireframe = true;
    return &mask;
}

Layer *BrelmarkData::exportLayer(bool preferBw)
{
    Layer *active = activeLayer();
    const bool coloured = active && (active->hasColors() || active->hasPictures(true));
    if (preferBw || coloured)
        if (Layer *bw = findLayer("bw", false))
            return bw;
    return active;
}

} // namespace bm
