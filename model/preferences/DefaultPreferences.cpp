#include "model/preferences/Preferences.h"

#include "model/preferences/DefaultTexts.h"
#include "model/preferences/FeaImportOptions.h"
#include "model/preferences/GuidePen.h"
#include "model/preferences/PreferenceFolders.h"
#include "model/preferences/PreferenceHooks.h"
#include "model/preferences/PreferenceKeys.h"
#include "model/preferences/PreferenceValues.h"
#include "model/preferences/ShapecheckSettings.h"
#include "model/preferences/TthDrawOptions.h"
#include "model/preferences/ViewFlags.h"

#include <QFile>
#include <QGuiApplication>

namespace {

// What the last restore offered as the built-in values that depend on the installation.
struct ReferenceDefaults {
    QStringList sampleTexts;
    QString namesFile;
    QString dataPath;
    QString metricsSamples;
};

ReferenceDefaults &referenceDefaults()
{
    static ReferenceDefaults values;
    return values;
}

void restoreRowDefaults()
{
    for (const PreferenceRow &row : preferenceRows()) {
        if (row.rule.has(keptOnRestore))
            continue;
        std::visit(
            [&row](auto *variable) {
                using Kind = std::remove_pointer_t<decltype(variable)>;
                *variable = std::get<Kind>(row.defaultValue);
            },
            row.variable);
    }
}

// Left as it is when the file cannot be read.
void restoreGroupsContent(const QString &resources)
{
    QFile file(resources + QStringLiteral("/data/groups.txt"));
    if (file.open(QIODevice::ReadOnly))
        pref::groupsContent = QString::fromUtf8(file.readAll());
}

void restoreInstallationDefaults()
{
    ReferenceDefaults &reference = referenceDefaults();
    const QString resources = preferenceHooks().resourcesFolder();
    reference.namesFile = resources + QStringLiteral("/standard.nam");
    reference.dataPath = pref::defaultDataPath();
    reference.metricsSamples = pref::defaultMetricsSamples();

    pref::fontNamFileName = reference.namesFile;
    pref::dataPath = reference.dataPath;
    pref::metricsSamples = reference.metricsSamples;
    pref::sampleTexts = reference.sampleTexts;
    pref::kerningPairs = preferenceHooks().readKerningPairs(resources + QStringLiteral("/pairs_list.txt"));
    restoreGroupsContent(resources);

    const QFont applicationFont = QGuiApplication::font();
    pref::fontCaption = applicationFont;
    pref::fontTemplate = applicationFont;

    const QString desktop = pref::existingDesktopFolder();
    pref::exportSaveFolder = desktop;
    pref::exportDestinationFolder = desktop;
}

} // namespace

void mvPreferences::restoreDefaults()
{
    referenceDefaults().sampleTexts = pref::defaultSampleTexts();
    resetFlagTable(pref::glyphViewFlags);
    resetFlagTable(pref::doodlefieldViewFlags);
    pref::tthDrawOptions = TthDrawOptions();
    pref::feaImportOptions = FeaImportOptions();
    pref::restoreGuidePens();
    restoreRowDefaults();
    restoreInstallationDefaults();
    pref::editorStrongRound = true;
    pref::restoreShapecheckTests();
}

QStringList mvPreferences::defaultTexts() { return referenceDefaults().sampleTexts; }

QString mvPreferences::fontNamFileNameDefault() { return referenceDefaults().namesFile; }

QString mvPreferences::dataPathDefault() { return referenceDefaults().dataPath; }

QString mvPreferences::sourceMetricsSamples() { return referenceDefaults().metricsSamples; }
