#include "brelmark/sfnt/tables/cff/CffMasters.h"


namespace ot {

namespace {

// Node coordinates, then hint positions and widths, in drawing order.
std::vector<double> cff2LayerValues(const bm::Layer &layer)
{
    std::vector<double> values;
    for (const bm::Shape &shape : layer.shapes)
        for (const bm::Contour &contour : shape.contours)
            for (const bm::Node &node : contour.nodes) {
                values.push_back(node.point.x);
                values.push_back(node.point.y);
            }
    for (const bm::Hint &hint : layer.hints) {
        values.push_back(hint.v);
        values.push_back(hint.dv);
    }
    return values;
}

void cff2SetLayerValues(bm::Layer &layer, const std::vector<double> &values)
{
    std::size_t i = 0;
    for (bm::Shape &shape : layer.shapes)
        for (bm::Contour &contour : shape.contours)
            for (bm::Node &node : contour.nodes) {
                node.point.x = values[i++];
                node.point.y = values[i++];
            }
    for (bm::Hint &hint : layer.hints) {
        hint.v = values[i++];
        hint.dv = values[i++];
    }
}

// Masters 1 and up become master 0 plus the weighted deltas of every master.
void cff2Interpolate(std::vector<std::vector<double>> &values, const std::vector<std::vector<double>> &scalars)
{
    const std::vector<std::vector<double>> drawn = values;
    for (std::size_t m = 1; m < values.size(); ++m) {
        values[m] = drawn.front();
        for (std::size_t k = 1; k < drawn.size(); ++k) {
            if (scalars[m][k] == 0)
                continue;
            for (std::size_t i = 0; i < values[m].size(); ++i)
                values[m][i] += scalars[m][k] * (drawn[k][i] - drawn.front()[i]);
        }
    }
}

bool cff2SameSizes(const std::vector<std::vector<double>> &values)
{
    for (const std::vector<double> &v : values)
        if (v.size() != values.front().size())
            return false;
    return true;
}

} // namespace

std::vector<double> hintingToValues(const bm::FontHinting &hinting)
{
    std::vector<double> values;
    for (const std::vector<bm::Zone> *zones : {&hinting.t1zones, &hinting.familyZones})
        for (const bm::Zone &zone : *zones) {
            values.push_back(zone.position);
            values.push_back(zone.width);
        }
    for (const std::vector<bm::Stem> *stems : {&hinting.t1stemsH, &hinting.t1stemsV})
        for (const bm::Stem &stem : *stems)
            values.push_back(stem.width);
    values.insert(values.end(), {hinting.stemH, hinting.stemV, hinting.blueScale, double(hinting.blueShift),
                                 double(hinting.blueFuzz)});
    return values;
}

void hintingFromValues(bm::FontHinting &hinting, const std::vector<double> &values)
{
    if (values.size() != hintingToValues(hinting).size())
        return;
    std::size_t i = 0;
    for (std::vector<bm::Zone> *zones : {&hinting.t1zones, &hinting.familyZones})
        for (bm::Zone &zone : *zones) {
            zone.position = values[i++];
            zone.width = values[i++];
        }
    for (std::vector<bm::Stem> *stems : {&hinting.t1stemsH, &hinting.t1stemsV})
        for (bm::Stem &stem : *stems)
            stem.width = values[i++];
    hinting.stemH = values[i++];
    hinting.stemV = values[i++];
    hinting.blueScale = values[i++];
    hinting.blueShift = static_cast<std::int32_t>(values[i++]);
    hinting.blueFuzz = static_cast<std::int32_t>(values[i++]);
}

void interpolateCff2Hinting(std::vector<bm::FontHinting> &masters, const std::vector<std::vector<double>> &scalars)
{
    if (masters.size() < 2 || scalars.size() != masters.size())
        return;
    std::vector<std::vector<double>> values;
    for (const bm::FontHinting &hinting : masters)
        values.push_back(hintingToValues(hinting));
    if (!cff2SameSizes(values))
        return;
    cff2Interpolate(values, scalars);
    for (std::size_t m = 1; m < masters.size(); ++m)
        hintingFromValues(masters[m], values[m]);
}

std::vector<std::vector<double>> cff2MasterLocations(const ItemVariationStore &store)
{
    const auto axes = static_cast<std::size_t>(store.axisCount);
    std::vector<std::vector<double>> locations(1, std::vector<double>(axes, 0.0));
    if (store.itemData.empty())
        return locations;
    for (const std::uint16_t r : store.itemData.front().regionIndexes) {
        std::vector<double> peak(axes, 0.0);
        if (r < store.regions.size())
            for (std::size_t a = 0; a < axes && a < store.regions[r].size(); ++a)
                peak[a] = store.regions[r][a].peak;
        locations.push_back(peak);
    }
    return locations;
}

std::vector<std::vector<double>> cff2RegionScalars(const ItemVariationStore &store,
                                                   const std::vector<std::vector<double>> &locations)
{
    std::vector<std::vector<double>> scalars(locations.size(), std::vector<double>(locations.size(), 0.0));
    if (store.itemData.empty())
        return scalars;
    const std::vector<std::uint16_t> &regionIndexes = store.itemData.front().regionIndexes;
    for (std::size_t m = 1; m < locations.size(); ++m)
        for (std::size_t k = 1; k < locations.size() && k - 1 < regionIndexes.size(); ++k) {
            const std::uint16_t r = regionIndexes[k - 1];
            if (r >= store.regions.size())
                continue;
            double scalar = 1;
            for (std::size_t a = 0; a < store.regions[r].size() && a < locations[m].size(); ++a)
                scalar *= ItemVariationStore::regionScalar(store.regions[r][a], locations[m][a]);
            scalars[m][k] = scalar;
        }
    return scalars;
}

void interpolateCff2Layers(std::vector<bm::Layer> &layers, const std::vector<std::vector<double>> &scalars)
{
    if (layers.size() < 2 || scalars.size() != layers.size())
        return;
    std::vector<std::vector<double>> values;
    for (const bm::Layer &layer : layers)
        values.push_back(cff2LayerValues(layer));
    if (!cff2SameSizes(values))
        return;
    cff2Interpolate(values, scalars);
    for (std::size_t m = 1; m < layers.size(); ++m)
        cff2SetLayerValues(layers[m], values[m]);
}

} // namespace ot
