#include "model/preferences/Preferences.h"

#include "model/preferences/PreferenceKinds.h"

#include <QSettings>
#include <QtDebug>

bool writeApplicationSetting(const QString &key, const QVariant &value)
{
    QSettings settings;
    settings.setValue(key, value);
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return true;
    qWarning() << "preferences: could not write" << key << "to" << settings.fileName();
    return false;
}

mvPreferences *mvPreferences::instance()
{
    static mvPreferences *const preferences = new mvPreferences;
    return preferences;
}

bool mvPreferences::setPreference(const char *key, bool &variable, bool value)
{
    return prefkind::applyPreference(key, variable, value);
}

bool mvPreferences::setPreference(const char *key, int &variable, int value)
{
    return prefkind::applyPreference(key, variable, value);
}

bool mvPreferences::setPreference(const char *key, unsigned &variable, unsigned value)
{
    return prefkind::applyPreference(key, variable, value);
}

bool mvPreferences::setPreference(const char *key, double &variable, double value)
{
    return prefkind::applyPreference(key, variable, value);
}

bool mvPreferences::setPreference(const char *key, QColor &variable, const QColor &value)
{
    return prefkind::applyPreference(key, variable, value);
}

bool mvPreferences::setPreference(const char *key, QString &variable, const QString &value)
{
    return prefkind::applyPreference(key, variable, value);
}

bool mvPreferences::setPreference(const char *key, QPointF &variable, const QPointF &value)
{
    return prefkind::applyPreference(key, variable, value);
}

bool mvPreferences::setPreference(const char *key, QFont &variable, const QFont &value)
{
    return prefkind::applyPreference(key, variable, value);
}

QString removeBlanks(const QString &text)
{
    QString result = text;
    result.remove(QLatin1Char(' '));
    return result;
}

QString preferenceColourText(const QColor &colour) { return colour.name(QColor::HexArgb).toLower(); }
