#pragma once

#include <cstdint>
#include <string>

namespace ot {

// A table, script, language or feature tag: four bytes in file order held in a 32-bit
// word (the word's memory holds the bytes as they stand in the file).
using Tag = std::uint32_t;

// Byte-wise order of the tags' file bytes: the order of table directories and layout records.
bool tagLess(Tag a, Tag b);
bool tagGreater(Tag a, Tag b);

} // namespace ot

namespace bm {

// Four spaces overwritten by the first (at most four) characters of the text; a null
// text counts as empty.
void tagFromString(ot::Tag &tag, const char *text);
// The same for a string whose length counts embedded zero bytes.
void tagFromStdString(ot::Tag &tag, const std::string &text);
// Exactly four characters, zero bytes included.
std::string tagToString(ot::Tag tag);
// The tag's characters up to its first zero byte, in a per-thread buffer that the next
// call overwrites.
const char *tagToCString(ot::Tag tag);
// The tag equals the first four characters of the text, both ending early at a zero
// byte (strncmp of four characters); a null text counts as empty.
bool tagEquals(ot::Tag tag, const char *text);

} // namespace bm

namespace ot {

// The tag of a text, as bm::tagFromString makes it.
inline Tag tagOfText(const char *text)
{
    Tag tag = 0;
    bm::tagFromString(tag, text);
    return tag;
}

} // namespace ot
