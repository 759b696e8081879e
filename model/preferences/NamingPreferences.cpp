#include "model/preferences/PreferenceValues.h"
#include "model/preferences/Preferences.h"

#include "brelmark/names/NameTable.h"

int mvPreferences::unicodeNotation()
{
    const auto upper = static_cast<int>(bm::NamingMode::UniUpper);
    if (pref::fontNewNames == upper && !pref::fontUnicodeUppercase)
        return static_cast<int>(bm::NamingMode::UniLower);
    return pref::fontNewNames;
}
