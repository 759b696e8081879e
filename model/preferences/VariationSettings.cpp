#include "model/preferences/Preferences.h"

#include "model/preferences/PreferenceValues.h"

namespace {

const char *const interpretLayerNameKey = "variations.interpret_layer_name";

} // namespace

void mvPreferences::setInterpretLayerNameParts(bool guess, bool weight, bool width)
{
    const unsigned value = (guess ? 1u << 7 : 0u) | (weight ? 1u : 0u) | (width ? 2u : 0u);
    setPreference(interpretLayerNameKey, pref::variationsInterpretLayerName, value);
}

void mvPreferences::setInterpretLayerName(unsigned value, bool store)
{
    if (store)
        setPreference(interpretLayerNameKey, pref::variationsInterpretLayerName, value);
    else
        pref::variationsInterpretLayerName = value;
}
