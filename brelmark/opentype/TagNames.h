#pragma once

#include "brelmark/sfnt/Tags.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace otl {

enum TagKind : std::int32_t {
    tagKindScript = 1,
    tagKindLanguage = 2,
    tagKindFeature = 3,
};

struct TagName {
    ot::Tag tag = 0;
    std::int32_t kind = 0;
    std::string name;
};

// The process-wide names of script, language-system and feature tags, in insertion order.
// Filled on one thread before it is read; not locked.
class TagNames {
public:
    static std::vector<TagName> &entries();
    // Appends the built-in registry list; duplicates are not checked.
    static void loadBuiltIn();
    // The built-in list on the first call, then the tag-name file of the path when one is
    // given; the call layout-feature holders make when they are constructed.
    static void prepare(const std::string &tagNamesPath);
    // Merges a tag-name file: a known tag gets the file's name, a new one is appended.
    static void read(std::istream &in);
    static bool find(ot::Tag tag, std::int32_t kind, std::string &name);
    static std::int32_t indexOf(ot::Tag tag, std::int32_t kind);
};

} // namespace otl
