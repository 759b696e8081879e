#pragma once

#include "model/preferences/PreferenceHooks.h"
#include "model/preferences/Preferences.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A settings store of the tests' own, every preference at its default, the hooks as the
// process has them, and the keys announced while a case runs.
class PreferenceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "model_preferences_tests";
        static char *argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QGuiApplication(argc, argv);
        static QTemporaryDir settingsFolder;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
        QCoreApplication::setOrganizationName(QStringLiteral("MorvaneTests"));
        QCoreApplication::setApplicationName(QStringLiteral("Preferences"));
    }

    void SetUp() override
    {
        QSettings().clear();
        savedHooks_ = preferenceHooks();
        mvPreferences::restoreDefaults();
        connection_ = QObject::connect(mvPreferences::instance(), &mvPreferences::preferenceChanged,
                                       [this](const QString &key) { announced.append(key); });
    }

    void TearDown() override
    {
        QObject::disconnect(connection_);
        preferenceHooks() = savedHooks_;
    }

    // A key of the application's settings store.
    static QVariant stored(const QString &key) { return QSettings().value(key); }
    static QVariant stored(const char *key) { return stored(QString::fromLatin1(key)); }

    QStringList announced;

private:
    QMetaObject::Connection connection_;
    mvPreferenceHooks savedHooks_;
};
