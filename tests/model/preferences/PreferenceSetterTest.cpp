#include "PreferenceTestFixture.h"

#include "model/preferences/PreferenceValues.h"

#include <QTemporaryFile>

namespace {

using PreferenceSetter = PreferenceTest;

TEST_F(PreferenceSetter, KeysAreSetByTheRulesOfTheirRows)
{
    struct Case {
        const char *key;
        QVariant value;
        int announcements; // after setting the value twice
        QVariant stored;   // invalid: nothing stored
    };
    const Case cases[] = {
        {"snap.grid", true, 1, true},
        {"zoom.size", 600, 0, QVariant()},              // the default already
        {"zoom.factor_wheel", 0.5, 1, 1.0},             // never below 1
        {"zoom.factor_keyboard", 2.0, 1, 2.0},
        {"editor.interpolate", false, 2, QVariant()},   // announced always, stored never
        {"editor.inactive_nodes", 1, 2, 1},             // no same-value test
        {"convert.tt.precision", 2.0, 2, 2.0},
        {"kerning.audit_exceptions_distance", 1.0, 0, QVariant()},
        {"import.exclude_tables", QStringList{QStringLiteral("glyf")}, 2, QStringList{QStringLiteral("glyf")}},
        {"view.alternative", true, 0, true},            // stored, not announced
        {"color.grid", QStringLiteral("#80ff0000"), 1, QStringLiteral("#80ff0000")},
        {"color.mask", QColor(1, 2, 3), 1, QStringLiteral("#ff010203")},
        {"editor.offset_paste", QPointF(3, 4), 1, QPointF(3, 4)},
        {"variations.match", 5u, 1, 5u},
        {"masters.preview_color        ", 2, 1, 2},
    };
    for (const Case &c : cases) {
        announced.clear();
        const QString key = QString::fromLatin1(c.key);
        EXPECT_TRUE(mvPreferences::setPreferenceValue(key, c.value)) << c.key;
        EXPECT_TRUE(mvPreferences::setPreferenceValue(key, c.value)) << c.key;
        EXPECT_EQ(announced.size(), c.announcements) << c.key;
        EXPECT_TRUE(announced.isEmpty() || announced.front() == key) << c.key;
        EXPECT_EQ(stored(key), c.stored) << c.key;
    }
    EXPECT_EQ(pref::zoomFactorWheel, 1.0);
    EXPECT_EQ(pref::colorGrid.alpha(), 0x80);
    EXPECT_EQ(pref::mastersPreviewColor, 2);
}

TEST_F(PreferenceSetter, SomeKeysHaveNoSetter)
{
    for (const char *key : {"font.create_background", "variations.sort_contours", "no.such_key",
                            "masters.preview_color", "horiz_text_block_align"})
        EXPECT_FALSE(mvPreferences::setPreferenceValue(QLatin1String(key), false)) << key;
    EXPECT_TRUE(pref::fontCreateBackground);
    EXPECT_TRUE(pref::variationsSortContours);
    EXPECT_TRUE(announced.isEmpty());
    EXPECT_TRUE(QSettings().allKeys().isEmpty());
}

TEST_F(PreferenceSetter, ThePasswordGoesToTheKeyringOnly)
{
    QString keyring;
    preferenceHooks().writeSigningPassword = [&keyring](const QString &password) { keyring = password; };
    EXPECT_TRUE(mvPreferences::setPreferenceValue(QStringLiteral("dsig.password"), QStringLiteral("secret")));
    EXPECT_EQ(keyring, QStringLiteral("secret"));
    EXPECT_EQ(pref::dsigPassword, QStringLiteral("secret"));
    EXPECT_FALSE(stored("dsig.password").isValid());
}

TEST_F(PreferenceSetter, LayerNameGuessingIsSetFromItsParts)
{
    mvPreferences::setInterpretLayerNameParts(true, false, true);
    EXPECT_EQ(pref::variationsInterpretLayerName, 130u);
    EXPECT_EQ(stored("variations.interpret_layer_name").toUInt(), 130u);
    mvPreferences::setInterpretLayerName(131, false);
    EXPECT_EQ(pref::variationsInterpretLayerName, 131u);
    EXPECT_EQ(stored("variations.interpret_layer_name").toUInt(), 130u);
    mvPreferences::setInterpretLayerName(130, true);
    EXPECT_EQ(announced, (QStringList{QStringLiteral("variations.interpret_layer_name"),
                                      QStringLiteral("variations.interpret_layer_name")}));
}

TEST_F(PreferenceSetter, AFailedWriteIsReportedAndTheValueStillChanges)
{
    QTemporaryFile blocker; // a file where the settings folder should be
    ASSERT_TRUE(blocker.open());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, blocker.fileName());
    const bool written = mvPreferences::setPreferenceValue(QStringLiteral("snap.grid"), true);
    const QString folder = QFileInfo(QSettings().fileName()).path();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString());
    SetUpTestSuite();
    EXPECT_FALSE(written) << folder.toStdString();
    EXPECT_TRUE(pref::snapToGrid);
    EXPECT_EQ(announced, QStringList{QStringLiteral("snap.grid")});
}

} // namespace
