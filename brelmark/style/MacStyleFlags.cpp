#include "brelmark/style/MacStyleFlags.h"

#include <array>
#include <ostream>

namespace bm {

namespace {

// Members in bit order, with the words writeText gives them.
struct MacStyleMember {
    bool MacStyleFlags::*member;
    const char *word;
};
constexpr std::array<MacStyleMember, 7> kMacStyleMembers{{
    {&MacStyleFlags::bold, "Bold "},
    {&MacStyleFlags::italic, "Italic "},
    {&MacStyleFlags::underline, "Underline "},
    {&MacStyleFlags::outline, "Outline "},
    {&MacStyleFlags::shadow, "Shadow "},
    {&MacStyleFlags::condensed, "Condensed "},
    {&MacStyleFlags::extended, "Extended "},
}};

} // namespace

void MacStyleFlags::setFromBits(std::uint16_t bits)
{
    for (std::size_t i = 0; i < kMacStyleMembers.size(); ++i)
        this->*kMacStyleMembers[i].member = (bits >> i) & 1;
}

std::uint16_t MacStyleFlags::toBits() const
{
    unsigned bits = 0;
    for (std::size_t i = 0; i < kMacStyleMembers.size(); ++i)
        if (this->*kMacStyleMembers[i].member)
            bits |= 1u << i;
    return static_cast<std::uint16_t>(bits);
}

void MacStyleFlags::fromFondStyle(std::uint8_t style)
{
    bold = style & 0x01;
    italic = style & 0x02;
    underline = false;
    outline = style & 0x04;
    shadow = style & 0x08;
    condensed = style & 0x10;
    extended = style & 0x20;
}

std::uint8_t MacStyleFlags::toFondStyle() const
{
    unsigned style = (bold ? 0x01 : 0) | (italic ? 0x02 : 0) | (outline ? 0x04 : 0) | (shadow ? 0x08 : 0) |
                     (condensed ? 0x10 : 0);
    // A family style is condensed or extended, never both.
    if (extended && !condensed)
        style |= 0x20;
    return static_cast<std::uint8_t>(style);
}

void MacStyleFlags::writeText(std::ostream &out) const
{
    for (const MacStyleMember &m : kMacStyleMembers)
        if (this->*m.member)
            out << m.word;
}

bool operator==(const MacStyleFlags &a, const MacStyleFlags &b) { return a.toBits() == b.toBits(); }
bool operator!=(const MacStyleFlags &a, const MacStyleFlags &b) { return !(a == b); }
bool operator<(const MacStyleFlags &a, const MacStyleFlags &b) { return a.toBits() < b.toBits(); }

} // namespace bm
