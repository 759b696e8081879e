#include "model/preferences/Preferences.h"

#include "model/preferences/PreferenceValues.h"
#include "model/preferences/ViewFlags.h"

#include <QSettings>

#include <iterator>

namespace {

// The snap switches in the order of their bits in a snap mask.
bool *const snapMaskSwitches[] = {
    &pref::snapToGuidelines, &pref::snapToFontGuidelines, &pref::snapToHints,   &pref::snapToMask,
    &pref::snapToOutline,    &pref::snapToGrid,           &pref::snapToFontMetrics, &pref::snapToMaskGlobal,
    &pref::snapToMetrics,    &pref::snapToPinPoints,      &pref::snapToZones,
};

constexpr int stemThicknessItem = 39;

} // namespace

bool mvPreferences::saveView()
{
    const bool glyph = writeApplicationSetting(QStringLiteral("view"), viewFlagsText(pref::glyphViewFlags));
    const bool doodlefield =
        writeApplicationSetting(QStringLiteral("view.doodlefield"), viewFlagsText(pref::doodlefieldViewFlags));
    return glyph && doodlefield;
}

void mvPreferences::foldTapeLineIntoViewFlags()
{
    const QString key = QStringLiteral("show.tape_line");
    QSettings settings;
    const bool shown = settings.contains(key) && settings.value(key).toBool();
    settings.remove(key);
    if (!shown)
        return;
    setFlagBits(pref::glyphViewFlags, stemThicknessItem, 1, true);
    setFlagBits(pref::doodlefieldViewFlags, stemThicknessItem, 1, true);
    // The key is gone, so the blocks must keep the change themselves.
    saveView();
}

void mvPreferences::setEnabledHorizontalTextBlockAlignment(bool enabled)
{
    if (enabled)
        return;
    const QString key = QStringLiteral("horiz_text_block_align");
    writeApplicationSetting(key, false);
    emit instance()->preferenceChanged(key);
}

std::uint32_t mvPreferences::snapMask()
{
    std::uint32_t mask = 0;
    for (std::size_t bit = 0; bit < std::size(snapMaskSwitches); ++bit)
        if (*snapMaskSwitches[bit])
            mask |= 1u << bit;
    return mask;
}

std::uint32_t mvPreferences::exchangeSnapMask(std::uint32_t mask)
{
    const std::uint32_t previous = snapMask();
    for (std::size_t bit = 0; bit < std::size(snapMaskSwitches); ++bit)
        *snapMaskSwitches[bit] = (mask & (1u << bit)) != 0;
    return previous;
}
