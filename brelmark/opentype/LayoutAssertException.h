#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace otl {

// Thrown by the layout model; catchers prefix the message with "Layout exception: ".
class LayoutAssertException {
public:
    std::string message;
    std::int32_t code = 0;

    LayoutAssertException(std::string text, std::int32_t value) : message(std::move(text)), code(value) {}
};

} // namespace otl
