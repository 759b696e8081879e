#pragma once

#include "model/preferences/PreferenceRow.h"

#include <vector>

// Every key of the preferences store with its variable, default and rule: the one table that
// the bulk load and store, the restoring of the defaults and the setter by key go through.
// The grouped settings (view flags, hinting view, guide pens, feature import, Shapecheck
// tests) have operations of their own and no rows.
const std::vector<PreferenceRow> &preferenceRows();

// The row of a key exactly as stored (padded keys with their blanks); null when none.
const PreferenceRow *findPreferenceRow(const QString &key);
