#pragma once

#include <array>
#include <cstdint>

// Whether each of the 42 view items of a canvas is shown, locked and snapped to: three
// sections of 42 words (show, lock, snap). The low byte of a word holds the normal view and
// the second byte the alternative view; within a byte the canvas picks the bit by its mask.
// The operations are those of mvPreferences (Preferences.h).
struct ViewFlags {
    static constexpr int itemCount = 42;
    static constexpr int showSection = 0;
    static constexpr int lockSection = 1;
    static constexpr int snapSection = 2;

    std::array<std::uint32_t, 3 * itemCount> words{};
};

// A block holding the defaults of every view item.
ViewFlags defaultViewFlags();

namespace pref {

// The block copied into every new glyph canvas, stored under "view".
extern ViewFlags glyphViewFlags;
// The block of the Doodlefield canvas, stored under "view.doodlefield".
extern ViewFlags doodlefieldViewFlags;

} // namespace pref
