#include "model/preferences/Preferences.h"

#include "model/preferences/PreferenceKeys.h"
#include "model/preferences/PreferenceKinds.h"

#include <algorithm>

namespace {

template <typename T> T valueOfKind(const QVariant &value, const T &current)
{
    T converted = current;
    prefkind::readStored(value, converted);
    return converted;
}

double atLeastOne(double value) { return std::max(value, 1.0); }
template <typename T> T atLeastOne(const T &value) { return value; }

} // namespace

bool mvPreferences::setPreferenceValue(const QString &key, const QVariant &value)
{
    const PreferenceRow *row = findPreferenceRow(key);
    if (!row || row->rule.has(setterIgnored))
        return false;
    if (row->rule.has(keyringSecret)) {
        setSigningPassword(value.toString());
        return true;
    }
    return std::visit(
        [row, &value](auto *variable) {
            auto converted = valueOfKind(value, *variable);
            if (row->rule.has(setterAtLeastOne))
                converted = atLeastOne(converted);
            return prefkind::applyPreference(row->key, *variable, converted, row->rule.flags);
        },
        row->variable);
}
