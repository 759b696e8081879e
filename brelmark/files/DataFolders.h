#pragma once

#include <string>
#include <string_view>
#include <vector>

// Where the data files (encodings, codepages, Unicode ranges, aliases, vendor codes and
// the glyph-name table) are looked for, and the start-up loading of them.
namespace bm {

struct DataFolderInputs {
    std::string executableDir;
    std::string homeDir;         // $HOME
    std::string xdgDataHome;     // $XDG_DATA_HOME; empty: $HOME/.local/share
    std::string xdgDataDirs;     // $XDG_DATA_DIRS; empty: /usr/local/share:/usr/share
    std::string dataPathSetting; // "general.data_path"; empty: ~/Documents/Morvane

    static DataFolderInputs fromEnvironment(const std::string &executableDir, const std::string &dataPathSetting);
};

// "Resources" beside the executable, canonical when it exists.
std::string resourceFolder(const std::string &executableDir);
std::string userDataFolder(const DataFolderInputs &inputs);
// The user's data folder, the resource folder, $XDG_DATA_HOME/Morvane, then every
// absolute $XDG_DATA_DIRS entry + "/Morvane"; each folder once.
std::vector<std::string> dataSearchPaths(const DataFolderInputs &inputs);
// Creates the folder with its sub-folders "Codepage", "Data", "Encoding" and "Scripts".
bool prepareUserDataFolder(const std::string &folder);
// folder/name, or folder/<entry> for an entry that matches name in another letter case
// (the user's folder has "Encoding" where the shipped one has "encoding").
std::string dataSubFolder(const std::string &folder, std::string_view name);

// For each folder in order: every encoding below "encoding" and every codepage below
// "codepage"; "data/alias.dat", "data/vendor.dat" and "data/uranges.dat" from the first
// folder where each loads. Then both lists are sorted. The glyph-name table should be
// loaded first, so that encodings get their Unicode values.
void loadDataFolders(const std::vector<std::string> &folders);
// The whole start-up: the glyph-name table (nameTablePath, else the resource folder's
// "standard.nam"), the user's data folder made ready, and the data folders loaded.
// Answers the folders in search order.
std::vector<std::string> loadStartUpData(const DataFolderInputs &inputs, const std::string &nameTablePath);
// After an encoding was exported: the encoding list emptied and read again from
// exportFolder (when given) and every data folder, without sorting.
void reloadEncodings(const std::vector<std::string> &folders, const std::string &exportFolder);

} // namespace bm
