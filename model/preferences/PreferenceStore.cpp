#include "model/preferences/Preferences.h"

#include "model/preferences/FeaImportOptions.h"
#include "model/preferences/GuidePen.h"
#include "model/preferences/PreferenceFolders.h"
#include "model/preferences/PreferenceKeys.h"
#include "model/preferences/PreferenceKinds.h"
#include "model/preferences/PreferenceValues.h"
#include "model/preferences/ShapecheckSettings.h"
#include "model/preferences/SigningPassword.h"
#include "model/preferences/TthDrawOptions.h"
#include "model/preferences/ViewFlags.h"

#include <QSettings>

namespace {

// The plain rule: the stored value, with the current value (the restored default) as fallback.
void readPreferenceRow(QSettings &settings, const PreferenceRow &row)
{
    std::visit(
        [&](auto *variable) {
            const QString key = QString::fromLatin1(row.key);
            prefkind::readStored(settings.value(key, prefkind::storedForm(*variable)), *variable);
        },
        row.variable);
    if (row.rule.afterLoad)
        row.rule.afterLoad();
}

void writePreferenceRow(QSettings &settings, const PreferenceRow &row)
{
    std::visit([&](auto *variable) { settings.setValue(QString::fromLatin1(row.key), prefkind::storedForm(*variable)); },
               row.variable);
}

} // namespace

void mvPreferences::loadAll(QSettings &settings)
{
    restoreDefaults();

    pref::tthDrawOptions.load(settings);
    pref::feaImportOptions.load(settings);
    for (GuidePen &pen : pref::guidePens)
        pen.loadOpacity(settings);

    parseViewFlagsText(pref::glyphViewFlags, settings.value(QStringLiteral("view")).toString());
    parseViewFlagsText(pref::doodlefieldViewFlags, settings.value(QStringLiteral("view.doodlefield")).toString());

    for (const PreferenceRow &row : preferenceRows())
        if (!row.rule.has(notRead))
            readPreferenceRow(settings, row);
    pref::loadSigningPassword(settings);
    pref::loadShapecheckTests(settings);

    if (!pref::folderExists(pref::exportDestinationFolder))
        pref::exportDestinationMode = 0;
}

void mvPreferences::storeAll(QSettings &settings)
{
    // The view flags belong to this installation, not to a preferences file.
    saveView();

    pref::tthDrawOptions.store(&settings);
    pref::feaImportOptions.store(&settings);
    for (const GuidePen &pen : pref::guidePens)
        pen.storeOpacity(&settings);

    for (const PreferenceRow &row : preferenceRows())
        if (!row.rule.has(notWritten))
            writePreferenceRow(settings, row);
    pref::storeShapecheckTests(settings);
}
