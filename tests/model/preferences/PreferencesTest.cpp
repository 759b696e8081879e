#include "PreferenceTestFixture.h"

#include "model/preferences/PreferenceValues.h"

#include <cmath>
#include <limits>

namespace {

using Preferences = PreferenceTest;

TEST_F(Preferences, ASetterWritesAndAnnouncesOnlyAChange)
{
    int nudge = 1;
    mvPreferences::setPreference("editor.nudge1", nudge, 1);
    EXPECT_TRUE(announced.isEmpty());
    EXPECT_FALSE(stored("editor.nudge1").isValid());

    mvPreferences::setPreference("editor.nudge1", nudge, 5);
    EXPECT_EQ(nudge, 5);
    EXPECT_EQ(stored("editor.nudge1").toInt(), 5);
    EXPECT_EQ(announced, QStringList{QStringLiteral("editor.nudge1")});

    bool snap = true;
    unsigned mask = 3;
    QString folder = QStringLiteral("a");
    mvPreferences::setPreference("snap.metrics", snap, true);
    mvPreferences::setPreference("show.mask", mask, 3u);
    mvPreferences::setPreference("quickSaveFolder", folder, QStringLiteral("a"));
    EXPECT_EQ(announced.size(), 1);
    mvPreferences::setPreference("snap.metrics", snap, false);
    mvPreferences::setPreference("show.mask", mask, 4u);
    mvPreferences::setPreference("quickSaveFolder", folder, QStringLiteral("b"));
    EXPECT_EQ(announced.size(), 4);
    EXPECT_FALSE(stored("snap.metrics").toBool());
    EXPECT_EQ(stored("show.mask").toUInt(), 4u);
    EXPECT_EQ(stored("quickSaveFolder").toString(), QStringLiteral("b"));
}

TEST_F(Preferences, NotANumberIsAlwaysAChange)
{
    double zoom = std::numeric_limits<double>::quiet_NaN();
    mvPreferences::setPreference("zoom.step", zoom, std::numeric_limits<double>::quiet_NaN());
    mvPreferences::setPreference("zoom.step", zoom, std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(announced.size(), 2);
    EXPECT_TRUE(std::isnan(zoom));
    mvPreferences::setPreference("zoom.step", zoom, 1.5);
    mvPreferences::setPreference("zoom.step", zoom, 1.5);
    EXPECT_EQ(announced.size(), 3);
}

TEST_F(Preferences, ColoursAreStoredWithTheirAlphaFirst)
{
    EXPECT_EQ(preferenceColourText(QColor(128, 128, 128)), QStringLiteral("#ff808080"));
    QColor colour(255, 0, 0);
    mvPreferences::setPreference("color.selection", colour, QColor(255, 0, 0, 128));
    EXPECT_EQ(announced.size(), 1) << "a change of alpha alone is a change";
    EXPECT_EQ(stored("color.selection").toString(), QStringLiteral("#80ff0000"));
    EXPECT_EQ(colour.alpha(), 128);
}

TEST_F(Preferences, PointsWithinTheToolkitsToleranceAreTheSame)
{
    QPointF offset(0, 100);
    mvPreferences::setPreference("editor.paste_offset", offset, QPointF(1e-13, 100 + 1e-11));
    EXPECT_TRUE(announced.isEmpty());
    mvPreferences::setPreference("editor.paste_offset", offset, QPointF(0.001, 100));
    EXPECT_EQ(announced.size(), 1);
    EXPECT_EQ(stored("editor.paste_offset").toPointF(), QPointF(0.001, 100));
}

TEST_F(Preferences, FontsAreStoredAsTheirOneLineText)
{
    QFont font(QStringLiteral("DejaVu Sans"), 10);
    const QFont larger(QStringLiteral("DejaVu Sans"), 14);
    mvPreferences::setPreference("font.work_font", font, larger);
    EXPECT_EQ(announced.size(), 1);
    EXPECT_EQ(stored("font.work_font").toString(), larger.toString());
    mvPreferences::setPreference("font.work_font", font, larger);
    EXPECT_EQ(announced.size(), 1);
}

TEST_F(Preferences, PaddedKeysAreAnnouncedWithTheirBlanks)
{
    const char *key = "masters.preview_color        ";
    QColor colour(Qt::blue);
    mvPreferences::setPreference(key, colour, QColor(Qt::green));
    ASSERT_EQ(announced.size(), 1);
    EXPECT_EQ(announced.front().size(), 29);
    EXPECT_NE(announced.front(), QStringLiteral("masters.preview_color"));
    EXPECT_TRUE(stored(key).isValid());
}

TEST_F(Preferences, OneObjectAndFixedAnswers)
{
    EXPECT_EQ(mvPreferences::instance(), mvPreferences::instance());
    EXPECT_STREQ(mvPreferences::instance()->metaObject()->className(), "mvPreferences");
    EXPECT_EQ(mvPreferences::instance()->metaObject()->methodCount()
                  - mvPreferences::instance()->metaObject()->methodOffset(),
              1);
    EXPECT_TRUE(mvPreferences::textBlockAlignmentCenter());
    EXPECT_EQ(removeBlanks(QStringLiteral(" Snap to\tgrid ")), QStringLiteral("Snapto\tgrid"));
}

TEST_F(Preferences, NameSchemeFollowsNewNamesAndDigitCase)
{
    struct Case {
        int newNames;
        bool upperDigits;
        int notation;
    };
    const Case cases[] = {{1, true, 1}, {2, false, 2}, {3, false, 3}, {4, true, 4}, {4, false, 5}};
    for (const Case &c : cases) {
        pref::fontNewNames = c.newNames;
        pref::fontUnicodeUppercase = c.upperDigits;
        EXPECT_EQ(mvPreferences::unicodeNotation(), c.notation) << c.newNames << " " << c.upperDigits;
    }
    pref::fontNewNames = 1;
    pref::fontUnicodeUppercase = true;
}

} // namespace
