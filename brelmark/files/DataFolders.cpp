#include "brelmark/files/DataFolders.h"

#include "brelmark/encoding/Codepages.h"
#include "brelmark/encoding/Encodings.h"
#include "brelmark/encoding/UnicodeRanges.h"
#include "brelmark/files/FileChecks.h"
#include "brelmark/files/FileStreams.h"
#include "brelmark/files/FolderReader.h"
#include "brelmark/files/Folders.h"
#include "brelmark/files/Paths.h"
#include "brelmark/names/NameTable.h"
#include "brelmark/text/Strings.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

namespace bm {

namespace {

std::string environmentText(const char *name)
{
    const char *value = std::getenv(name);
    return value ? value : "";
}

void addSearchPath(std::vector<std::string> &paths, const std::string &path)
{
    if (!path.empty() && std::find(paths.begin(), paths.end(), path) == paths.end())
        paths.push_back(path);
}

// Loaders of the single data files; each runs until one folder gave a table.
struct DataFileLoads {
    bool aliases = false;
    bool vendors = false;
    bool ranges = false;

    void tryFolder(const std::string &folder)
    {
        const std::string data = dataSubFolder(folder, "data");
        std::ifstream aliasFile;
        if (!aliases && openFileStream(aliasFile, joinPath(data, "alias.dat")))
            aliases = Encodings::global().loadAliases(aliasFile);
        std::ifstream vendorFile;
        if (!vendors && openFileStream(vendorFile, joinPath(data, "vendor.dat")))
            vendors = Encodings::global().loadVendorCodes(vendorFile);
        const std::string rangesPath = joinPath(data, "uranges.dat");
        if (!ranges && fileReadable(rangesPath))
            ranges = UnicodeRanges::global().load(rangesPath);
    }
};

} // namespace

DataFolderInputs DataFolderInputs::fromEnvironment(const std::string &executableDir, const std::string &dataPathSetting)
{
    DataFolderInputs inputs;
    inputs.executableDir = executableDir;
    inputs.homeDir = environmentText("HOME");
    inputs.xdgDataHome = environmentText("XDG_DATA_HOME");
    inputs.xdgDataDirs = environmentText("XDG_DATA_DIRS");
    inputs.dataPathSetting = dataPathSetting;
    return inputs;
}

std::string resourceFolder(const std::string &executableDir)
{
    const std::string folder = joinPath(executableDir, "Resources");
    std::string canonical;
    return absoluteFolder(folder, canonical) ? canonical : folder;
}

std::string userDataFolder(const DataFolderInputs &inputs)
{
    if (!inputs.dataPathSetting.empty())
        return inputs.dataPathSetting;
    return inputs.homeDir.empty() ? std::string() : joinPath(inputs.homeDir, "Documents/Morvane");
}

std::vector<std::string> dataSearchPaths(const DataFolderInputs &inputs)
{
    std::vector<std::string> paths;
    addSearchPath(paths, userDataFolder(inputs));
    if (!inputs.executableDir.empty())
        addSearchPath(paths, resourceFolder(inputs.executableDir));
    std::string dataHome = inputs.xdgDataHome;
    if (dataHome.empty() && !inputs.homeDir.empty())
        dataHome = joinPath(inputs.homeDir, ".local/share");
    if (!dataHome.empty())
        addSearchPath(paths, joinPath(dataHome, "Morvane"));
    std::vector<std::string> dataDirs;
    split(inputs.xdgDataDirs.empty() ? "/usr/local/share:/usr/share" : inputs.xdgDataDirs, dataDirs, ":", true);
    for (const std::string &dir : dataDirs) {
        // Relative entries are invalid in the XDG variables and are left out.
        if (dir.front() == '/')
            addSearchPath(paths, joinPath(dir, "Morvane"));
    }
    return paths;
}

bool prepareUserDataFolder(const std::string &folder)
{
    if (folder.empty() || !(isDirectory(folder) || createDirectories(folder)))
        return false;
    bool ready = true;
    for (const char *sub : {"Codepage", "Data", "Encoding", "Scripts"}) {
        const std::string path = dataSubFolder(folder, sub);
        ready = (isDirectory(path) || makeDirectory(path) == 0) && ready;
    }
    return ready;
}

std::string dataSubFolder(const std::string &folder, std::string_view name)
{
    const std::string exact = joinPath(folder, name);
    if (isDirectory(exact))
        return exact;
    FolderReader reader;
    FolderEntry entry;
    if (reader.open(folder)) {
        while (reader.next(entry)) {
            if (equalsNoCase(entry.name, name) && isDirectory(joinPath(folder, entry.name)))
                return joinPath(folder, entry.name);
        }
    }
    return exact;
}

void loadDataFolders(const std::vector<std::string> &folders)
{
    DataFileLoads singles;
    for (const std::string &folder : folders) {
        Encodings::global().loadFolder(dataSubFolder(folder, "encoding"));
        Codepages::global().loadFolder(dataSubFolder(folder, "codepage"));
        singles.tryFolder(folder);
    }
    Encodings::global().sort();
    Codepages::global().sort();
}

std::vector<std::string> loadStartUpData(const DataFolderInputs &inputs, const std::string &nameTablePath)
{
    loadGlobalNameTable(nameTablePath, joinPath(resourceFolder(inputs.executableDir), "standard.nam"));
    prepareUserDataFolder(userDataFolder(inputs));
    std::vector<std::string> folders = dataSearchPaths(inputs);
    loadDataFolders(folders);
    return folders;
}

void reloadEncodings(const std::vector<std::string> &folders, const std::string &exportFolder)
{
    Encodings &all = Encodings::global();
    all.encodings.clear();
    if (!exportFolder.empty())
        all.loadFolder(dataSubFolder(exportFolder, "encoding"));
    for (const std::string &folder : folders)
        all.loadFolder(dataSubFolder(folder, "encoding"));
}

} // namespace bm
