#pragma once

#include <QString>

// Folders that defaults and load rules are made of, looked up when asked.
namespace pref {

// The user's desktop folder as an existing directory, ending in a slash; empty when none.
QString existingDesktopFolder();
// The user data folder: the documents folder followed by "/Morvane/Morvane 7".
QString defaultDataPath();
// True for the empty text (the working folder) and for a path naming an existing folder.
bool folderExists(const QString &path);

} // namespace pref
