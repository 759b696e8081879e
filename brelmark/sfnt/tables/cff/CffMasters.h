#pragma once

#include "brelmark/font/FontHinting.h"
#include "brelmark/records/Layer.h"
#include "brelmark/sfnt/ItemVariationStore.h"

#include <vector>

namespace ot {

// Normalized locations of the CFF2 masters: master 0 at the default, master k at the
// peaks of the region item variation data 0 lists at k - 1.
std::vector<std::vector<double>> cff2MasterLocations(const ItemVariationStore &store);

// scalars[m][k]: the weight of region k (the region of master k) at master m's location.
std::vector<std::vector<double>> cff2RegionScalars(const ItemVariationStore &store,
                                                   const std::vector<std::vector<double>> &locations);

// Recomputes masters 1 and up as master 0 plus the weighted region deltas, so that a master
// inside an overlapping region gets the full value there. Layers that differ in structure
// are left alone.
void interpolateCff2Layers(std::vector<bm::Layer> &layers, const std::vector<std::vector<double>> &scalars);

// A PostScript hinting record as a list of reals: zones (position, width), family zones,
// horizontal then vertical snap widths, StdHW, StdVW, BlueScale, BlueShift, BlueFuzz.
std::vector<double> hintingToValues(const bm::FontHinting &hinting);
// The reverse, into a record of the same shape; BlueShift and BlueFuzz are truncated.
void hintingFromValues(bm::FontHinting &hinting, const std::vector<double> &values);

// The same recomputation for the masters' private DICT values.
void interpolateCff2Hinting(std::vector<bm::FontHinting> &masters, const std::vector<std::vector<double>> &scalars);

} // namespace ot
