#pragma once

#include <QString>

#include <set>

class QSettings;

namespace pref {

// The ids of the Shapecheck tests the user has switched off; every reader skips them.
extern std::set<int> switchedOffShapecheckTests;

// The default selection: "Unbalanced", "Open contour" and "Uncommon stem" off.
void restoreShapecheckTests();
// From the titles list when the store holds one, else from the older list of ids; a store
// with neither keeps the set as it is.
void loadShapecheckTests(QSettings &settings);
// The titles of the switched-off tests; the list of ids is never written.
void storeShapecheckTests(QSettings &settings);

} // namespace pref

// The title under which each of the 28 Shapecheck tests is stored; empty for other ids.
QString builtInShapecheckTestTitle(int id);
