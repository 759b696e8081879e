#pragma once

#include <string>

namespace bm {

// device covers every special file: devices, pipes and sockets.
enum class FolderEntryKind { regularFile, directory, device, link };

struct FolderEntry {
    std::string name;
    // Links are reported as links, never as what they point at.
    FolderEntryKind kind = FolderEntryKind::regularFile;
};

// Lists one folder in the order the platform gives, "." and ".." included.
class FolderReader {
public:
    FolderReader() = default;
    ~FolderReader();
    FolderReader(const FolderReader &) = delete;
    FolderReader &operator=(const FolderReader &) = delete;

    // False (errno set) when the folder cannot be listed; an empty path fails with ENOENT.
    bool open(const std::string &folder);
    // The next entry; false once none is left.
    bool next(FolderEntry &entry);
    void close();

private:
    std::string folder_;
    void *handle_ = nullptr;
};

} // namespace bm
