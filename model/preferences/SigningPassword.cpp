#include "model/preferences/SigningPassword.h"

#include "model/preferences/PreferenceHooks.h"
#include "model/preferences/PreferenceValues.h"
#include "model/preferences/Preferences.h"

#include <QSettings>

namespace {

const QString signingPasswordKey = QStringLiteral("dsig.password");

} // namespace

void mvPreferences::setSigningPassword(const QString &password)
{
    if (password == pref::dsigPassword)
        return;
    preferenceHooks().writeSigningPassword(password);
    pref::dsigPassword = password;
    emit instance()->preferenceChanged(signingPasswordKey);
}

namespace pref {

void loadSigningPassword(QSettings &settings)
{
    const QString plain = settings.value(signingPasswordKey).toString();
    if (plain.isEmpty()) {
        dsigPassword = preferenceHooks().readSigningPassword();
        return;
    }
    dsigPassword = plain;
    preferenceHooks().writeSigningPassword(plain);
    QSettings application;
    application.remove(signingPasswordKey);
}

} // namespace pref
