#pragma once

#include <QString>

#include <functional>

// What the preferences store asks of the rest of the application. The defaults serve a
// process without the application shell (tests, tools); the shell replaces the ones it
// owns at start-up.
struct mvPreferenceHooks {
    // The application's "Resources" folder (canonical path); by default the one beside the
    // executable.
    std::function<QString()> resourcesFolder;
    // The kerning pair list of a file, one "left right\n" line per pair; by default empty.
    std::function<QString(const QString &path)> readKerningPairs;
    // Whether the Alt key is held down now; by default the platform is asked.
    std::function<bool()> altKeyHeld;
    // The fixed title of the Shapecheck test of an id, empty when there is no such test;
    // by default the titles of the 28 tests.
    std::function<QString(int id)> shapecheckTestTitle;
    // The signing password in the platform's keyring: read (empty when there is no entry)
    // and write (an empty password removes the entry). By default there is no keyring.
    std::function<QString()> readSigningPassword;
    std::function<void(const QString &password)> writeSigningPassword;

    mvPreferenceHooks();
};

mvPreferenceHooks &preferenceHooks();
