#include "brelmark/files/TemporaryFolder.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include <stdlib.h>

namespace bm {

TemporaryFolder::TemporaryFolder(const std::string &nameTemplate)
{
    std::vector<char> name(nameTemplate.begin(), nameTemplate.end());
    name.push_back('\0');
    // Made with owner-only rights, under a name nobody else holds.
    if (::mkdtemp(name.data()))
        path_ = name.data();
}

TemporaryFolder::~TemporaryFolder()
{
    if (path_.empty())
        return;
    std::error_code ignored; // what cannot be removed stays; nothing else to do here
    std::filesystem::remove_all(path_, ignored);
}

} // namespace bm
