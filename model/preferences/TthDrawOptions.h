#pragma once

#include <cstdint>

class QSettings;

// Display options of the TrueType hinting view. The store keeps one record; every hinting
// canvas item works on a copy and writes all seven keys back at once, unannounced.
struct TthDrawOptions {
    bool drawImage = true;
    bool drawResult = true;
    bool drawCenters = false;
    bool drawGrid = false;
    bool drawOff = false;
    bool drawDeltaPixels = true;
    std::int32_t waterfallZoom = 1;

    // Each key with the field's current value as fallback.
    void load(QSettings &settings);
    // Into the given store, or the application's settings store when none is given.
    void store(QSettings *settings = nullptr) const;
};

namespace pref {

extern TthDrawOptions tthDrawOptions;

} // namespace pref
