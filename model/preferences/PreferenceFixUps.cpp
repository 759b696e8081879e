#include "model/preferences/PreferenceFixUps.h"

#include "model/preferences/PreferenceFolders.h"
#include "model/preferences/PreferenceHooks.h"
#include "model/preferences/PreferenceValues.h"
#include "model/preferences/ResourceFonts.h"

namespace pref {

ResourceFontSlot templateFontSlot;

void loadPpmAtLeastOne()
{
    if (tthPPM < 1)
        tthPPM = 1;
}

void loadMetricsHideKeepsFixedBits() { editorMetricsHide |= 0x19u; }

void loadTemplateFontFillsMissingSlot()
{
    if (templateFontSlot.id < 0)
        templateFontSlot.font = fontTemplate;
}

void loadOpenGLOffWhenAltHeld()
{
    if (preferenceHooks().altKeyHeld())
        developerOpenGL = false;
}

void loadSaveFolderMustExist()
{
    if (!folderExists(exportSaveFolder))
        exportSaveFolder = existingDesktopFolder();
}

// Older versions stored a short interval as their default; it was never the user's choice.
void loadFontsAutosaveReplacesOldDefault()
{
    if (fontsAutoSaveTimeInterval == 10000)
        fontsAutoSaveTimeInterval = 300000;
}

void loadDoodlefieldAutosaveReplacesOldDefault()
{
    if (doodlefieldAutoSaveTimeInterval == 5000)
        doodlefieldAutoSaveTimeInterval = 300000;
}

} // namespace pref
