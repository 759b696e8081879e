#include "TestFonts.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace bmtest {

std::string systemFont(const std::string &fileName)
{
    namespace fs = std::filesystem;
    const fs::path root("/usr/share/fonts");
    std::error_code error;
    if (!fs::exists(root, error))
        return {};
    for (fs::recursive_directory_iterator it(root, error), end; it != end; it.increment(error)) {
        if (error)
            break;
        if (it->path().filename() == fileName)
            return it->path().string();
    }
    return {};
}

std::string dejaVuSans()
{
    static const std::string path = systemFont("DejaVuSans.ttf");
    return path;
}

std::string fileBytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace bmtest
