#include "brelmark/sfnt/Tags.h"

#include <algorithm>
#include <cstring>

namespace ot {

bool tagLess(Tag a, Tag b)
{
    // memcmp compares unsigned bytes in file order: the tags as big-endian numbers.
    return std::memcmp(&a, &b, sizeof(Tag)) < 0;
}

bool tagGreater(Tag a, Tag b) { return tagLess(b, a); }

} // namespace ot

namespace bm {

namespace {

void tagFromBytes(ot::Tag &tag, const char *bytes, std::size_t length)
{
    char file[4] = {' ', ' ', ' ', ' '};
    std::copy_n(bytes, std::min<std::size_t>(length, 4), file);
    std::memcpy(&tag, file, sizeof tag);
}

} // namespace

void tagFromString(ot::Tag &tag, const char *text)
{
    tagFromBytes(tag, text ? text : "", text ? std::strlen(text) : 0);
}

void tagFromStdString(ot::Tag &tag, const std::string &text) { tagFromBytes(tag, text.data(), text.size()); }

std::string tagToString(ot::Tag tag)
{
    std::string text(4, '\0');
    std::memcpy(&text[0], &tag, sizeof tag);
    return text;
}

const char *tagToCString(ot::Tag tag)
{
    thread_local char buffer[5];
    std::strncpy(buffer, tagToString(tag).c_str(), 4);
    buffer[4] = '\0';
    return buffer;
}

bool tagEquals(ot::Tag tag, const char *text)
{
    char file[4];
    std::memcpy(file, &tag, sizeof tag);
    return std::strncmp(file, text ? text : "", 4) == 0;
}

} // namespace bm
