#pragma once

#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/Tags.h"

#include <functional>

namespace sfnttest {

inline ot::Tag tagOf(const char *text)
{
    ot::Tag tag = 0;
    bm::tagFromString(tag, text);
    return tag;
}

// The code of the ot::Exception a call throws; -1 when it throws none.
inline int thrownCode(const std::function<void()> &call)
{
    try {
        call();
    } catch (const ot::Exception &e) {
        return e.code;
    }
    return -1;
}

} // namespace sfnttest
