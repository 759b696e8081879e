#include "model/preferences/Preferences.h"

#include <QSettings>
#include <QVariant>

#include <cmath>

namespace {

// One settings object per write, released at once so the value reaches the platform
// store before the setter returns. A failed write is not reported: the variable still
// changes and the change is still announced.
void writeThrough(const char *key, const QVariant &value)
{
    QSettings settings;
    settings.setValue(QString::fromLatin1(key), value);
}

template <typename Value, typename Stored>
void assignAndAnnounce(const char *key, Value &variable, const Value &value, const Stored &stored)
{
    writeThrough(key, QVariant::fromValue(stored));
    variable = value;
    emit mvPreferences::instance()->preferenceChanged(QString::fromLatin1(key));
}

} // namespace

mvPreferences *mvPreferences::instance()
{
    static mvPreferences *const preferences = new mvPreferences;
    return preferences;
}

void mvPreferences::setPreference(const char *key, bool &variable, bool value)
{
    if (variable != value)
        assignAndAnnounce(key, variable, value, value);
}

void mvPreferences::setPreference(const char *key, int &variable, int value)
{
    if (variable != value)
        assignAndAnnounce(key, variable, value, value);
}

void mvPreferences::setPreference(const char *key, unsigned &variable, unsigned value)
{
    if (variable != value)
        assignAndAnnounce(key, variable, value, value);
}

void mvPreferences::setPreference(const char *key, double &variable, double value)
{
    // A NaN is never the same as anything, itself included.
    if (std::isnan(value) || variable != value)
        assignAndAnnounce(key, variable, value, value);
}

void mvPreferences::setPreference(const char *key, QColor &variable, const QColor &value)
{
    if (variable != value)
        assignAndAnnounce(key, variable, value, preferenceColourText(value));
}

void mvPreferences::setPreference(const char *key, QString &variable, const QString &value)
{
    if (variable != value)
        assignAndAnnounce(key, variable, value, value);
}

void mvPreferences::setPreference(const char *key, QPointF &variable, const QPointF &value)
{
    if (variable != value) // the toolkit's tolerant comparison
        assignAndAnnounce(key, variable, value, value);
}

void mvPreferences::setPreference(const char *key, QFont &variable, const QFont &value)
{
    if (variable != value)
        assignAndAnnounce(key, variable, value, value.toString());
}

QString removeBlanks(const QString &text)
{
    QString result = text;
    result.remove(QLatin1Char(' '));
    return result;
}

QString preferenceColourText(const QColor &colour) { return colour.name(QColor::HexArgb).toLower(); }
