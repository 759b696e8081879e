#pragma once

#include <cstddef>
#include <cstdint>

namespace otl {

struct BuiltInTagName {
    const char *tag;
    std::int32_t kind;
    const char *name;
};

extern const BuiltInTagName kBuiltInTagNames[];
extern const std::size_t kBuiltInTagNameCount;

} // namespace otl
