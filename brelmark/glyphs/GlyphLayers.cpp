#include "brelmark/glyphs/Glyph.h"

#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/glyphs/FractionalValue.h"
#include "brelmark/records/Layer.h"

#include <algorithm>
#include <vector>

namespace bm {

namespace {

constexpr double kRestoreNodeNameTolerance = 1.0;
const char *const kImageLayerName = "img";
const char *const kArrangeMaskPrefix = "mask.";

// Where a service layer goes: before its master for a mask of a master, else the front.
LayerList::iterator serviceLayerPlace(LayerList &arranged, const std::string &name)
{
    const std::string prefix = kArrangeMaskPrefix;
    if (name.compare(0, prefix.size(), prefix) == 0) {
        const std::string masterName = name.substr(prefix.size());
        for (auto it = arranged.begin(); it != arranged.end(); ++it)
            if (!it->service && it->name == masterName)
                return it;
    }
    return arranged.begin();
}

// The contours of the masters at one position: the n-th contour of the m-th shape of each.
using MasterContourColumn = std::vector<Contour *>;

std::vector<MasterContourColumn> masterContourColumns(const std::vector<Layer *> &masters)
{
    std::vector<MasterContourColumn> columns;
    std::vector<ShapeList::iterator> shapes;
    for (Layer *layer : masters)
        shapes.push_back(layer->shapes.begin());
    for (;;) {
        std::vector<ContourList::iterator> contours;
        for (std::size_t i = 0; i < masters.size(); ++i) {
            if (shapes[i] == masters[i]->shapes.end())
                return columns;
            contours.push_back(shapes[i]->contours.begin());
        }
        for (bool more = true; more;) {
            MasterContourColumn column;
            for (std::size_t i = 0; i < masters.size() && more; ++i) {
                more = contours[i] != shapes[i]->contours.end();
                if (more)
                    column.push_back(&*contours[i]++);
            }
            if (more)
                columns.push_back(std::move(column));
        }
        for (auto &shape : shapes)
            ++shape;
    }
}

// A position is repaired only when every master repeats its first node there, so that all
// keep the same node count; node names are put back afterwards.
bool removeDuplicatesTogether(const std::vector<Layer *> &masters)
{
    std::vector<NodeList> names(masters.size());
    for (std::size_t i = 0; i < masters.size(); ++i)
        masters[i]->collectNamedNodes(names[i]);
    bool removed = false;
    for (const MasterContourColumn &column : masterContourColumns(masters)) {
        if (!std::all_of(column.begin(), column.end(),
                         [](Contour *contour) { return contour->removeClosingDuplicate(false); }))
            continue;
        for (Contour *contour : column)
            contour->removeClosingDuplicate(true);
        removed = true;
    }
    for (std::size_t i = 0; i < masters.size(); ++i)
        masters[i]->restoreNodeNames(names[i], kRestoreNodeNameTolerance);
    return removed;
}

bool allCompatibleWithFirst(const std::vector<Layer *> &masters)
{
    return std::all_of(masters.begin() + 1, masters.end(),
                       [&masters](const Layer *layer) { return layer->isCompatible(*masters.front(), false) != 0; });
}

} // namespace

void Glyph::arrangeLayers(bool resetActive)
{
    BrelmarkData *bm = bmData();
    if (!bm)
        return;
    LayerList &layers = bm->layers;
    LayerList image;
    const auto img = std::find_if(layers.begin(), layers.end(),
                                  [](const Layer &layer) { return layer.name == kImageLayerName; });
    if (img != layers.end()) {
        image.splice(image.end(), layers, img);
        if (resetActive) {
            image.front().visible = false;
            image.front().active = false;
        }
    }
    LayerList arranged;
    for (auto it = layers.begin(); it != layers.end();) {
        const auto next = std::next(it);
        if (!it->service) {
            if (resetActive)
                it->active = false;
            arranged.splice(arranged.end(), layers, it);
        }
        it = next;
    }
    if (resetActive && !arranged.empty())
        arranged.back().active = true;
    while (!layers.empty())
        arranged.splice(serviceLayerPlace(arranged, layers.front().name), layers, layers.begin());
    if (!image.empty() && !image.front().shapes.empty())
        arranged.splice(arranged.end(), image);
    layers.swap(arranged);
}

bool BrelmarkData::removeClosingDuplicates()
{
    bool removed = false;
    std::vector<Layer *> masters;
    for (Layer &layer : layers) {
        if (layer.service)
            removed = layer.removeClosingDuplicates() || removed;
        else
            masters.push_back(&layer);
    }
    if (masters.size() >= 2 && allCompatibleWithFirst(masters))
        return removeDuplicatesTogether(masters) || removed;
    for (Layer *layer : masters)
        removed = layer->removeClosingDuplicates() || removed;
    return removed;
}

bool Glyph::removeClosingDuplicates()
{
    BrelmarkData *bm = bmData();
    return bm && bm->removeClosingDuplicates();
}

bool BrelmarkData::hasFractionalCoordinates() const
{
    return std::any_of(layers.begin(), layers.end(),
                       [](const Layer &layer) { return layer.hasFractionalCoordinates(); });
}

bool Glyph::hasFractionalCoordinates() const
{
    if (hasFractionalComponentOffset(components))
        return true;
    const BrelmarkData *bm = bmData();
    return bm && bm->hasFractionalCoordinates();
}

} // namespace bm
