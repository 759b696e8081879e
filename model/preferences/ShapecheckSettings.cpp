#include "model/preferences/ShapecheckSettings.h"

#include "model/preferences/Preferences.h"
#include "model/preferences/PreferenceHooks.h"

#include <QHash>
#include <QSettings>
#include <QStringList>
#include <QVariantList>

#include <iterator>

namespace {

const char *const shapecheckTitles[] = {
    "Not vertical",   "Not horizontal",        "Extremum",      "Weak extremum",  "Cusp",
    "Loop",           "Two inflections",       "Weak inflection", "Flat curve",   "Nearly flat curve",
    "Nearly smooth",  "Zero-length handles",   "Remove node",   "Inflection",     "Unbalanced",
    "Curvature",      "Nearly closed contour", "Empty line",    "Empty curve",    "Orphan node",
    "Closepath",      "Collinear lines",       "Empty contour", "Open contour",   "Kink in variation",
    "Irregular stem", "Uncommon stem",         "Invalid component",
};

constexpr int shapecheckTestCount = static_cast<int>(std::size(shapecheckTitles));

const QString shapecheckTitlesKey = QStringLiteral("shapecheck.tests_titles");
const QString shapecheckIdsKey = QStringLiteral("shapecheck.tests");

QVariantList switchedOffTitles()
{
    QVariantList titles;
    for (int id : pref::switchedOffShapecheckTests) {
        const QString title = preferenceHooks().shapecheckTestTitle(id);
        if (!title.isEmpty())
            titles.append(title);
    }
    return titles;
}

QHash<QString, int> shapecheckIdsByTitle()
{
    QHash<QString, int> ids;
    for (int id = 0; id < shapecheckTestCount; ++id) {
        const QString title = preferenceHooks().shapecheckTestTitle(id);
        if (!title.isEmpty())
            ids.insert(title, id);
    }
    return ids;
}

} // namespace

QString builtInShapecheckTestTitle(int id)
{
    return id >= 0 && id < shapecheckTestCount ? QString::fromLatin1(shapecheckTitles[id]) : QString();
}

namespace pref {

std::set<int> switchedOffShapecheckTests;

void restoreShapecheckTests() { switchedOffShapecheckTests = {14, 23, 26}; }

void loadShapecheckTests(QSettings &settings)
{
    QVariantList previous;
    for (int id : switchedOffShapecheckTests)
        previous.append(id);
    switchedOffShapecheckTests.clear();
    if (settings.contains(shapecheckTitlesKey)) {
        const QHash<QString, int> ids = shapecheckIdsByTitle();
        for (const QVariant &title : settings.value(shapecheckTitlesKey, previous).toList()) {
            const auto found = ids.constFind(title.toString());
            if (found != ids.constEnd())
                switchedOffShapecheckTests.insert(*found);
        }
        return;
    }
    for (const QVariant &id : settings.value(shapecheckIdsKey, previous).toList())
        switchedOffShapecheckTests.insert(id.toInt());
}

void storeShapecheckTests(QSettings &settings) { settings.setValue(shapecheckTitlesKey, switchedOffTitles()); }

} // namespace pref

QList<int> mvPreferences::shapecheckTests()
{
    return QList<int>(pref::switchedOffShapecheckTests.begin(), pref::switchedOffShapecheckTests.end());
}

void mvPreferences::setShapecheckTest(int id, bool off, bool store)
{
    if (id >= 0) {
        if (off)
            pref::switchedOffShapecheckTests.insert(id);
        else
            pref::switchedOffShapecheckTests.erase(id);
    }
    if (store)
        writeApplicationSetting(shapecheckTitlesKey, switchedOffTitles());
}
