#pragma once

#include <string>

namespace bmtest {

// Path of a font from Debian's font packages; empty when it is not installed.
std::string systemFont(const std::string &fileName);
std::string dejaVuSans();

// The whole content of a file; empty when it cannot be read.
std::string fileBytes(const std::string &path);

} // namespace bmtest
