#pragma once

#include "brelmark/glyphs/Glyph.h"

#include <algorithm>
#include <string>
#include <vector>

namespace bm {

// Component references nested deeper than this are not followed.
constexpr int kComponentDepthLimit = 16;

// The names of the glyphs on the path from the walk's start to the glyph being visited:
// a component that leads back to one of them closes a cycle. Names, since components are
// resolved by name and the starting glyph need not belong to the glyph set.
class ComponentChain {
public:
    bool contains(const Glyph &glyph) const
    {
        return std::any_of(names_.begin(), names_.end(),
                           [&glyph](const std::string *name) { return *name == glyph.name; });
    }
    void push(const Glyph &glyph) { names_.push_back(&glyph.name); }
    void pop() { names_.pop_back(); }

private:
    std::vector<const std::string *> names_;
};

} // namespace bm
