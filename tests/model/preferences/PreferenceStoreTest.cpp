#include "PreferenceRowHelpers.h"
#include "PreferenceTestFixture.h"

#include "model/preferences/FeaImportOptions.h"
#include "model/preferences/GuidePen.h"
#include "model/preferences/PreferenceKinds.h"
#include "model/preferences/PreferenceValues.h"
#include "model/preferences/ResourceFonts.h"
#include "model/preferences/ShapecheckSettings.h"
#include "model/preferences/TthDrawOptions.h"
#include "model/preferences/ViewFlags.h"

#include <QDir>

namespace {

// Bulk operations against a preferences file of the case's own.
class PreferenceStore : public PreferenceTest {
protected:
    QSettings &file() { return *file_; }

    // The value a key's variable holds, in the form the settings store is given.
    static QVariant current(const char *key)
    {
        const PreferenceRow *row = findPreferenceRow(QString::fromLatin1(key));
        EXPECT_NE(row, nullptr) << key;
        return row ? std::visit([](auto *variable) { return prefkind::storedForm(*variable); }, row->variable)
                   : QVariant();
    }

    QVariantList storedTitles() { return file().value(QStringLiteral("shapecheck.tests_titles")).toList(); }

private:
    QTemporaryDir folder_;
    std::unique_ptr<QSettings> file_ =
        std::make_unique<QSettings>(folder_.filePath(QStringLiteral("preferences.ini")), QSettings::IniFormat);
};

TEST_F(PreferenceStore, LoadingTakesStoredValuesAndMendsTheKnownOddOnes)
{
    struct Case {
        const char *key;
        QVariant stored;
        QVariant loaded;
    };
    const Case cases[] = {
        {"tth.ppm", 0, 1},
        {"tth.ppm", -5, 1},
        {"tth.ppm", 1, 1},
        {"tth.ppm", 12, 12},
        {"general.fonts_autosave_interval", 10000, 300000},
        {"general.fonts_autosave_interval", 10001, 10001},
        {"general.fonts_autosave_interval", -10000, -10000},
        {"general.doodlefield_autosave_interval", 5000, 300000},
        {"general.doodlefield_autosave_interval", 10000, 10000},
        {"editor.metrics_hide", 0u, 25u},
        {"editor.metrics_hide", 2u, 27u},
        {"export.ppm", 64, 64},
        {"snap.grid", QStringLiteral("yes"), true},
        {"snap.metrics", QStringLiteral("FALSE"), false},
        {"zoom.size", QStringLiteral("many"), 0},
        {"masters.preview_color        ", 2, 2},
        {"color.grid", QStringLiteral("no colour"), QStringLiteral("#ff3c3c78")},
        {"color.grid", QStringLiteral("#80ff0000"), QStringLiteral("#80ff0000")},
        {"editor.groups_color", QStringLiteral("#808080"), QStringLiteral("#ff808080")},
        {"color.highlight", QStringLiteral("red"), QStringLiteral("#ffff0000")},
        {"font.caption", QStringLiteral("three,loose,fields"), current("font.caption")},
        {"import.components", false, true},
        {"editor.tools.localized", false, true},
        {"editor.inertion", true, false},
        {"editor.zoom_ascender", true, false},
        {"editor.lock_inactive_glyps", true, false},
        {"editor.alternative_pencil", false, true},
        {"editor.deactivate_shape_by_click", true, false},
        {"editor.interpolate", true, false},
        {"developer.backlight_update", true, false},
        {"developer.no_parameters", true, false},
        {"export.save_ufo", true, false},
        {"font.create_background", false, true},
        {"hist_story_selection", false, true},
        {"show.tape_line", false, true},
    };
    for (const Case &c : cases) {
        file().clear();
        file().setValue(QString::fromLatin1(c.key), c.stored);
        mvPreferences::loadAll(file());
        EXPECT_EQ(current(c.key), c.loaded) << c.key << " stored as " << c.stored.toString().toStdString();
    }
    EXPECT_TRUE(announced.isEmpty());
}

TEST_F(PreferenceStore, AnEmptyStoreLoadsEveryDefault)
{
    for (const PreferenceRow &row : preferenceRows())
        disturbRow(row);
    mvPreferences::zeroFlagTable(pref::glyphViewFlags);
    pref::switchedOffShapecheckTests.clear();
    QSettings missing(QStringLiteral("/nonexistent/folder/preferences.ini"), QSettings::IniFormat);
    mvPreferences::loadAll(missing);
    for (const PreferenceRow &row : preferenceRows()) {
        const bool fixed = !rowsWithoutFixedDefault().count(row.key) && row.key != std::string("editor.metrics_hide");
        EXPECT_TRUE(!fixed || holdsDefault(row)) << row.key;
    }
    EXPECT_EQ(pref::editorMetricsHide, 25u);
    EXPECT_EQ(pref::glyphViewFlags.words, defaultViewFlags().words);
    EXPECT_EQ(pref::switchedOffShapecheckTests, (std::set<int>{14, 23, 26}));
}

TEST_F(PreferenceStore, AFileReproducesEveryKeyItHolds)
{
    QTemporaryDir folder;
    for (const PreferenceRow &row : preferenceRows())
        disturbRow(row);
    pref::exportSaveFolder = folder.path();
    pref::exportDestinationFolder = folder.path();
    pref::tthDrawOptions.drawGrid = true;
    pref::tthDrawOptions.waterfallZoom = -2;
    pref::feaImportOptions.namedCoveragesLengthThreshold = -4;
    pref::feaImportOptions.noNamedOTClasses = true;
    pref::guidePens[hintGuidePen].opacity = 0.375;
    pref::switchedOffShapecheckTests = {0, 27};
    mvPreferences::setFlagWord(pref::glyphViewFlags, 0, 0);

    std::map<std::string, QVariant> expected;
    for (const PreferenceRow &row : preferenceRows())
        expected[row.key] = current(row.key);
    mvPreferences::storeAll(file());
    file().sync();
    mvPreferences::restoreDefaults();
    mvPreferences::loadAll(file());

    for (const PreferenceRow &row : preferenceRows()) {
        if (row.rule.has(notRead) || row.rule.has(notWritten) || row.key == std::string("editor.metrics_hide"))
            continue;
        EXPECT_EQ(current(row.key), expected[row.key]) << row.key;
    }
    EXPECT_TRUE(pref::tthDrawOptions.drawGrid);
    EXPECT_EQ(pref::tthDrawOptions.waterfallZoom, -2);
    EXPECT_EQ(pref::feaImportOptions.namedCoveragesLengthThreshold, -4);
    EXPECT_TRUE(pref::feaImportOptions.noNamedOTClasses);
    EXPECT_EQ(pref::guidePens[hintGuidePen].opacity, 0.375);
    EXPECT_EQ(pref::switchedOffShapecheckTests, (std::set<int>{0, 27}));

    const QStringList keys = file().allKeys();
    for (const char *absent : {"view", "view.doodlefield", "shapecheck.tests", "dsig.password", "import.components",
                               "export.ppm", "editor.interpolate", "editor.lock_inactive_glyps"})
        EXPECT_FALSE(keys.contains(QLatin1String(absent))) << absent;
    for (const char *present : {"developer.backlight_update", "editor.tools.localized", "export.save_ufo",
                                "masters.keep_compatible      ", "tth.draw_grid", "fea_import.verbose",
                                "guide.zone.opacity", "geteral.beta"})
        EXPECT_TRUE(keys.contains(QLatin1String(present))) << present;

    EXPECT_EQ(pref::glyphViewFlags.words, defaultViewFlags().words) << "a file holds no view flags";
    EXPECT_TRUE(stored("view").toString().startsWith(QStringLiteral("snapGlyphGuides=1;")))
        << "they went to the application's store";
    EXPECT_TRUE(announced.isEmpty());
}

TEST_F(PreferenceStore, SwitchedOffShapecheckTestsTravelByTitle)
{
    mvPreferences::storeAll(file());
    QStringList titles;
    for (const QVariant &title : storedTitles())
        titles.append(title.toString());
    titles.sort();
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Open contour"), QStringLiteral("Unbalanced"),
                                   QStringLiteral("Uncommon stem")}));

    struct Case {
        QVariant titles; // invalid: no titles key
        QVariant ids;    // invalid: no ids key
        std::set<int> loaded;
    };
    const Case cases[] = {
        {QVariantList{}, QVariantList{1, 2}, {}},
        {QVariant(), QVariantList{1, 2}, {1, 2}},
        {QVariantList{QStringLiteral("Cusp"), QStringLiteral("No such test"), QStringLiteral("Loop")}, QVariant(), {4, 5}},
        {QVariant(), QVariant(), {14, 23, 26}},
    };
    for (const Case &c : cases) {
        file().clear();
        if (c.titles.isValid())
            file().setValue(QStringLiteral("shapecheck.tests_titles"), c.titles);
        if (c.ids.isValid())
            file().setValue(QStringLiteral("shapecheck.tests"), c.ids);
        mvPreferences::loadAll(file());
        EXPECT_EQ(pref::switchedOffShapecheckTests, c.loaded);
    }

    file().clear();
    file().setValue(QStringLiteral("shapecheck.tests"), QVariantList{1, 2});
    mvPreferences::loadAll(file());
    mvPreferences::storeAll(file());
    EXPECT_EQ(storedTitles(), (QVariantList{QStringLiteral("Not horizontal"), QStringLiteral("Extremum")}));
}

TEST_F(PreferenceStore, SettingAShapecheckTestStoresTheTitlesOnRequest)
{
    mvPreferences::setShapecheckTest(3, true, false);
    mvPreferences::setShapecheckTest(3, true, false);
    mvPreferences::setShapecheckTest(14, false, false);
    mvPreferences::setShapecheckTest(40, true, false); // no such test: kept, but never stored
    EXPECT_EQ(mvPreferences::shapecheckTests(), (QList<int>{3, 23, 26, 40}));
    EXPECT_FALSE(stored("shapecheck.tests_titles").isValid());

    mvPreferences::setShapecheckTest(-1, false, true);
    EXPECT_EQ(mvPreferences::shapecheckTests().size(), 4);
    EXPECT_EQ(stored("shapecheck.tests_titles").toStringList(),
              (QStringList{QStringLiteral("Weak extremum"), QStringLiteral("Open contour"),
                           QStringLiteral("Uncommon stem")}));
    EXPECT_TRUE(announced.isEmpty());

    preferenceHooks().shapecheckTestTitle = [](int id) { return id == 3 ? QStringLiteral("Renamed") : QString(); };
    mvPreferences::setShapecheckTest(-1, false, true);
    EXPECT_EQ(stored("shapecheck.tests_titles").toStringList(), QStringList{QStringLiteral("Renamed")});
}

TEST_F(PreferenceStore, FoldersThatAreGoneAreReplacedAfterLoading)
{
    QTemporaryDir home;
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toUtf8());
    QDir(home.path()).mkdir(QStringLiteral("Desktop"));

    struct Case {
        QString saveFolder, loadedSaveFolder;
        QString destination;
        int loadedMode;
    };
    const QString desktop = home.filePath(QStringLiteral("Desktop")) + QLatin1Char('/');
    const Case cases[] = {
        {home.filePath(QStringLiteral("gone")), desktop, home.filePath(QStringLiteral("gone")), 0},
        {QString(), QString(), QString(), 1},
        {home.path(), home.path(), home.path(), 1},
    };
    for (const Case &c : cases) {
        file().clear();
        file().setValue(QStringLiteral("quickSaveFolder"), c.saveFolder);
        file().setValue(QStringLiteral("export.destination_folder"), c.destination);
        file().setValue(QStringLiteral("export.destination_mode"), 1);
        mvPreferences::loadAll(file());
        EXPECT_EQ(pref::exportSaveFolder, c.loadedSaveFolder) << c.saveFolder.toStdString();
        EXPECT_EQ(pref::exportDestinationMode, c.loadedMode) << c.destination.toStdString();
    }
    mvPreferences::restoreDefaults();
    EXPECT_EQ(pref::exportDestinationFolder, desktop);

    qputenv("HOME", savedHome);
    savedConfig.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", savedConfig);
}

TEST_F(PreferenceStore, HoldingAltStartsWithoutOpenGL)
{
    for (bool alt : {false, true}) {
        preferenceHooks().altKeyHeld = [alt] { return alt; };
        file().clear();
        file().setValue(QStringLiteral("developer.opengl"), true);
        mvPreferences::loadAll(file());
        EXPECT_EQ(pref::developerOpenGL, !alt);
        mvPreferences::storeAll(file());
        EXPECT_EQ(file().value(QStringLiteral("developer.opengl")).toBool(), !alt);
    }
}

TEST_F(PreferenceStore, TheTemplateSlotFollowsTheLoadedFontWhileNoFileIsRegistered)
{
    QFont chosen(QStringLiteral("DejaVu Serif"), 17);
    for (int id : {-1, 3}) {
        pref::templateFontSlot.id = id;
        pref::templateFontSlot.font = QFont();
        file().setValue(QStringLiteral("font.template"), chosen.toString());
        mvPreferences::loadAll(file());
        EXPECT_EQ(pref::fontTemplate.toString(), chosen.toString());
        EXPECT_EQ(pref::templateFontSlot.font == pref::fontTemplate, id < 0) << id;
    }
    pref::templateFontSlot = ResourceFontSlot();
}

TEST_F(PreferenceStore, TheSigningPasswordLivesInTheKeyring)
{
    QString keyring = QStringLiteral("from keyring");
    int keyringWrites = 0;
    preferenceHooks().readSigningPassword = [&keyring] { return keyring; };
    preferenceHooks().writeSigningPassword = [&](const QString &password) {
        keyring = password;
        ++keyringWrites;
    };

    mvPreferences::loadAll(file());
    EXPECT_EQ(pref::dsigPassword, QStringLiteral("from keyring"));

    // An older version's plain password moves into the keyring.
    QSettings application;
    application.setValue(QStringLiteral("dsig.password"), QStringLiteral("plain"));
    mvPreferences::loadAll(application);
    EXPECT_EQ(pref::dsigPassword, QStringLiteral("plain"));
    EXPECT_EQ(keyring, QStringLiteral("plain"));
    EXPECT_FALSE(QSettings().contains(QStringLiteral("dsig.password")));

    mvPreferences::storeAll(application);
    EXPECT_FALSE(QSettings().contains(QStringLiteral("dsig.password")));

    keyringWrites = 0;
    mvPreferences::restoreDefaults();
    EXPECT_TRUE(pref::dsigPassword.isEmpty());
    EXPECT_EQ(keyringWrites, 0) << "a reset forgets the cached password only";
    EXPECT_EQ(keyring, QStringLiteral("plain"));

    mvPreferences::setSigningPassword(QStringLiteral("new"));
    mvPreferences::setSigningPassword(QStringLiteral("new"));
    EXPECT_EQ(keyring, QStringLiteral("new"));
    EXPECT_EQ(keyringWrites, 1);
    EXPECT_EQ(announced, QStringList{QStringLiteral("dsig.password")});
    EXPECT_FALSE(QSettings().contains(QStringLiteral("dsig.password")));
}

TEST_F(PreferenceStore, GroupsWithoutTheirKeysKeepTheirValues)
{
    pref::tthDrawOptions.drawOff = true;
    pref::feaImportOptions.verbose = false;
    pref::guidePens[glyphGuidePen].opacity = 0.5;
    QSettings missing(QStringLiteral("/nonexistent/preferences.ini"), QSettings::IniFormat);
    pref::tthDrawOptions.load(missing);
    pref::feaImportOptions.load(missing);
    pref::guidePens[glyphGuidePen].loadOpacity(missing);
    EXPECT_TRUE(pref::tthDrawOptions.drawOff);
    EXPECT_FALSE(pref::feaImportOptions.verbose);
    EXPECT_EQ(pref::guidePens[glyphGuidePen].opacity, 0.5);

    // Without a store given, a group goes straight to the application's store, unannounced.
    pref::tthDrawOptions.drawGrid = true;
    pref::tthDrawOptions.store();
    pref::feaImportOptions.store();
    pref::guidePens[glyphGuidePen].storeOpacity();
    QSettings application;
    EXPECT_TRUE(application.value(QStringLiteral("tth.draw_grid")).toBool());
    EXPECT_EQ(application.allKeys().filter(QStringLiteral("tth.draw")).size(), 6);
    EXPECT_TRUE(application.contains(QStringLiteral("tth.waterfall_zoom")));
    EXPECT_FALSE(application.value(QStringLiteral("fea_import.verbose")).toBool());
    EXPECT_EQ(application.allKeys().filter(QStringLiteral("fea_import.")).size(), 6);
    EXPECT_EQ(application.value(QStringLiteral("guide.glyph.opacity")).toDouble(), 0.5);
    EXPECT_TRUE(announced.isEmpty());
}

// The converter's record: the same fields, with the fourth switch before the simplification.
struct ConverterOptions {
    bool verbose = true, passSwitch1 = true, passSwitch2 = true, passSwitch3 = true, inlineLookups = true;
    bool passSwitch4 = false, simplifySubstitutionRules = false, noNamedOTClasses = false;
    bool moveOTClassesToPanel = true;
    int namedCoveragesLengthThreshold = 8, passValue1 = 2, passValue2 = 5;
};

TEST_F(PreferenceStore, FeatureImportOptionsReachTheConverterFieldByField)
{
    FeaImportOptions options;
    options.simplifySubstitutionRules = true;
    options.passSwitch2 = false;
    options.namedCoveragesLengthThreshold = -3;
    options.passValue2 = 11;
    ConverterOptions converter;
    options.copyTo(&converter);
    EXPECT_TRUE(converter.simplifySubstitutionRules);
    EXPECT_FALSE(converter.passSwitch4);
    EXPECT_FALSE(converter.passSwitch2);
    EXPECT_EQ(converter.namedCoveragesLengthThreshold, -3);
    EXPECT_EQ(converter.passValue2, 11);

    converter.passSwitch4 = true;
    converter.simplifySubstitutionRules = false;
    FeaImportOptions back;
    back.copyFrom(&converter);
    EXPECT_TRUE(back.passSwitch4);
    EXPECT_FALSE(back.simplifySubstitutionRules);
    back.copyFrom(static_cast<const ConverterOptions *>(nullptr));
    options.copyTo(static_cast<ConverterOptions *>(nullptr));
    EXPECT_TRUE(back.passSwitch4);
}

} // namespace
