#pragma once

#include "model/preferences/PreferenceRow.h"

// The process-wide variable of every preference key, read directly by the features (no
// lookup on hot paths). The key files list each variable with its key, default and rule;
// only the operations of the preferences store write them.
namespace pref {

#define MV_PREFERENCE(Type, name, key, ...) extern Type name;
#include "model/preferences/ViewKeys.def"
#include "model/preferences/HintingKeys.def"
#include "model/preferences/VariationKeys.def"
#include "model/preferences/EditingKeys.def"
#include "model/preferences/CanvasKeys.def"
#include "model/preferences/FontWindowKeys.def"
#include "model/preferences/ImportKeys.def"
#include "model/preferences/OperationKeys.def"
#include "model/preferences/GeneralKeys.def"
#include "model/preferences/SavingKeys.def"
#undef MV_PREFERENCE

// The active font's choice of integer coordinates, beside the keys: never stored, set true
// by restoring the defaults, read with "editor.round_coordinates" by the rounding code.
extern bool editorStrongRound;

} // namespace pref
