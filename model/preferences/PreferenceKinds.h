#pragma once

#include "model/preferences/PreferenceRow.h"
#include "model/preferences/Preferences.h"

#include <QVariant>

#include <cmath>

// How each kind of value is compared, handed to a settings store and read back from one.
namespace prefkind {

// A NaN is never the same as anything, itself included.
inline bool sameValue(double current, double value) { return !std::isnan(value) && current == value; }
// Text lists are not compared: their setters always write and announce.
inline bool sameValue(const QStringList &, const QStringList &) { return false; }
// Points by the toolkit's tolerant comparison, colours with their alpha.
template <typename T> bool sameValue(const T &current, const T &value) { return current == value; }

inline QVariant storedForm(const QColor &colour) { return preferenceColourText(colour); }
inline QVariant storedForm(const QFont &font) { return font.toString(); }
template <typename T> QVariant storedForm(const T &value) { return QVariant::fromValue(value); }

// A colour or a font that does not parse leaves the variable as it is.
inline void readStored(const QVariant &stored, QColor &variable)
{
    const QColor colour(stored.toString());
    if (colour.isValid())
        variable = colour;
}

inline void readStored(const QVariant &stored, QFont &variable)
{
    QFont font = variable;
    if (font.fromString(stored.toString()))
        variable = font;
}

template <typename T> void readStored(const QVariant &stored, T &variable) { variable = stored.value<T>(); }

// The setter of every kind: unless a rule says otherwise, nothing happens for the same
// value; else the key is written, the variable assigned and the key announced.
template <typename T> bool applyPreference(const char *key, T &variable, const T &value, unsigned flags = 0)
{
    if (!(flags & setterAlwaysWrites) && sameValue(variable, value))
        return true;
    const QString keyText = QString::fromLatin1(key);
    const bool written = (flags & setterStoresNothing) || writeApplicationSetting(keyText, storedForm(value));
    variable = value;
    if (!(flags & setterSilent))
        emit mvPreferences::instance()->preferenceChanged(keyText);
    return written;
}

} // namespace prefkind
