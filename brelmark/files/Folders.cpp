#include "brelmark/files/Folders.h"

#include "brelmark/files/FileChecks.h"
#include "brelmark/files/FolderReader.h"
#include "brelmark/files/Paths.h"

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bm {

namespace {

bool isDotOrDotDotEntry(const std::string &name)
{
    return name == "." || name == "..";
}

bool copyWriteAllBytes(int fd, const char *data, ssize_t size)
{
    while (size > 0) {
        const ssize_t written = write(fd, data, static_cast<std::size_t>(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

bool copyFileContent(int from, int to)
{
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        const ssize_t got = read(from, buffer.data(), buffer.size());
        if (got == 0)
            return true;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (!copyWriteAllBytes(to, buffer.data(), got))
            return false;
    }
}

bool copySymbolicLink(const std::string &source, const std::string &destination)
{
    std::vector<char> target(4096);
    const ssize_t length = readlink(source.c_str(), target.data(), target.size());
    if (length < 0 || static_cast<std::size_t>(length) >= target.size())
        return false;
    return symlink(std::string(target.data(), static_cast<std::size_t>(length)).c_str(), destination.c_str()) == 0;
}

} // namespace

int makeDirectory(const std::string &path)
{
    return mkdir(path.c_str(), 0777) == 0 ? 0 : -1;
}

bool createDirectories(const std::string &path)
{
    if (path.empty())
        return false;
    std::string whole = path;
    if (whole.back() == '/' || whole.back() == '\\')
        whole.pop_back();
    if (makeDirectory(whole) == 0)
        return true;
    for (std::size_t i = 1; i <= whole.size(); ++i) {
        if (i < whole.size() && whole[i] != '/' && whole[i] != '\\')
            continue;
        const std::string part = whole.substr(0, i);
        // A file in the way of a parent shows up as a failure one level down.
        if (isDirectory(part) || makeDirectory(part) == 0 || (errno == EEXIST && i < whole.size()))
            continue;
        std::cerr << "File error: couldn't create directory " << part << '\n';
        return false;
    }
    return true;
}

void removeDirectoryTree(const std::string &path)
{
    if (isSymbolicLink(path)) {
        unlink(path.c_str());
        return;
    }
    FolderReader reader;
    if (reader.open(path)) {
        FolderEntry entry;
        while (reader.next(entry)) {
            if (isDotOrDotDotEntry(entry.name))
                continue;
            const std::string full = path + '/' + entry.name;
            if (entry.kind == FolderEntryKind::directory) {
                std::printf("%s directory\n", full.c_str());
                removeDirectoryTree(full);
            } else {
                std::printf("%s file\n", full.c_str());
                unlink(full.c_str());
            }
        }
        reader.close();
    } else {
        std::perror("Couldn't open the directory");
    }
    if (unlink(path.c_str()) != 0)
        rmdir(path.c_str());
}

bool copyFile(const std::string &source, const std::string &destination)
{
    struct stat info;
    const int from = open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (from < 0)
        return false;
    if (fstat(from, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(from);
        return false;
    }
    const int to = open(destination.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, info.st_mode & 07777);
    if (to < 0) {
        ::close(from);
        return false;
    }
    bool copied = copyFileContent(from, to);
    ::close(from);
    copied = ::close(to) == 0 && copied;
    if (!copied)
        unlink(destination.c_str());
    return copied;
}

bool copyDirectory(const std::string &source, const std::string &destination)
{
    if (!isDirectory(source) || !(isDirectory(destination) || createDirectories(destination)))
        return false;
    FolderReader reader;
    if (!reader.open(source))
        return false;
    bool allCopied = true;
    FolderEntry entry;
    while (reader.next(entry)) {
        if (entry.name.empty() || entry.name[0] == '.')
            continue;
        const std::string from = joinPath(source, entry.name);
        const std::string to = joinPath(destination, entry.name);
        switch (entry.kind) {
        case FolderEntryKind::directory:
            allCopied = copyDirectory(from, to) && allCopied;
            break;
        case FolderEntryKind::link:
            allCopied = copySymbolicLink(from, to) && allCopied;
            break;
        case FolderEntryKind::regularFile:
            allCopied = copyFile(from, to) && allCopied;
            break;
        case FolderEntryKind::device:
            break;
        }
    }
    return allCopied;
}

} // namespace bm
