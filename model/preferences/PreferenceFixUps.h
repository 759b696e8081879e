#pragma once

// What the bulk load does to a value right after it has read the key.
namespace pref {

void loadPpmAtLeastOne();
void loadMetricsHideKeepsFixedBits();
void loadTemplateFontFillsMissingSlot();
void loadOpenGLOffWhenAltHeld();
void loadSaveFolderMustExist();
void loadFontsAutosaveReplacesOldDefault();
void loadDoodlefieldAutosaveReplacesOldDefault();

} // namespace pref
