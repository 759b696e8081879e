#pragma once

#include <string>

namespace bm {

// A private folder made under a name template ending in "XXXXXX" (replaced by a unique
// suffix) and removed with everything in it when the object goes.
class TemporaryFolder {
public:
    explicit TemporaryFolder(const std::string &nameTemplate);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder &) = delete;
    TemporaryFolder &operator=(const TemporaryFolder &) = delete;

    bool isValid() const { return !path_.empty(); }
    // Empty when the folder could not be made.
    const std::string &path() const { return path_; }

private:
    std::string path_;
};

} // namespace bm
