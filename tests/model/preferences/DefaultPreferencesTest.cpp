#include "PreferenceRowHelpers.h"
#include "PreferenceTestFixture.h"

#include "model/preferences/FeaImportOptions.h"
#include "model/preferences/GuidePen.h"
#include "model/preferences/PreferenceKeys.h"
#include "model/preferences/PreferenceValues.h"
#include "model/preferences/ResourceFonts.h"
#include "model/preferences/ShapecheckSettings.h"
#include "model/preferences/TthDrawOptions.h"
#include "model/preferences/ViewFlags.h"

#include <QDir>
#include <QFile>

#include <set>
#include <string>

namespace {

using DefaultPreferences = PreferenceTest;

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST_F(DefaultPreferences, EveryKeyIsListedOnceWithItsKeyAsWritten)
{
    std::set<std::string> keys;
    for (const PreferenceRow &row : preferenceRows()) {
        EXPECT_TRUE(keys.insert(row.key).second) << row.key;
        EXPECT_EQ(findPreferenceRow(QString::fromLatin1(row.key)), &row);
    }
    EXPECT_GT(keys.size(), 300u);
    for (const char *padded : {"masters.preview_color        ", "masters.bar_thickness        ",
                               "masters.keep_compatible      ", "masters.background_brightness"}) {
        ASSERT_NE(findPreferenceRow(QLatin1String(padded)), nullptr) << padded;
        EXPECT_EQ(std::string(padded).size(), 29u);
    }
    EXPECT_EQ(findPreferenceRow(QStringLiteral("masters.preview_color")), nullptr);
    EXPECT_NE(findPreferenceRow(QStringLiteral("geteral.beta")), nullptr);
    EXPECT_EQ(findPreferenceRow(QStringLiteral("general.beta")), nullptr);
}

TEST_F(DefaultPreferences, RestoringGivesEveryRowItsDefaultWithoutAWordToAnyone)
{
    for (const PreferenceRow &row : preferenceRows())
        disturbRow(row);
    pref::tthDrawOptions.drawGrid = true;
    pref::feaImportOptions.passValue2 = 99;
    pref::guidePens[hintGuidePen].opacity = 0.25;
    pref::switchedOffShapecheckTests = {1};
    pref::editorStrongRound = false;
    mvPreferences::setFlagWord(pref::glyphViewFlags, 0, 0);
    mvPreferences::setSnapFlagWord(pref::doodlefieldViewFlags, 41, 1);
    QSettings().setValue(QStringLiteral("snap.grid"), true);

    mvPreferences::restoreDefaults();
    mvPreferences::restoreDefaults();

    for (const PreferenceRow &row : preferenceRows())
        EXPECT_TRUE(rowsWithoutFixedDefault().count(row.key) || holdsDefault(row)) << row.key;
    EXPECT_FALSE(pref::snapToGrid);
    EXPECT_EQ(pref::zoomSize, 600);
    EXPECT_EQ(pref::zoomDescender, -40);
    EXPECT_EQ(pref::variationsMatch, 0xffffffffu);
    EXPECT_EQ(pref::editorOffsetDuplicate, QPointF(100, 50));
    EXPECT_EQ(preferenceColourText(pref::colorGrid), QStringLiteral("#ff3c3c78"));
    EXPECT_EQ(preferenceColourText(pref::colorEncoding), QStringLiteral("#14ffff00"));
    EXPECT_EQ(preferenceColourText(pref::colorMetricsLines), QStringLiteral("#7846463c"));
    EXPECT_EQ(preferenceColourText(pref::groupsColor), QStringLiteral("#ff808080"));
    EXPECT_FALSE(pref::tthDrawOptions.drawGrid);
    EXPECT_EQ(pref::feaImportOptions.passValue2, 5);
    EXPECT_EQ(pref::guidePens[hintGuidePen].opacity, 1.0);
    EXPECT_EQ(pref::switchedOffShapecheckTests, (std::set<int>{14, 23, 26}));
    EXPECT_TRUE(pref::editorStrongRound);
    EXPECT_EQ(pref::glyphViewFlags.words, defaultViewFlags().words);
    EXPECT_EQ(pref::doodlefieldViewFlags.words, defaultViewFlags().words);

    EXPECT_EQ(pref::importExcludeTables.size(), 40);
    EXPECT_EQ(pref::importExcludeTables.front(), QStringLiteral("bdat"));
    EXPECT_EQ(pref::importExcludeTables.back(), QStringLiteral("VORG"));
    EXPECT_EQ(pref::importExcludeTables.filter(QStringLiteral(" ")),
              (QStringList{QStringLiteral("CFF "), QStringLiteral("cvt "), QStringLiteral("SVG ")}));
    EXPECT_EQ(mvPreferences::defaultTexts().size(), 27);
    EXPECT_EQ(pref::sampleTexts, mvPreferences::defaultTexts());

    EXPECT_TRUE(announced.isEmpty());
    EXPECT_TRUE(stored("snap.grid").toBool()) << "restoring stores nothing";
}

TEST_F(DefaultPreferences, TheHintingFlagPacksTheAutohintersDefaults)
{
    EXPECT_EQ(pref::tthHintingFlag, 795u);
    for (unsigned bit : {0u, 1u, 3u, 4u, 8u, 9u})
        EXPECT_TRUE(pref::tthHintingFlag & (1u << bit)) << bit;
    EXPECT_EQ(pref::tthHintingFlag & ~0x31bu, 0u);
}

TEST_F(DefaultPreferences, TheBetaFeedChoiceSurvivesAReset)
{
    for (bool beta : {true, false}) {
        pref::generalBeta = beta;
        mvPreferences::restoreDefaults();
        EXPECT_EQ(pref::generalBeta, beta);
    }
}

TEST_F(DefaultPreferences, InstallationDefaultsComeFromTheResourceFolder)
{
    QTemporaryDir resources;
    preferenceHooks().resourcesFolder = [&resources] { return resources.path(); };
    QString pairsAsked;
    preferenceHooks().readKerningPairs = [&pairsAsked](const QString &path) {
        pairsAsked = path;
        return QStringLiteral("A V\nT o\n");
    };

    pref::groupsContent = QStringLiteral("kept");
    mvPreferences::restoreDefaults();
    EXPECT_EQ(pref::groupsContent, QStringLiteral("kept")) << "no groups file, no change";
    EXPECT_EQ(pairsAsked, resources.path() + QStringLiteral("/pairs_list.txt"));
    EXPECT_EQ(pref::kerningPairs, QStringLiteral("A V\nT o\n"));
    EXPECT_EQ(pref::fontNamFileName, resources.path() + QStringLiteral("/standard.nam"));
    EXPECT_EQ(mvPreferences::fontNamFileNameDefault(), pref::fontNamFileName);
    EXPECT_TRUE(pref::dataPath.endsWith(QStringLiteral("/Morvane/Morvane 7")));
    EXPECT_EQ(mvPreferences::dataPathDefault(), pref::dataPath);
    EXPECT_EQ(mvPreferences::sourceMetricsSamples(), pref::metricsSamples);
    EXPECT_EQ(pref::metricsSamples.count(QLatin1Char('\n')), 17);
    EXPECT_EQ(pref::fontTemplate, QGuiApplication::font());

    writeFile(resources.path() + QStringLiteral("/data/groups.txt"), QByteArray("a á à\nb ƀ\n"));
    mvPreferences::restoreDefaults();
    EXPECT_EQ(pref::groupsContent, QString::fromUtf8("a á à\nb ƀ\n"));
}

TEST_F(DefaultPreferences, SampleTextsAreATitleLineAndASample)
{
    const QStringList texts = mvPreferences::defaultTexts();
    ASSERT_EQ(texts.size(), 27);
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("basic Latin\nabcdefghihjklm\n")));
    EXPECT_TRUE(texts[0].endsWith(QStringLiteral("<>//\\\\|'\"")));
    EXPECT_EQ(texts[0].count(QLatin1Char('\n')), 7);
    EXPECT_FALSE(texts[17].contains(QLatin1Char('\n')));
    const char *const titles[] = {"グーリンダイ", "長顔縁",       "Lorem Ipsum",        "Лорем ипсум",
                                  "Λορεμ ιπσθμ", "լոռեմ իպսում", "पढाए हिंदी", "A wonderful serenity",
                                  "Процессуальное изменение"};
    for (int entry = 18; entry < 27; ++entry) {
        EXPECT_TRUE(texts[entry].startsWith(QString::fromUtf8(titles[entry - 18]) + QLatin1Char('\n'))) << entry;
        EXPECT_GT(texts[entry].size(), 100) << entry;
    }
    EXPECT_EQ(texts[12], QString::fromUtf8("Чуєш їх\nЧуєш їх, доцю, га? Кумедна ж ти, прощайся без ґольфів!"));
}

TEST_F(DefaultPreferences, GuidePensAreDashedExceptTheZones)
{
    const char *const names[] = {"metrics", "font", "glyph", "element", "hint", "zone"};
    for (int kind = metricsGuidePen; kind <= zoneGuidePen; ++kind) {
        const GuidePen &pen = pref::guidePens[kind];
        EXPECT_EQ(pen.name, QLatin1String(names[kind]));
        EXPECT_EQ(pen.opacity, 1.0);
        EXPECT_EQ(pen.pen.widthF(), 1.0);
        EXPECT_EQ(pen.pen.capStyle(), Qt::SquareCap);
        EXPECT_EQ(pen.pen.joinStyle(), Qt::BevelJoin);
        EXPECT_EQ(pen.pen.style(), kind == zoneGuidePen ? Qt::SolidLine : Qt::DashLine);
    }
    EXPECT_EQ(pref::guidePens[hintGuidePen].pen.color(), QColor(0, 0xac, 0));
    EXPECT_EQ(pref::guidePens[metricsGuidePen].colour, QColor(116, 120, 72));
}

} // namespace
