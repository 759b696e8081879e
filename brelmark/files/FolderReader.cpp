#include "brelmark/files/FolderReader.h"

#include <cerrno>

#include <dirent.h>
#include <sys/stat.h>

namespace bm {

namespace {

FolderEntryKind folderEntryKindOf(const std::string &path)
{
    struct stat info;
    if (lstat(path.c_str(), &info) != 0)
        return FolderEntryKind::regularFile;
    if (S_ISLNK(info.st_mode))
        return FolderEntryKind::link;
    if (S_ISDIR(info.st_mode))
        return FolderEntryKind::directory;
    return S_ISREG(info.st_mode) ? FolderEntryKind::regularFile : FolderEntryKind::device;
}

} // namespace

FolderReader::~FolderReader()
{
    close();
}

bool FolderReader::open(const std::string &folder)
{
    close();
    if (folder.empty()) {
        errno = ENOENT;
        return false;
    }
    handle_ = opendir(folder.c_str());
    folder_ = folder;
    return handle_ != nullptr;
}

bool FolderReader::next(FolderEntry &entry)
{
    if (!handle_)
        return false;
    const dirent *found = readdir(static_cast<DIR *>(handle_));
    if (!found)
        return false;
    entry.name = found->d_name;
    entry.kind = folderEntryKindOf(folder_ + '/' + entry.name);
    return true;
}

void FolderReader::close()
{
    if (handle_)
        closedir(static_cast<DIR *>(handle_));
    handle_ = nullptr;
}

} // namespace bm
