#include "brelmark/files/FileWalk.h"

#include "brelmark/files/FolderReader.h"
#include "brelmark/files/Paths.h"
#include "brelmark/text/Strings.h"

namespace bm {

namespace {

bool isUfoPackageName(const std::string &name)
{
    return equalsNoCase(PathParts(name).extension, ".ufo");
}

} // namespace

bool forEachFile(const std::string &folder, const std::string *relativeFolder, bool recursive,
                 const FileWalkCallback &callback, bool stopOnFalse)
{
    FolderReader reader;
    if (!reader.open(folder))
        return false;
    FolderEntry entry;
    while (reader.next(entry)) {
        if (entry.name == "." || entry.name == ".." || entry.name == "__MACOSX")
            continue;
        const std::string path = joinPath(folder, entry.name);
        const std::string relativePath = relativeFolder ? joinPath(*relativeFolder, entry.name) : std::string();
        if (recursive && entry.kind == FolderEntryKind::directory && !isUfoPackageName(entry.name))
            forEachFile(path, relativeFolder ? &relativePath : nullptr, true, callback, stopOnFalse);
        if (!callback(path, relativeFolder) && stopOnFalse)
            return false;
    }
    return true;
}

} // namespace bm
