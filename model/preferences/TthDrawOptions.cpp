#include "model/preferences/TthDrawOptions.h"

#include "model/preferences/RecordSwitches.h"
#include "model/preferences/SettingsTarget.h"

namespace {

const RecordSwitch<TthDrawOptions> tthDrawSwitches[] = {
    {"tth.draw_image", &TthDrawOptions::drawImage},
    {"tth.draw_result", &TthDrawOptions::drawResult},
    {"tth.draw_centers", &TthDrawOptions::drawCenters},
    {"tth.draw_grid", &TthDrawOptions::drawGrid},
    {"tth.draw_off", &TthDrawOptions::drawOff},
    {"tth.draw_delta_pixels", &TthDrawOptions::drawDeltaPixels},
};

const QString waterfallZoomKey = QStringLiteral("tth.waterfall_zoom");

} // namespace

namespace pref {

TthDrawOptions tthDrawOptions;

} // namespace pref

void TthDrawOptions::load(QSettings &settings)
{
    loadRecordSwitches(settings, *this, tthDrawSwitches);
    waterfallZoom = settings.value(waterfallZoomKey, waterfallZoom).toInt();
}

void TthDrawOptions::store(QSettings *settings) const
{
    const SettingsTarget target(settings);
    storeRecordSwitches(*target, *this, tthDrawSwitches);
    target->setValue(waterfallZoomKey, waterfallZoom);
}
